#pragma once

// Framing sessions for shell tests: over the test's library store, preferences and recipes,
// with the framing tests' renderer and panels, which answer at once and write nothing.

#include "framing/FramingFakes.h"
#include "framing/FramingLibrary.h"

namespace borealith::testing {

class FakeFramingServices {
public:
    FakeFramingServices(library::PhotoLibraryStore& store, appcore::AppPreferences& preferences,
                        framemodel::FrameRecipeStore& recipes)
        : library(store),
          preferences(preferences),
          recipes(recipes)
    {}

    std::shared_ptr<framing::FramingSession> session(const QList<QUuid>& targets, const QUuid& current)
    {
        return framing::FramingSession::create(
            {library, preferences, recipes},
            {renderer, {folderChooser, savePanel, sharePicker, revealer}, shareWriter, clock, writer}, targets, current);
    }

    framing::LibraryStoreFraming library;
    appcore::AppPreferences& preferences;
    framemodel::FrameRecipeStore& recipes;
    borealith::testing::TestClock clock;
    framing::testing::FakeRenderer renderer{clock};
    framing::testing::FakeFolderChooser folderChooser;
    framing::testing::FakeSavePanel savePanel;
    framing::testing::FakeSharePicker sharePicker;
    framing::testing::FakeRevealer revealer;
    framing::testing::FakeExportWriter writer;
    TempFolder shareFolder;
    render::ShareFileWriter shareWriter{shareFolder.path()};
};

} // namespace borealith::testing
