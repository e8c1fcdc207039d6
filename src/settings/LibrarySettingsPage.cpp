/*
 * Builds the library page from top to bottom in the constructor: RAW preferences, local index,
 * thumbnail cache, then the sample collections. The index and cache sections create their labels
 * and buttons first, then store a closure in m_tokens that reads the store's figures and writes
 * them into those widgets. The rebuild and clear buttons change nothing themselves; they hand an
 * action to m_confirm. Showing the index folder skips that step and goes straight to the store.
 */
#include "settings/LibrarySettingsPage.h"

#include "l10n/AppL10n.h"
#include "l10n/CountText.h"
#include "appcore/AppPreferences.h"
#include "photo/PhotoFormat.h"
#include "library/PhotoLibraryStore.h"
#include "settings/FileSizeText.h"
#include "settings/SampleCollectionsSection.h"
#include "ui/controls/PreferenceBinding.h"
#include "ui/controls/SectionCard.h"
#include "settings/form/SymbolButton.h"
#include "settings/form/SymbolLabel.h"
#include "ui/look/Fonts.h"

namespace borealith::settings {

namespace {

// A destructive action's button.
SymbolButton* destructiveButton(const QString& title)
{
    auto* button = new SymbolButton(title);
    button->setDestructive(true);
    return button;
}

} // namespace

// The calls in the body set the display order, because each block lands below those already
// placed. `confirm` must hold a callable: the button handlers call it unchecked, and an empty
// std::function throws when called.
LibrarySettingsPage::LibrarySettingsPage(SettingsContext context, std::function<void(MaintenanceAction)> confirm,
                                         QWidget* parent)
    : SettingsPage(context, parent),
      m_confirm(std::move(confirm))
{
    addRawSection();
    addIndexSection();
    addCacheSection();
    // This block brings section cards of its own, so it goes in through addContent and not
    // addSection. It also keeps its own observations apart from the page's m_tokens.
    addContent(new SampleCollectionsSection(m_context.library, m_language));
}

void LibrarySettingsPage::addRawSection()
{
    appcore::AppPreferences& preferences = m_context.preferences;
    ui::SectionCard* section = addSection(L10N_KEY("RAW 兼容"));

    addSwitchRow(*section, text(L10N_KEY("优先使用系统 RAW 解码")), QStringLiteral("prefer-system-raw-decode"),
                 ui::bindingOf(preferences.preferSystemRAWDecode), m_tokens);

    addSwitchRow(*section, text(L10N_KEY("不支持时显示嵌入预览")), QStringLiteral("unknown-raw-shows-preview"),
                 ui::bindingOf(preferences.unknownRAWShowsPreview), m_tokens);

    // The count is read from the format table when the page is built, so a format added there
    // changes the number without an edit here. The cast gives the 64-bit integer that "%lld"
    // stands for.
    section->addRow(text(L10N_KEY("主流格式")),
                    new ToneLabel(l10n::AppL10n::format(L10N_KEY("%lld 种"), m_language,
                                                        qint64(photo::PhotoFormats::rawFormats().size())),
                                  ToneLabel::Tone::secondary, 13));
    auto* list = new ToneLabel(photo::PhotoFormats::rawFormatList(), ToneLabel::Tone::secondary, 11);
    list->setFont(ui::Fonts::monospaced(11));
    // Without wrapping, the label would ask for the width of the whole list on one line and widen
    // the page.
    list->setWordWrap(true);
    list->setObjectName(QStringLiteral("raw-format-list"));
    section->addWidget(list);
    section->addWidget(new SymbolLabel(QStringLiteral("info.circle"),
                                       text(L10N_KEY("兼容性取决于解码库版本与相机型号；RAW 原片始终只读。")),
                                       ToneLabel::Tone::secondary, 11));
}

void LibrarySettingsPage::addIndexSection()
{
    library::PhotoLibraryStore& library = m_context.library;
    ui::SectionCard* section =
        addSection(L10N_KEY("本地索引"),
                   L10N_KEY("索引仅保存文件指纹和照片元数据。目录变化会自动增量更新；清除后不影响原始照片。"));
    // Both count labels start empty; their text comes from the closure at the end of this method.
    auto* photos = new ToneLabel(QString(), ToneLabel::Tone::primary, 13);
    photos->setObjectName(QStringLiteral("indexed-photo-count"));
    section->addRow(text(L10N_KEY("已索引照片")), photos);
    auto* files = new ToneLabel(QString(), ToneLabel::Tone::secondary, 13);
    files->setObjectName(QStringLiteral("index-file-count"));
    section->addRow(text(L10N_KEY("索引文件")), files);

    auto* reveal = new SymbolButton(text(L10N_KEY("在文件管理器中显示")), QStringLiteral("folder"));
    reveal->setObjectName(QStringLiteral("reveal-index-storage"));
    connect(reveal, &QPushButton::clicked, this, &LibrarySettingsPage::revealIndexStorage);
    auto* rebuild = new SymbolButton(text(L10N_KEY("重建当前目录索引")), QStringLiteral("arrow.clockwise"));
    rebuild->setObjectName(QStringLiteral("rebuild-directory-index"));
    connect(rebuild, &QPushButton::clicked, this,
            [this] { m_confirm(MaintenanceAction::rebuildCurrentDirectoryIndex); });
    section->addControls({reveal, rebuild});

    auto* clear = destructiveButton(text(L10N_KEY("清除全部索引文件")));
    clear->setObjectName(QStringLiteral("clear-index-files"));
    connect(clear, &QPushButton::clicked, this, [this] { m_confirm(MaintenanceAction::clearIndexFiles); });
    section->addControls({clear});

    // The closure takes the language by value and the widgets as plain pointers, so it does not
    // need `this`. Capturing the local reference `library` by reference binds to the store itself,
    // not to the local name, so it stays valid after this method returns for as long as the store
    // lives. m_tokens is a member of the page and is therefore destroyed before QWidget's
    // destructor deletes the child widgets these pointers name.
    const l10n::AppLanguage language = m_language;
    m_tokens.emplace_back([&library, photos, files, rebuild, clear, language] {
        const library::PhotoIndexStorageStats stats = library.indexStorageStats();
        photos->setText(l10n::formatCount(L10N_KEY("%lld 张"), language, stats.indexedPhotoCount));
        files->setText(l10n::formatCount(L10N_KEY("%lld 个 · %@"), language, stats.indexFileCount,
                                         fileSizeText(stats.bytes, language)));
        // A rebuild needs a selected directory and no import under way: with a directory selected
        // but an import running, the button stays disabled.
        rebuild->setEnabled(library.selectedDirectoryID().has_value() && !library.isImporting());
        clear->setEnabled(stats.indexFileCount != 0);
    });
}

void LibrarySettingsPage::addCacheSection()
{
    library::PhotoLibraryStore& library = m_context.library;
    ui::SectionCard* section =
        addSection(L10N_KEY("缓存"), L10N_KEY("缩略图按照片版本与显示尺寸缓存；清除后会在浏览时按需重建。"));
    auto* thumbnails = new ToneLabel(QString(), ToneLabel::Tone::secondary, 13);
    thumbnails->setObjectName(QStringLiteral("thumbnail-cache-size"));
    section->addRow(text(L10N_KEY("缩略图缓存")), thumbnails);
    auto* clear = destructiveButton(text(L10N_KEY("清除缓存")));
    clear->setObjectName(QStringLiteral("clear-thumbnail-cache"));
    connect(clear, &QPushButton::clicked, this, [this] { m_confirm(MaintenanceAction::clearThumbnailCache); });
    section->addControls({clear});

    const l10n::AppLanguage language = m_language;
    // Works like the index closure and has the same lifetime needs. With a file count of 0 the row
    // still shows its text, while the clear button is disabled.
    m_tokens.emplace_back([&library, thumbnails, clear, language] {
        const imaging::PhotoThumbnailCacheStats stats = library.thumbnailCacheStats();
        thumbnails->setText(l10n::AppL10n::format(L10N_KEY("%lld 项 · %@"), language, stats.fileCount,
                                                  fileSizeText(stats.bytes, language)));
        clear->setEnabled(stats.fileCount != 0);
    });
}

// The folder is prepared asynchronously, so this method can return before the file manager opens.
// The coroutine lambda takes what it needs as parameters, not captures: parameters are kept in the
// coroutine's own frame, while captures would go with the temporary lambda at the end of the
// statement. `reveal` is a copy and does not depend on the page still existing after the wait; the
// store is a reference and must outlive it.
void LibrarySettingsPage::revealIndexStorage()
{
    // The store reports a folder it cannot make in its own action message.
    [](library::PhotoLibraryStore& library, auto reveal) -> QCoro::Task<void> {
        // An empty result means there is no folder to show, so the file manager is left alone.
        const std::optional<QString> folder = co_await library.prepareIndexStoragePath();
        if (folder) reveal(QList<QString>{*folder});
    }(m_context.library, m_context.revealInFileManager);
}

} // namespace borealith::settings
