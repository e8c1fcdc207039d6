#pragma once

// Small pieces the inspector panes are built from: the caption over a group (small monospaced
// capitals in the secondary colour) and the hairline divider between groups.

#include <QLabel>
#include <QWidget>

namespace borealith::shell {

class InspectorCaption : public QLabel {
    Q_OBJECT
public:
    explicit InspectorCaption(const QString& title, QWidget* parent = nullptr);
};

class InspectorDivider : public QWidget {
    Q_OBJECT
public:
    explicit InspectorDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label in the inspector's secondary colour.
void setSecondaryText(QLabel* label);

} // namespace borealith::shell
