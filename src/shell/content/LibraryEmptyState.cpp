/*
 * Fills an empty browser area with a symbol, a title, a message and, for the library kind, a
 * button that adds a folder. contentOf maps a kind to its symbol name and text keys without
 * touching a widget; setKind stores the kind, translates the keys and redraws the symbol.
 * setLanguage stores the language and runs setKind again on the stored kind, so either can be
 * called first.
 */
#include "shell/content/LibraryEmptyState.h"

#include "l10n/AppL10n.h"
#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"
#include "ui/controls/InkButton.h"
#include "ui/look/SymbolIcons.h"
#include "ui/look/FollowAppearance.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace borealith::shell {

// Returns keys rather than finished texts: setKind looks them up in the current language.
LibraryEmptyState::Content LibraryEmptyState::contentOf(const Kind& kind, bool hasSampleCollections)
{
    using Case = Kind::Case;
    switch (kind.which) {
    case Case::library:
        return {QStringLiteral("folder.badge.plus"), L10N_KEY("添加照片目录"),
                // The shipped sample collections are in the sidebar; only without them does the
                // message say that no samples come with the app.
                hasSampleCollections
                    ? L10N_KEY("选择包含照片或 RAW 文件的本地目录。Borealith 不会上传你的照片。")
                    : L10N_KEY("选择包含照片或 RAW 文件的本地目录。Borealith 不会内置或上传示例图片。"),
                true};
    case Case::favorites:
        return {QStringLiteral("star"), L10N_KEY("还没有收藏的照片"), L10N_KEY("在照片上点按星标，或右键选择“收藏”。"),
                false};
    case Case::framed:
        return {QStringLiteral("square.on.square"), L10N_KEY("还没有导出过边框"),
                L10N_KEY("打开照片后点“添加边框”，导出后会出现在这里。"), false};
    case Case::filter:
        return {QStringLiteral("line.3.horizontal.decrease.circle"), L10N_KEY("没有符合筛选条件的照片"),
                L10N_KEY("尝试切换筛选条件，或添加更多照片。"), false};
    // The title holds a %@ placeholder, so this kind's title has to go through format() with the
    // query, not string().
    case Case::search:
        return {QStringLiteral("magnifyingglass"), L10N_KEY("没有“%@”的结果"), L10N_KEY("检查拼写或尝试新的搜索。"),
                false};
    }
    // Reached only by a value outside the enum, as each named case returns above.
    return {};
}

LibraryEmptyState::LibraryEmptyState(QWidget* parent)
    : QWidget(parent),
      m_symbol(new QLabel(this)),
      m_title(new QLabel(this)),
      m_message(new QLabel(this)),
      m_add(new ui::InkButton(QString(), false, 32, this))
{
    setObjectName(QStringLiteral("library-empty-state"));
    m_symbol->setAlignment(Qt::AlignCenter);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(ui::Fonts::system(17, QFont::DemiBold));
    m_title->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setFont(ui::Fonts::system(13));
    m_message->setWordWrap(true);
    m_message->setObjectName(QStringLiteral("library-empty-message"));
    ui::tintText(m_message, ui::Colors::secondaryLabel);
    // The symbol's pixmap has its colour baked in, so it must be drawn again when the appearance
    // changes.
    ui::followAppearance(m_symbol, [this] { drawSymbol(); });
    m_add->setObjectName(QStringLiteral("library-empty-add"));
    // The callback is read at the click, so setOnAdd may come later or replace it; with none set,
    // a click does nothing.
    connect(m_add, &QAbstractButton::clicked, this, [this] {
        if (m_onAdd) m_onAdd();
    });

    auto* column = new QVBoxLayout(this);
    column->addStretch(1);
    column->addWidget(m_symbol, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    column->addWidget(m_title);
    column->addSpacing(6);
    // Centred in its own row so that, at most 420 wide, it is still given the height of all its
    // lines: a label placed by alignment keeps the height of its one-line hint.
    m_message->setMaximumWidth(420);
    m_message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* messageRow = new QHBoxLayout;
    messageRow->addStretch(1);
    // Against stretches of 1 the message takes nearly the whole row until it reaches its 420
    // limit; a row 1000 wide then leaves about 290 on each side.
    messageRow->addWidget(m_message, 1000);
    messageRow->addStretch(1);
    column->addLayout(messageRow);
    column->addSpacing(16);
    column->addWidget(m_add, 0, Qt::AlignHCenter);
    column->addStretch(1);
    // Comes last because it writes to the labels and the button, giving the view its first texts,
    // those of the default library kind.
    setLanguage(m_language);
}

void LibraryEmptyState::setLanguage(l10n::AppLanguage language)
{
    m_language = language;
    m_add->setText(l10n::AppL10n::string(L10N_KEY("添加目录"), language));
    setKind(m_kind, m_hasSampleCollections);
}

void LibraryEmptyState::setKind(const Kind& kind, bool hasSampleCollections)
{
    // setLanguage passes m_kind itself, so this may be a self-assignment; the query stays readable
    // through `kind` below.
    m_kind = kind;
    m_hasSampleCollections = hasSampleCollections;
    const auto language = m_language;
    const Content content = contentOf(kind, hasSampleCollections);
    // Must be set before drawSymbol(), which reads the name from the member.
    m_symbolName = content.symbol;
    drawSymbol();
    m_title->setText(kind.which == Kind::Case::search ? l10n::AppL10n::format(content.title, language, kind.query)
                                                      : l10n::AppL10n::string(content.title, language));
    m_message->setText(l10n::AppL10n::string(content.message, language));
    m_add->setVisible(content.offersAdd);
    setAccessibleName(m_title->text());
}

void LibraryEmptyState::drawSymbol()
{
    if (m_symbolName.isEmpty()) return; // not yet given a kind
    m_symbol->setPixmap(
        ui::SymbolIcons::pixmap(m_symbolName, 30, ui::Colors::secondaryLabel.resolvedFor(this), devicePixelRatioF()));
}

} // namespace borealith::shell
