/*
 * Builds two cards: one with a row and a switch for each collection in the catalog, and one whose
 * button opens the credits dialog. Rows and texts are made once, in the constructor, from the
 * catalog and language at that moment. Whether a collection is shown is kept in the store and not
 * here: the switch bindings read and write it there, and m_tokens holds them.
 */
#include "settings/SampleCollectionsSection.h"

#include "l10n/AppL10n.h"
#include "l10n/CountText.h"
#include "library/PhotoLibraryStore.h"
#include "settings/FileSizeText.h"
#include "settings/SampleCreditsDialog.h"
#include "ui/controls/SectionCard.h"
#include "settings/form/SymbolButton.h"
#include "settings/form/ToneLabel.h"
#include "ui/look/SymbolIcons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace borealith::settings {

namespace {

// The collection's symbol, re-tinted when the window turns light or dark.
class CollectionSymbol : public QLabel {
public:
    explicit CollectionSymbol(QString symbol) : m_symbol(std::move(symbol))
    {
        // A fixed width keeps the titles of all rows on one left edge, however wide each symbol
        // is.
        setFixedWidth(22);
        setAlignment(Qt::AlignCenter);
        draw();
    }

protected:
    // The tint is baked into the pixmap, so a palette change does not recolour it and it has to be
    // drawn again. The base class handles the event first.
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange) draw();
    }

private:
    void draw()
    {
        // The colour is resolved for this widget, so it follows the widget's own light or dark
        // look. The device pixel ratio is passed along to keep the symbol sharp on dense screens.
        const QColor tint = ToneLabel::colour(ToneLabel::Tone::secondary).resolvedFor(this);
        setPixmap(ui::SymbolIcons::pixmap(m_symbol, 15, tint, devicePixelRatioF()));
    }
    QString m_symbol;
};

} // namespace

SampleCollectionsSection::SampleCollectionsSection(library::PhotoLibraryStore& library, l10n::AppLanguage language,
                                                   QWidget* parent)
    : QWidget(parent),
      m_library(library),
      m_language(language)
{
    auto text = [language](const QString& key) { return l10n::AppL10n::string(key, language); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);

    auto* shown = new ui::SectionCard(
        ui::SectionCard::Look::form, text(L10N_KEY("在侧栏中显示")),
        text(L10N_KEY(
            "示例照片随应用一起安装，只能浏览和添加边框，不能改名、删除或加入照片。导出的副本保存在你选择的位置。")));
    // Rows follow the order of the catalog.
    for (const library::SampleCollection& collection : library.sampleCatalog().collections)
        shown->addWidget(collectionRow(collection));
    layout->addWidget(shown);

    // The shipped photos carry their own licences: the credits name each one.
    auto* credits = new ui::SectionCard(ui::SectionCard::Look::form, {},
                                        text(L10N_KEY("每张示例照片的作者、许可和来源见“照片来源”。")));
    auto* button = new SymbolButton(text(L10N_KEY("照片来源…")));
    button->setObjectName(QStringLiteral("settings-sample-credits"));
    connect(button, &QAbstractButton::clicked, this, &SampleCollectionsSection::showCredits);
    credits->addControls({button});
    layout->addWidget(credits);
}

QString SampleCollectionsSection::summary(const library::SampleCollection& collection, l10n::AppLanguage language)
{
    return l10n::formatCount(L10N_KEY("%d 张 · %@"), language, qint64(collection.photoURLs.size()),
                             fileSizeText(collection.byteCount, language));
}

QWidget* SampleCollectionsSection::collectionRow(const library::SampleCollection& collection)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(new CollectionSymbol(collection.symbol));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    const QString title = collection.localizedTitle(m_language);
    titles->addWidget(new ToneLabel(title, ToneLabel::Tone::primary, 13));
    titles->addWidget(new ToneLabel(summary(collection, m_language), ToneLabel::Tone::secondary, 11));
    // The stretch gives the titles all spare width, which pushes the switch to the right edge.
    layout->addLayout(titles, 1);

    auto* toggle = new ui::Switch(ui::Switch::Size::regular);
    // The switch carries no text of its own; without this name a screen reader could not tell
    // which collection it belongs to.
    toggle->setAccessibleName(title);
    toggle->setObjectName(QStringLiteral("settings-sample-") + collection.id);
    // The closures below outlive this call, so they hold a copy of the id and a reference to the
    // store, not the `collection` parameter.
    const QString id = collection.id;
    library::PhotoLibraryStore& library = m_library;
    // The store records what is hidden while the switch says what is shown, so both directions
    // negate. An id in the hidden set reads as off, and switching it on calls
    // setSampleCollectionHidden(id, false). An id missing from the set reads as on.
    ui::bindCheckable(toggle,
                      {[&library, id] { return !library.hiddenSampleCollectionIDs().contains(id); },
                       [&library, id](bool shown) { library.setSampleCollectionHidden(id, !shown); }},
                      m_tokens);
    layout->addWidget(toggle, 0, Qt::AlignVCenter);
    return row;
}

// open() returns at once, so the dialog lives on the heap and deletes itself when closed. Its
// parent is the top-level window, not this section, which makes it modal to the whole settings
// window.
void SampleCollectionsSection::showCredits()
{
    auto* dialog = new SampleCreditsDialog(m_library.sampleCatalog(), m_language, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A dialog is a window of its own and by default does not inherit its parent's palette. The
    // attribute turns that inheritance on, and the next line hands over the colours in use now.
    dialog->setAttribute(Qt::WA_WindowPropagation);
    dialog->setPalette(window()->palette());
    dialog->open();
}

} // namespace borealith::settings
