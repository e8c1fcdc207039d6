/*
 * Asks the platform to show the files and opens a notice with their paths when it reports failure.
 * The report comes through a callback, which therefore carries its own copies of the paths and the
 * language and a guarded pointer to the window.
 */
#include "ui/application/RevealInFileManager.h"

#include "l10n/AppL10n.h"
#include "ui/controls/NoticeAlert.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace borealith::ui {

namespace {
// A notice lists this many paths at most; the rest share their folders.
constexpr qsizetype kListedPaths = 8;
} // namespace

QString revealFailureNotice(const QStringList& paths, l10n::AppLanguage language)
{
    QStringList listed;
    // Eight paths are listed in full; ten give the first eight and a line with an ellipsis.
    for (qsizetype i = 0; i < std::min(paths.size(), kListedPaths); ++i) listed << QDir::toNativeSeparators(paths[i]);
    if (paths.size() > kListedPaths) listed << QStringLiteral("…");
    const QString key = paths.size() == 1 ? L10N_KEY("无法在文件管理器中显示。它在：\n%@")
                                          : L10N_KEY("无法在文件管理器中显示这些文件。它们在：\n%@");
    return l10n::AppL10n::format(key, language, listed.join(QLatin1Char('\n')));
}

void revealInFileManager(const QStringList& paths, QWidget* anchor, std::optional<l10n::AppLanguage> language,
                         platform::RevealServices services)
{
    // The pointer turns null if the window is deleted before the answer comes, and the notice then
    // goes over the active window.
    const QPointer<QWidget> window = anchor ? anchor->window() : nullptr;
    platform::revealInFileManager(
        paths,
        [paths, window, language](bool shown) {
            if (shown) return;
            QWidget* over = window ? window.data() : QApplication::activeWindow();
            // Resolved only on failure, so without a given language the notice uses the one in
            // effect at that moment.
            const l10n::AppLanguage written = language.value_or(l10n::currentAppLanguage());
            QMessageBox* notice = openNoticeAlert(over, revealFailureNotice(paths, written), false, written, {},
                                                  QStringLiteral("reveal-failure-notice"));
            notice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        },
        std::move(services));
}

} // namespace borealith::ui
