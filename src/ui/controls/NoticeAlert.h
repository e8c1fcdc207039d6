#pragma once

// The notice a finished job leaves for the user: a window-modal alert over a window whose text
// is the notice ("已导出到 …", or why the job stopped), with "在文件管理器中显示" first when the job
// wrote files to show, then "好". Every job of the app reports through it.
//
//   ui::openNoticeAlert(window(), notice, canReveal, language, [](ui::NoticeAlertChoice choice) { … });

#include "l10n/AppLanguage.h"

#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace borealith::ui {

enum class NoticeAlertChoice {
    reveal, // "在文件管理器中显示"
    ok, // "好"
    dismissed, // closed any other way (Escape, the window going)
};

// Opens the alert and returns at once; `done` hears once how it closed. The alert deletes
// itself when closed; its object name is `objectName`.
QMessageBox* openNoticeAlert(QWidget* parent, const QString& notice, bool offersReveal, l10n::AppLanguage language,
                             std::function<void(NoticeAlertChoice)> done,
                             const QString& objectName = QStringLiteral("job-notice"));

} // namespace borealith::ui
