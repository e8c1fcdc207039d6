#pragma once

// The credits of the sample photos, as a sheet over the settings window: each collection's
// photos with their title, author, licence and camera, and a link to the photo's source page.
// "完成" or Return closes it.

#include "l10n/AppLanguage.h"
#include "library/SampleCollectionCatalog.h"

#include <QDialog>

namespace borealith::settings {

class SampleCreditsDialog : public QDialog {
public:
    SampleCreditsDialog(const library::SampleCollectionCatalog& catalog, l10n::AppLanguage language,
                        QWidget* parent = nullptr);

    // "author · licence · make model".
    static QString creditLine(const library::SamplePhotoCredit& credit);

private:
    QWidget* creditRow(const library::SamplePhotoCredit& credit);
};

} // namespace borealith::settings
