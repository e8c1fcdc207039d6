/*
 * Shows a summary of the library: a title, four counts and the source of the photos. The
 * constructor builds each widget once and then arms an observation whose callback is render(), so
 * later changes to the selection, counts or language only rewrite texts and show or hide the
 * button. Fixed captions are registered in m_texts under their keys and translated together, while
 * the title, counts and source are set directly.
 */
#include "shell/inspector/LibraryInfoInspector.h"

#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "browser/model/LibraryModel.h"
#include "library/PhotoLibraryStore.h"
#include "shell/inspector/InspectorParts.h"
#include "ui/look/Fonts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace borealith::shell {

LibraryInfoInspector::LibraryInfoInspector(browser::LibraryModel& model, QWidget* parent)
    : QScrollArea(parent),
      m_model(model)
{
    setObjectName(QStringLiteral("library-info-panel"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 22, 16, 16);
    column->setSpacing(0);
    column->addWidget(m_texts.add(new InspectorCaption(QString(), content), L10N_KEY("图库"), true));

    m_title = new QLabel(content);
    m_title->setFont(ui::Fonts::system(20));
    m_title->setWordWrap(true);
    // Caps the title at two lines plus 2 pixels of slack: with a line spacing of 24 the limit is
    // 24 * 2 + 2 = 50. A longer title cannot push the counts further down.
    m_title->setMaximumHeight(QFontMetrics(m_title->font()).lineSpacing() * 2 + 2);
    column->addSpacing(4);
    column->addWidget(m_title);
    column->addSpacing(16);
    column->addWidget(new InspectorDivider(content));

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 16, 0, 16);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    // The order here must match the values array in render(), because the two are tied together by
    // index alone.
    const QString titles[4] = {L10N_KEY("照片"), L10N_KEY("RAW"), L10N_KEY("收藏"), L10N_KEY("已导出边框")};
    for (int i = 0; i < 4; ++i) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(3);
        auto* title = m_texts.add(new QLabel(content), titles[i]);
        title->setFont(ui::Fonts::system(11));
        setSecondaryText(title);
        m_counts[i] = new QLabel(content);
        m_counts[i]->setFont(ui::Fonts::monospacedDigits(17));
        cell->addWidget(title);
        cell->addWidget(m_counts[i]);
        // Fills a two by two grid row by row: i = 2 gives row 1, column 0.
        grid->addLayout(cell, i / 2, i % 2);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    column->addWidget(new InspectorDivider(content));

    column->addSpacing(16);
    column->addWidget(m_texts.add(new InspectorCaption(QString(), content), L10N_KEY("来源"), true));
    m_source = new QLabel(content);
    m_source->setFont(ui::Fonts::monospaced(11));
    m_source->setWordWrap(true);
    m_source->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setSecondaryText(m_source);
    column->addSpacing(6);
    column->addWidget(m_source);

    m_reveal = m_texts.add(new QPushButton(content), L10N_KEY("在文件管理器中显示"));
    m_reveal->setObjectName(QStringLiteral("library-info-reveal"));
    m_reveal->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(m_reveal, &QPushButton::clicked, this, [this] {
        // The selection is read at the click, not when the connection is made, so the button
        // follows the sidebar without being reconnected.
        if (const auto id = m_model.stores().library->selectedDirectoryID()) m_model.revealDirectory(*id);
    });
    column->addSpacing(10);
    column->addWidget(m_reveal);
    column->addStretch(1);
    setWidget(content);
    // Must come last, since render() writes to labels and a button that have no value until the
    // lines above have run.
    m_token.emplace([this] { render(); });
}

std::optional<QString> LibraryInfoInspector::currentDirectoryPath(const library::PhotoLibraryStore& store)
{
    const auto selected = store.selectedDirectoryID();
    if (!selected) return std::nullopt;
    for (const library::PhotoDirectory& folder : store.directories())
        if (folder.id == *selected) return folder.path;
    return std::nullopt;
}

void LibraryInfoInspector::render()
{
    const library::PhotoLibraryStore& store = *m_model.stores().library;
    const l10n::AppLanguage language = m_model.stores().preferences->language();
    const QLocale locale = l10n::AppL10n::locale(language);
    setAccessibleName(l10n::AppL10n::string(L10N_KEY("图库信息"), language));
    m_texts.apply(language);
    m_title->setText(m_model.selectionTitle());
    const auto& counts = m_model.counts();
    // Same order as the titles in the constructor: all, RAW, favourites, framed.
    const qint64 values[4] = {counts.all, counts.raw, counts.favorites, counts.framed};
    for (int i = 0; i < 4; ++i) m_counts[i]->setText(locale.toString(values[i]));
    const auto path = currentDirectoryPath(store);
    // Without a library folder, the name of what is shown (a sample collection, the library).
    m_source->setText(path ? *path : m_model.selectionTitle());
    // The button goes away when there is no folder path, as the source line then holds a name and
    // not a place on disk.
    m_reveal->setVisible(path.has_value());
}

} // namespace borealith::shell
