#pragma once

// A small turning arc that says "working" where the length of the work is unknown.

#include <QWidget>

class QVariantAnimation;

namespace borealith::settings {

class BusySpinner : public QWidget {
public:
    explicit BusySpinner(int side, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation* m_turn = nullptr;
    double m_angle = 0;
};

} // namespace borealith::settings
