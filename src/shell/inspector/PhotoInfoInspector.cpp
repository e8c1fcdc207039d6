/*
 * Shows one photo's details as a page of labels that is thrown away and rebuilt at each change.
 * setPhotoID() stores the id, starts the metadata read and calls followPhoto(), which arms an
 * observation running render() only while the pane is visible. Hiding the pane drops the
 * observation and showing it arms a new one, so m_token also records whether the rows are being
 * kept up to date.
 */
#include "shell/inspector/PhotoInfoInspector.h"

#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "browser/model/LibraryModel.h"
#include "library/PhotoLibraryStore.h"
#include "platform/tasks/Detach.h"
#include "shell/inspector/InspectorParts.h"
#include "shell/inspector/PhotoInfo.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"
#include "ui/look/SymbolIcons.h"
#include "ui/look/FollowAppearance.h"

#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace borealith::shell {

namespace {

// Empties a layout down to its nested grids. The labels are children of m_content and not of the
// layout, so each has to be deleted by itself; deleteLater() puts that off until control is back
// in the event loop. For a nested layout the item is the layout itself, so it is emptied first and
// deleted afterwards.
void clear(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) widget->deleteLater();
        if (QLayout* inner = item->layout()) clear(inner);
        delete item;
    }
}

QLabel* text(const QString& value, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(value, parent);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

PhotoInfoInspector::PhotoInfoInspector(browser::LibraryModel& model, QWidget* parent)
    : QScrollArea(parent),
      m_model(model),
      m_content(new QWidget),
      m_rows(new QVBoxLayout(m_content))
{
    setObjectName(QStringLiteral("viewer-info-panel"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    m_rows->setContentsMargins(16, 22, 16, 16);
    m_rows->setSpacing(0);
    setWidget(m_content);
}

PhotoInfoInspector::~PhotoInfoInspector()
{
    // Nobody is left to show the result, so a read still under way is told to stop.
    m_metadataLoad.cancel();
}

void PhotoInfoInspector::setPhotoID(const QUuid& id)
{
    // m_hasPhoto lets the first call through even when its id equals the null QUuid that m_photoID
    // starts with.
    if (id == m_photoID && m_hasPhoto) return;
    m_photoID = id;
    m_hasPhoto = true;
    m_metadataLoad.cancel();
    // The new read needs a token of its own, as the old one has just been cancelled.
    m_metadataLoad = platform::CancellationToken();
    library::PhotoLibraryStore* store = m_model.stores().library;
    platform::detach(store->loadMetadata(id, m_metadataLoad)); // the rows follow the photo in the store
    followPhoto();
}

void PhotoInfoInspector::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // A token still armed means the rows were kept, as after a minimised window is restored, and
    // they need no rebuilding.
    if (!m_token) followPhoto();
}

void PhotoInfoInspector::hideEvent(QHideEvent* event)
{
    QScrollArea::hideEvent(event);
    // A window minimised keeps its rows; a pane closed or a page switched away lets them wait.
    if (!event->spontaneous()) m_token.reset();
}

void PhotoInfoInspector::followPhoto()
{
    if (!m_hasPhoto || !isVisible()) {
        m_token.reset();
        return;
    }
    // Replaces any earlier observation, so one at most is armed, and the rows are built for the
    // current m_photoID.
    m_token.emplace([this] { render(); });
}

void PhotoInfoInspector::render()
{
    clear(m_rows);
    const auto language = m_model.stores().preferences->language();
    setAccessibleName(l10n::AppL10n::string(L10N_KEY("照片信息"), language));
    // Looked up again at each run, so metadata that arrives after setPhotoID() shows up in the
    // next build.
    const auto photo = m_model.stores().library->photo(m_photoID);
    if (!photo) {
        auto* symbol = new QLabel(m_content);
        // The colour is fixed in the pixmap, so it has to be drawn again when the appearance
        // changes.
        ui::followAppearance(symbol, [symbol] {
            symbol->setPixmap(ui::SymbolIcons::pixmap(QStringLiteral("photo.badge.exclamationmark"), 28,
                                                      ui::Colors::secondaryLabel.resolvedFor(symbol),
                                                      symbol->devicePixelRatioF()));
        });
        symbol->setAlignment(Qt::AlignCenter);
        auto* title = text(l10n::AppL10n::string(L10N_KEY("照片不可用"), language),
                           ui::Fonts::system(15, QFont::DemiBold), m_content);
        title->setAlignment(Qt::AlignCenter);
        // With 1 part above and 2 below, the message sits above the middle: 300 spare pixels split
        // into 100 and 200.
        m_rows->addStretch(1);
        m_rows->addWidget(symbol);
        m_rows->addSpacing(8);
        m_rows->addWidget(title);
        m_rows->addStretch(2);
        return;
    }

    bool first = true;
    for (const PhotoInfoSection& section : photoInfoSections(*photo, language)) {
        if (!first) {
            m_rows->addSpacing(14);
            m_rows->addWidget(new InspectorCaption(section.header, m_content));
            m_rows->addSpacing(6);
        } else {
            auto* header = text(section.header, ui::Fonts::system(15, QFont::DemiBold), m_content);
            header->setTextInteractionFlags(Qt::TextSelectableByMouse);
            m_rows->addWidget(header);
            m_rows->addSpacing(10);
        }
        first = false;
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(8);
        int row = 0;
        for (const PhotoInfoRow& entry : section.rows) {
            auto* value = text(entry.value, ui::Fonts::system(entry.title.isEmpty() ? 12 : 13), m_content);
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            if (entry.title.isEmpty()) {
                // A row without a title, such as the file path, takes both columns.
                grid->addWidget(value, row++, 0, 1, 2);
                continue;
            }
            auto* title = text(entry.title, ui::Fonts::system(13), m_content);
            setSecondaryText(title);
            value->setAlignment(Qt::AlignRight | Qt::AlignTop);
            // Screen readers meet the value as a separate label, so its name carries the title
            // too, as in "title: value".
            value->setAccessibleName(entry.title + QStringLiteral(": ") + entry.value);
            grid->addWidget(title, row, 0, Qt::AlignTop);
            // The row number advances only here, after the title has been placed, so both land in
            // the same row.
            grid->addWidget(value, row++, 1);
        }
        grid->setColumnStretch(1, 1);
        m_rows->addLayout(grid);
        m_rows->addSpacing(6);
        m_rows->addWidget(new InspectorDivider(m_content));
    }
    // Takes up the spare height, which keeps the sections at the top of the pane.
    m_rows->addStretch(1);
}

} // namespace borealith::shell
