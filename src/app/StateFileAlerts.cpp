/*
 * Turns reports of failed saves and damaged state files into warning boxes on a main window, one
 * at a time. Reports are passed to the main thread, where noteSave and noteDamage drop repeats and
 * queue a closure that makes the texts. showPending takes the front of that queue when no alert is
 * open and a visible window exists, and the end of one alert leads to the next. Since the texts
 * are made only at that point, they use the language chosen then.
 */
#include "app/StateFileAlerts.h"

#include "l10n/AppL10n.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace borealith::app {

namespace AppL10n = l10n::AppL10n;
using platform::files::DamagedStateFile;
using platform::files::StateFile;
using platform::files::StateFileSave;

namespace {

QString whatWasLost(StateFile file, l10n::AppLanguage language)
{
    switch (file) {
    case StateFile::settings: return AppL10n::string(QStringLiteral("设置、文件夹和配方未能保存。"), language);
    case StateFile::framedRecords: return AppL10n::string(QStringLiteral("已加边框照片的记录未能保存。"), language);
    case StateFile::libraryIndex: return AppL10n::string(QStringLiteral("图库索引未能保存。"), language);
    case StateFile::drafts: return AppL10n::string(QStringLiteral("边框草稿未能保存。"), language);
    case StateFile::canvasLayout: return AppL10n::string(QStringLiteral("画布布局未能保存。"), language);
    }
    // Reached only by a value outside the enumeration. With no default label above, a compiler's
    // switch warning can point out an enumerator that has no sentence yet.
    return {};
}

} // namespace

StateFileAlerts::StateFileAlerts(Options options, QObject* parent) : QObject(parent), m_options(std::move(options))
{
    // Saves and reads happen on worker strands too; the alert is the main thread's.
    QPointer<StateFileAlerts> self(this);
    // Makes a listener out of a member function. The listener copies the report and queues the
    // call on the application object, which lives on the main thread. Whether this object still
    // exists is tested inside the queued call, because only there can it not be destroyed between
    // the test and the call. With no application object the report is dropped.
    const auto onMainThread = [self](auto note) {
        return [self, note](const auto& what) {
            if (auto* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app,
                    [self, note, what] {
                        if (self) (self->*note)(what);
                    },
                    Qt::QueuedConnection);
        };
    };
    auto& reports = platform::files::StateFileSaveReports::shared();
    m_listener = reports.listen(onMainThread(&StateFileAlerts::noteSave));
    m_damageListener = reports.listenForDamage(onMainThread(&StateFileAlerts::noteDamage));
}

// A report already queued when the listeners stop finds the guarded pointer null and does nothing.
StateFileAlerts::~StateFileAlerts()
{
    platform::files::StateFileSaveReports::shared().stopListening(m_listener);
    platform::files::StateFileSaveReports::shared().stopListening(m_damageListener);
}

// Tells of a failing file once until it saves again: the first error marks the file and queues an
// alert, later errors are ignored, and a successful save removes the mark. Failure, failure,
// success, failure for one file therefore queues two alerts.
void StateFileAlerts::noteSave(const StateFileSave& save)
{
    const int file = int(save.file);
    if (save.error == 0) {
        m_failingFilesTold.remove(file);
        return;
    }
    if (m_failingFilesTold.contains(file)) return;
    m_failingFilesTold.insert(file);
    m_pending.push_back([save](l10n::AppLanguage language) { return failedSaveTexts(save, language); });
    showPending();
}

void StateFileAlerts::tellDamagedSettings(const platform::UserDefaults::DamagedFile& damaged)
{
    // Going through noteDamage applies the same once-only rule as for the other files. The path
    // stays empty because the settings texts name only the place the file was moved to.
    noteDamage({StateFile::settings, QString(), damaged.keptAsidePath, damaged.keptSettings});
}

void StateFileAlerts::noteDamage(const DamagedStateFile& damaged)
{
    const int file = int(damaged.file);
    // Unlike the mark in noteSave, this one is not removed again, so each kind of file gets at
    // most one damage alert in the life of this object.
    if (m_damagedFilesTold.contains(file)) return;
    m_damagedFilesTold.insert(file);
    m_pending.push_back([damaged](l10n::AppLanguage language) { return damagedFileTexts(damaged, language); });
    showPending();
}

void StateFileAlerts::showPending()
{
    // Returning early leaves the queue untouched, so nothing is lost; a later report, the end of
    // the open alert or a newly opened window tries again.
    if (m_open || m_pending.empty()) return;
    QWidget* window = m_options.window ? m_options.window() : nullptr;
    if (!window || !window->isVisible()) return; // the window's showing calls again
    // The language function is called without a test, so Options has to supply one. A missing
    // window function merely keeps the alerts waiting.
    const l10n::AppLanguage language = m_options.language();
    const Texts texts = m_pending.front()(language);
    m_pending.pop_front();

    // A sheet shows no title bar: the title leads its text, as the window's other alerts do.
    auto* alert = new QMessageBox(QMessageBox::Warning, texts.title, texts.title, QMessageBox::NoButton, window);
    alert->setObjectName(QStringLiteral("state-file-alert"));
    alert->setInformativeText(texts.text + QStringLiteral("\n\n") + texts.detail);
    alert->addButton(AppL10n::string(QStringLiteral("好"), language), QMessageBox::AcceptRole);
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // m_open has to be cleared before showPending runs, or that call would return at once. The
    // zero timer puts the next alert off until control is back in the event loop, after this one
    // has finished closing.
    connect(alert, &QMessageBox::finished, this, [this] {
        m_open = nullptr;
        QTimer::singleShot(0, this, &StateFileAlerts::showPending);
    });
    m_open = alert;
    // open() returns without waiting for an answer, so m_open is what tells later calls that an
    // alert is still up.
    alert->open();
}

StateFileAlerts::Texts StateFileAlerts::failedSaveTexts(const StateFileSave& save, l10n::AppLanguage language)
{
    Texts texts{AppL10n::string(QStringLiteral("无法保存更改"), language), whatWasLost(save.file, language), {}};
    // The error is an errno value. A full disk or quota and a refused write have texts of their
    // own; anything else shows the path with the system's message.
    switch (save.error) {
    case ENOSPC:
    case EDQUOT:
        texts.detail = AppL10n::string(QStringLiteral("磁盘已满。释放空间后，下一次更改会再次保存。"), language);
        break;
    case EROFS:
    case EACCES:
    case EPERM:
        // Names the folder and not the file: for /data/state/index.json, absolutePath() gives
        // /data/state.
        texts.detail =
            AppL10n::format(QStringLiteral("无法写入文件夹“%@”。"), language, QFileInfo(save.path).absolutePath());
        break;
    default:
        texts.detail = AppL10n::format(QStringLiteral("写入“%@”时出错：%@"), language, save.path,
                                       QString::fromLocal8Bit(std::strerror(save.error)));
    }
    return texts;
}

StateFileAlerts::Texts StateFileAlerts::damagedFileTexts(const DamagedStateFile& damaged, l10n::AppLanguage language)
{
    switch (damaged.file) {
    case StateFile::framedRecords: return damagedRecordsTexts(damaged, language);
    case StateFile::drafts: return damagedDraftsTexts(damaged, language);
    case StateFile::canvasLayout: return damagedCanvasTexts(damaged, language);
    case StateFile::settings:
    case StateFile::libraryIndex: break;
    }
    // The settings texts take the type that UserDefaults reports, so the fields are put back into
    // it here, the reverse of what tellDamagedSettings does.
    return damagedSettingsTexts({damaged.keptAsidePath, int(damaged.keptEntries)}, language);
}

StateFileAlerts::Texts StateFileAlerts::damagedDraftsTexts(const DamagedStateFile& damaged,
                                                           l10n::AppLanguage language)
{
    // The drafts are renamed where they lie: the folder is where to look for them.
    Texts texts;
    texts.title = AppL10n::string(QStringLiteral("边框草稿已损坏"), language);
    // Here keptAsidePath only tells whether the move worked; the text shows damaged.path instead.
    texts.text = damaged.keptAsidePath
        ? AppL10n::format(QStringLiteral("Borealith 无法读取部分边框草稿，已将其原样保留在“%@”中，文件名后加上了“.damaged”。"),
                          language, damaged.path)
        : AppL10n::string(QStringLiteral("Borealith 无法读取部分边框草稿，也无法将其移开。"), language);
    // Counts the drafts that could not be read, where the other damage texts count the entries
    // that were kept.
    texts.detail = AppL10n::format(QStringLiteral("未能读取的草稿：%d 份。这些照片打开时不带上次的边框设置，其余草稿不受影响。"),
                                   language, damaged.damagedFiles);
    return texts;
}

StateFileAlerts::Texts StateFileAlerts::damagedCanvasTexts(const DamagedStateFile& damaged,
                                                           l10n::AppLanguage language)
{
    Texts texts;
    texts.title = AppL10n::string(QStringLiteral("画布布局已损坏"), language);
    // The optional path is dereferenced only in the branch where it is set; the detail below is
    // the same either way.
    texts.text = damaged.keptAsidePath
        ? AppL10n::format(QStringLiteral("Borealith 无法完整读取画布布局，已将其原样移到“%@”。"), language,
                          *damaged.keptAsidePath)
        : AppL10n::string(QStringLiteral("Borealith 无法读取画布布局，也无法将其移开。"), language);
    texts.detail = AppL10n::format(QStringLiteral("仍可读取的 %d 张照片的位置已保留，其余照片在画布上重新排列。"),
                                   language, damaged.keptEntries);
    return texts;
}

StateFileAlerts::Texts StateFileAlerts::damagedRecordsTexts(const DamagedStateFile& damaged,
                                                            l10n::AppLanguage language)
{
    Texts texts;
    texts.title = AppL10n::string(QStringLiteral("已加边框照片的记录已损坏"), language);
    // When the file could not be moved, the consequence changes as well as the first sentence: the
    // user is told that new exports go unrecorded until it is moved or deleted. Hence the early
    // return with a detail of its own.
    if (!damaged.keptAsidePath) {
        texts.text =
            AppL10n::string(QStringLiteral("Borealith 无法读取已加边框照片的记录，也无法将其移开。"), language);
        texts.detail = AppL10n::string(QStringLiteral("在将其移开或删除之前，新的导出不会被记录。"), language);
        return texts;
    }
    texts.text = AppL10n::format(QStringLiteral("Borealith 无法完整读取已加边框照片的记录，已将其原样移到“%@”。"),
                                 language, *damaged.keptAsidePath);
    texts.detail = AppL10n::format(QStringLiteral("仍可读取的 %d 条记录已保留，新的导出照常记录。"), language,
                                   damaged.keptEntries);
    return texts;
}

StateFileAlerts::Texts StateFileAlerts::damagedSettingsTexts(const platform::UserDefaults::DamagedFile& damaged,
                                                             l10n::AppLanguage language)
{
    Texts texts;
    texts.title = AppL10n::string(QStringLiteral("设置文件已损坏"), language);
    // A failed move changes only this sentence; the number of settings kept is told in both cases.
    texts.text = damaged.keptAsidePath
        ? AppL10n::format(QStringLiteral("Borealith 无法完整读取设置文件，已将其原样移到“%@”。"), language,
                          *damaged.keptAsidePath)
        : AppL10n::string(QStringLiteral("Borealith 无法读取设置文件，也无法将其移开。"), language);
    texts.detail = AppL10n::format(QStringLiteral("仍可读取的 %d 项设置已保留，其余设置恢复为默认值。"), language,
                                   qint64(damaged.keptSettings));
    return texts;
}

} // namespace borealith::app
