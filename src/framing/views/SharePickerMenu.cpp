/*
 * Puts up the share menu and tells the share session how it ended: an action succeeded, it failed
 * with a text, or the menu closed without a choice. `show` gives the three actions one callback
 * shape, so the reveal, which answers through a callback, and the two that return their result are
 * reported the same way. An empty text means success throughout.
 */
#include "framing/views/SharePickerMenu.h"

#include "l10n/AppL10n.h"
#include "platform/desktop/FileManager.h"
#include "ui/accessibility/FocusReturn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace borealith::framing {

namespace {

QList<QUrl> fileUrls(const QList<QString>& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths) urls.append(QUrl::fromLocalFile(path));
    return urls;
}

} // namespace

SharePickerMenu::SharePickerMenu(std::function<QWidget*()> window, std::function<l10n::AppLanguage()> language)
    : m_window(window ? std::move(window) : [] { return QApplication::activeWindow(); }),
      m_language(language ? std::move(language) : [] { return l10n::AppLanguage::simplifiedChinese; })
{}

bool SharePickerMenu::show(std::shared_ptr<render::ShareSession> session)
{
    QWidget* window = m_window();
    // Without a window or a session nothing is created and the session hears nothing; the caller
    // learns it from the false alone.
    if (!window || !session) return false;
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("share-picker-menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Shared between the item handlers and the close check, which can run after the menu is gone,
    // so the flag can belong to neither the menu nor this call.
    auto chosen = std::make_shared<bool>(false);
    const QList<QString> paths = session->payload().urls;
    // Each action reports its failure's description, or an empty text, once it knows.
    using Action = std::function<void(const QList<QString>&, std::function<void(const QString&)>)>;
    const auto atOnce = [](QString (*action)(const QList<QString>&)) -> Action {
        return [action](const QList<QString>& shared, std::function<void(const QString&)> done) { done(action(shared)); };
    };
    const std::pair<QString, Action> entries[] = {
        {L10N_KEY("在文件管理器中显示"), &SharePickerMenu::revealInFileManager},
        {L10N_KEY("用默认应用打开"), atOnce(&SharePickerMenu::openWithDefaultApplication)},
        {L10N_KEY("拷贝文件路径"), atOnce(&SharePickerMenu::copyPaths)},
    };
    const l10n::AppLanguage language = m_language();
    for (const auto& [title, action] : entries) {
        QAction* item = menu->addAction(l10n::AppL10n::string(title, language));
        QObject::connect(item, &QAction::triggered, menu, [session, chosen, paths, action = action] {
            *chosen = true;
            action(paths, [session](const QString& failure) {
                if (failure.isEmpty())
                    session->actionSucceeded();
                else
                    session->actionFailed(failure);
            });
        });
    }
    // The menu hides before its action fires: decide on "closed without a choice" a turn later.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [session, chosen] {
        // The timer has no context object, so it still runs once WA_DeleteOnClose has destroyed
        // the menu; its captures keep the flag and the session alive.
        QTimer::singleShot(0, [session, chosen] {
            if (!*chosen) session->pickerClosedWithoutChoice();
        });
    });
    // Under a button the menu starts at its bottom-left corner. Otherwise, in a window 1200 wide
    // it starts at x 1148, y 44, and in one narrower than 52 at x 0.
    QWidget* asker = ui::FocusReturn::keyboardOwner(window);
    if (qobject_cast<QAbstractButton*>(asker) && asker->isVisible())
        menu->popup(asker->mapToGlobal(QPoint(0, asker->height())));
    else
        menu->popup(window->mapToGlobal(QPoint(std::max(0, window->width() - 52), 44)));
    // `popup` does not wait: true says only that the menu was put up, and the outcome reaches the
    // session later.
    return true;
}

void SharePickerMenu::revealInFileManager(const QList<QString>& paths, std::function<void(const QString&)> done)
{
    platform::revealInFileManager(paths, [done = std::move(done)](bool shown) {
        done(shown ? QString() : L10N_KEY("无法打开文件管理器。"));
    });
}

QString SharePickerMenu::openWithDefaultApplication(const QList<QString>& paths)
{
    bool opened = !paths.isEmpty();
    // `openUrl` stands left of the `&&`, so a failed file does not stop the ones after it from
    // being tried; one failure still makes the whole result a failure, as does an empty list.
    for (const QUrl& url : fileUrls(paths)) opened = QDesktopServices::openUrl(url) && opened;
    return opened ? QString() : L10N_KEY("无法用默认应用打开文件。");
}

QString SharePickerMenu::copyPaths(const QList<QString>& paths)
{
    auto* data = new QMimeData;
    data->setText(QStringList(paths).join(QLatin1Char('\n')));
    data->setUrls(fileUrls(paths));
    // The clipboard takes ownership of `data`. It holds both forms: one path a line for text
    // fields, URLs for programs that paste files.
    QApplication::clipboard()->setMimeData(data);
    return {};
}

} // namespace borealith::framing
