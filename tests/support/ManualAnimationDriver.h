#pragma once

#include <QAbstractAnimation>
#include <QAnimationDriver>
#include <QCoreApplication>

namespace borealith::testing {

// Qt's animation clock, held by the test: while one exists, every QAbstractAnimation of the
// process moves only when the test advances it, so a test can look at a transition at a chosen
// moment however busy the machine is.
class ManualAnimationDriver : public QAnimationDriver {
public:
    ManualAnimationDriver() { install(); }
    ~ManualAnimationDriver() override { uninstall(); }
    ManualAnimationDriver(const ManualAnimationDriver&) = delete;
    ManualAnimationDriver& operator=(const ManualAnimationDriver&) = delete;

    // Animations started since the last turn join the clock on the next turn: they are let in
    // first, so that they move too.
    void advanceBy(qint64 milliseconds)
    {
        QCoreApplication::sendPostedEvents();
        m_elapsed += milliseconds;
        advance();
    }
    qint64 elapsed() const override { return m_elapsed; }

protected:
    // Qt adds this clock to the time at which it starts, so each start counts from nought.
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};

} // namespace borealith::testing
