#pragma once

// The sample collections at the end of the library page: one switch per shipped collection that
// shows or hides it in the main window's sidebar, and the button that opens the photo credits.

#include "l10n/AppLanguage.h"
#include "settings/form/Bindings.h"

#include <QWidget>

namespace borealith::library {
class PhotoLibraryStore;
struct SampleCollection;
} // namespace borealith::library

namespace borealith::settings {

class SampleCollectionsSection : public QWidget {
public:
    SampleCollectionsSection(library::PhotoLibraryStore& library, l10n::AppLanguage language,
                             QWidget* parent = nullptr);

    // "12 张 · 48 MB" in the language (its count format and locale).
    static QString summary(const library::SampleCollection& collection, l10n::AppLanguage language);

    void showCredits();

private:
    QWidget* collectionRow(const library::SampleCollection& collection);

    library::PhotoLibraryStore& m_library;
    l10n::AppLanguage m_language;
    Tokens m_tokens;
};

} // namespace borealith::settings
