/*
 * Lays out a dialog of fixed size in three bands: a header with the title and the closing button,
 * a divider, and a scrolling list of credits. The constructor walks the collections and places
 * under each heading the credits that carry its id. creditRow turns one credit into a small block,
 * with creditLine supplying the text below the title. The catalog is read during construction and
 * no reference to it is kept, so it need not outlive the dialog.
 */
#include "settings/SampleCreditsDialog.h"

#include "l10n/AppL10n.h"
#include "settings/form/LinkTextLabel.h"
#include "ui/look/Fonts.h"
#include "updates/WebLink.h"

#include <QStringList>

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace borealith::settings {

SampleCreditsDialog::SampleCreditsDialog(const library::SampleCollectionCatalog& catalog, l10n::AppLanguage language,
                                         QWidget* parent)
    : QDialog(parent)
{
    auto text = [language](const QString& key) { return l10n::AppL10n::string(key, language); };
    setObjectName(QStringLiteral("sample-credits"));
    setWindowTitle(text(L10N_KEY("照片来源")));
    setAccessibleName(windowTitle());
    // Blocks the parent window while the dialog is open, but not unrelated windows of the
    // application.
    setWindowModality(Qt::WindowModal);
    setFixedSize(560, 520);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 16, 16);
    header->addWidget(new ToneLabel(text(L10N_KEY("照片来源")), ToneLabel::Tone::primary, 15, QFont::DemiBold), 1);
    auto* done = new QPushButton(text(L10N_KEY("完成")));
    done->setObjectName(QStringLiteral("sample-credits-done"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    header->addWidget(done);

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);

    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(20, 12, 20, 16);
    rows->setSpacing(6);
    auto* intro = new ToneLabel(text(L10N_KEY("示例照片按各自的许可随应用分发；以下是每张照片的作者、许可与来源。")),
                                ToneLabel::Tone::secondary, 11);
    intro->setWordWrap(true);
    rows->addWidget(intro);
    // Credits sit under the collection they name; one naming no collection is not listed.
    for (const library::SampleCollection& collection : catalog.collections) {
        rows->addSpacing(10);
        auto* title =
            new ToneLabel(collection.localizedTitle(language), ToneLabel::Tone::secondary, 11, QFont::DemiBold);
        rows->addWidget(title);
        // The full credit list is scanned once per collection, so photos keep their catalog order
        // within a heading. A collection without credits still gets its heading.
        for (const library::SamplePhotoCredit& credit : catalog.credits)
            if (credit.collection == collection.id) rows->addWidget(creditRow(credit));
    }
    // Takes up spare height, so a short list stays at the top and its rows are not spread apart.
    rows->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(list);
    // Lets the list follow the width of the viewport, which the wrapping labels need in order to
    // break their lines there.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(divider);
    layout->addWidget(scroll, 1);
}

// Builds the line from whichever parts are present. With an empty author, license "CC0", no make
// and model "X1", the camera joins to " X1" and trims to "X1", and the result is "CC0 · X1". With
// neither make nor model the join is a single space, which trims to nothing and drops out as well.
QString SampleCreditsDialog::creditLine(const library::SamplePhotoCredit& credit)
{
    // A part the manifest leaves empty leaves no stray separator.
    const QString camera = QStringList{credit.make, credit.model}.join(QLatin1Char(' ')).trimmed();
    QStringList parts{credit.author, credit.license, camera};
    // A null QString compares equal to an empty one, so this removes both kinds.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" · "));
}

QWidget* SampleCreditsDialog::creditRow(const library::SamplePhotoCredit& credit)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("sample-credit"));
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(new ToneLabel(credit.title, ToneLabel::Tone::primary, 13));
    auto* line = new ToneLabel(creditLine(credit), ToneLabel::Tone::secondary, 11);
    line->setWordWrap(true);
    layout->addWidget(line);
    // Only a web page is offered as the source.
    const QUrl source(credit.sourceURL);
    if (updates::isOpenableWebLink(source)) {
        // The closure copies `source` because the label keeps it after this method has returned.
        // The colour is left as a parameter, so the label decides it when it asks for the anchor.
        auto* link = new LinkTextLabel(
            [source](const QColor& colour) {
                // The visible text is the host alone, not the full address. Fully encoded, an
                // international host name reads in its ASCII "xn--" form.
                return LinkTextLabel::anchor(source, source.host(QUrl::FullyEncoded), colour);
            },
            ToneLabel::Tone::primary, 11);
        // Gives screen readers the plain host in place of the anchor markup.
        link->setAccessibleName(source.host(QUrl::FullyEncoded));
        layout->addWidget(link);
    }
    return row;
}

} // namespace borealith::settings
