/*
 * Builds a message box with one or two buttons, opens it without blocking and reports through a
 * callback how it was closed. The buttons are kept as pointers so that the finished handler can
 * tell which one was clicked.
 */
#include "ui/controls/NoticeAlert.h"

#include "l10n/AppL10n.h"

#include <QMessageBox>
#include <QPushButton>

namespace borealith::ui {

QMessageBox* openNoticeAlert(QWidget* parent, const QString& notice, bool offersReveal, l10n::AppLanguage language,
                             std::function<void(NoticeAlertChoice)> done, const QString& objectName)
{
    auto* alert = new QMessageBox(QMessageBox::NoIcon, notice, notice, QMessageBox::NoButton, parent);
    alert->setObjectName(objectName);
    alert->setAccessibleName(notice);
    // The alert frees itself once closed, so the returned pointer must not be used after that.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);

    QPushButton* reveal = nullptr;
    if (offersReveal) {
        reveal = alert->addButton(l10n::AppL10n::string(L10N_KEY("在文件管理器中显示"), language), QMessageBox::AcceptRole);
        reveal->setObjectName(objectName + QStringLiteral("-reveal"));
        reveal->setAccessibleName(reveal->text());
        alert->setDefaultButton(reveal);
    }
    QPushButton* ok = alert->addButton(l10n::AppL10n::string(L10N_KEY("好"), language), QMessageBox::RejectRole);
    ok->setObjectName(objectName + QStringLiteral("-ok"));
    ok->setAccessibleName(ok->text());
    // Exactly one button is the default: reveal when it is offered, otherwise this one.
    if (!offersReveal) alert->setDefaultButton(ok);

    // Which button closed it, read once it has closed; anything else counts as dismissed.
    QObject::connect(alert, &QMessageBox::finished, alert, [alert, reveal, ok, done = std::move(done)] {
        const QAbstractButton* clicked = alert->clickedButton();
        // reveal is null when it was not offered, and clickedButton() is null when no button
        // closed the alert. Without the test of clicked, those two nulls would match and report a
        // reveal nobody chose.
        const NoticeAlertChoice choice = clicked && clicked == reveal ? NoticeAlertChoice::reveal
            : clicked && clicked == ok                                ? NoticeAlertChoice::ok
                                                                      : NoticeAlertChoice::dismissed;
        if (done) done(choice);
    });
    alert->open();
    return alert;
}

} // namespace borealith::ui
