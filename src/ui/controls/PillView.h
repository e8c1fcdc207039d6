#pragma once

// A floating capsule that groups a few controls: a translucent fill, a hairline border and a
// soft shadow below it. The library header and footer, the stage header and the framing canvas
// bar float their buttons in pills.
//
//   auto* pill = new PillView({shuffleButton, sortButton, zoomButton}, 2, 4, footer);
//
// Main thread only.

#include <QList>
#include <QWidget>

class QHBoxLayout;

namespace borealith::ui {

class PillView : public QWidget {
    Q_OBJECT
public:
    // The views side by side, `spacing` apart, `inset` from every edge of the capsule.
    PillView(const QList<QWidget*>& views, int spacing, int inset, QWidget* parent = nullptr);

    QHBoxLayout* row() const { return m_row; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* m_row;
};

} // namespace borealith::ui
