/*
 * Supplies the compositions, option access, text lookups and base test class that the info-bar
 * tests share. A test usually builds a composition, edits its stored options through a reference,
 * dumps it to a list of texts and picks one by its exact content. A failed lookup is recorded as a
 * test failure and yields an empty value, so the test runs on instead of stopping.
 */
#pragma once

// Compositions with full metadata for the info-bar template tests. The maker, Acme, has no logo.

#include "composition/FrameCompositionView.h"
#include "framemodel/BundledFontRegistry.h"
#include "platform/json/Date.h"

#include "support/LayoutQueries.h"
#include "support/TemplateFixtures.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace borealith::testing {

// Sets no image and stores no options for the preset; tests that need a photo add one, and
// storedOptions fills in the options.
inline composition::FrameCompositionView infoBarComposition(framemodel::FramePreset preset)
{
    composition::FrameCompositionView view;
    auto& m = view.photo.metadata;
    view.photo.filename = QStringLiteral("IMG_0001.JPG");
    m.camera = QStringLiteral("Acme Model X");
    m.cameraCode = QStringLiteral("Model X");
    m.lens = QStringLiteral("Lens 35mm F1.4");
    m.iso = 200;
    m.aperture = 2.8;
    m.shutter = QStringLiteral("1/250");
    m.focalLength = 35;
    m.location = QStringLiteral("Lisbon");
    m.captureDate = platform::Date::fromQDateTime(QDateTime(QDate(2024, 5, 1), QTime(9, 30), QTimeZone::utc()));
    view.configuration.preset = preset;
    view.configuration.showsLocation = true;
    view.configuration.showsDate = true;
    return view;
}

// The stored options of the composition's preset, created from the defaults on first use.
inline framemodel::FrameTemplateOptions& storedOptions(composition::FrameCompositionView& view)
{
    const auto preset = view.configuration.preset;
    auto& entries = view.configuration.optionsByPreset;
    // The lookup comes first because indexing a missing entry would create a blank one, not the
    // preset's defaults.
    if (entries.find(preset) == entries.end()) entries[preset] = framemodel::FrameTemplateOptions::defaults(preset);
    return entries[preset];
}

inline std::vector<DumpedText> textsOf(const composition::FrameCompositionView& view, QSizeF size)
{
    return dumpedTexts(dumpOf(view, size));
}

// Returns the first exact match as a copy; texts with equal content cannot be told apart here.
inline DumpedText textNamed(const std::vector<DumpedText>& texts, const QString& source)
{
    for (const auto& t : texts)
        if (t.text == source) return t;
    ADD_FAILURE() << "no text " << source.toStdString();
    return {};
}

// The raw dump node of the first text drawn for `source` (weight, family, tightening, lines).
inline platform::json::Json textNode(const platform::json::Json& dump, const QString& source)
{
    for (const auto& node : nodesOfKind(dump, "text"))
        if (node.value("sourceText", std::string()) == source.toStdString()) return node;
    ADD_FAILURE() << "no text node " << source.toStdString();
    return {};
}

class InfoBarTest : public ::testing::Test {
protected:
    // Runs once per test suite, before its first test. Waiting for the fonts matters because text
    // widths and families are read from the dumps.
    static void SetUpTestSuite()
    {
        framemodel::bundledFontRegistration();
        framemodel::waitForBundledFonts();
    }
};

} // namespace borealith::testing
