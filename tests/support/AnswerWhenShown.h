#pragma once

// Answering a dialog or popup that a test opens, also one that runs its own event loop (exec())
// until it is answered. Widget tests only.
//
//   answerWhenShown<QMessageBox>([&] { button->click(); }, [](QMessageBox* box) { box->accept(); });

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace borealith::testing {

// Runs `answer` on the popup or modal window of type Shown that `open` brings up.
template <class Shown>
void answerWhenShown(const std::function<void()>& open, const std::function<void(Shown*)>& answer)
{
    bool answered = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* up = QApplication::activePopupWidget();
        if (!up) up = QApplication::activeModalWidget();
        if (auto* shown = qobject_cast<Shown*>(up)) {
            poll.stop();
            answered = true;
            answer(shown);
        }
    });
    poll.start();
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 3000)) << "nothing was shown to answer";
}

} // namespace borealith::testing
