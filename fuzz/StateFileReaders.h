#pragma once

// Hands one input to every reader of a JSON file or value the app keeps or reads: the settings
// file and the values stored in it as JSON (recipes, the last frame and sequence, drafts of older
// versions, the contact sheet, the canvas cameras, the folder list, folder bookmarks), the library
// indexes, the record of framed photos, the framing drafts, the canvas layout, rendered-preview
// plans, the sample catalogue, the update manifest and the performance report. Each reader
// must take any bytes without a crash, a hang or an exception other than the one it declares.
// Shared by the libFuzzer target and the corpus replay the test suite runs.

#include <QByteArray>
#include <QTemporaryDir>

namespace borealith::fuzz {

class StateFileReaders {
public:
    // The file-backed stores read from a private temporary folder, emptied after each input.
    StateFileReaders();

    void readAll(const QByteArray& bytes);

private:
    void readAsJsonValues(const QByteArray& bytes);
    void readAsSettings(const QByteArray& bytes);
    void readAsStoredValues(const QByteArray& bytes);
    void readAsFiles(const QByteArray& bytes);

    QTemporaryDir m_folder;
};

} // namespace borealith::fuzz
