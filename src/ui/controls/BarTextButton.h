#pragma once

// The borderless text button of the framing canvas bar, with an optional keyboard hint after
// its title ("200%  Z"). It can also be a press-and-hold control: with a hold handler it reports
// the press and the release instead of clicking (hold to compare).
//
//   auto* zoom = new BarTextButton("200%", QStringLiteral("Z"), "canvas-zoom", bar);
//   zoom->setOnClick([this] { stage->setZoom(2); });
//
//   auto* compare = new BarTextButton(AppL10n::string("对比", lang), QStringLiteral("\\"), "canvas-compare", bar);
//   compare->setOnHold([this](bool pressed) { stage->setComparing(pressed); });
//
// A hold ends at the release wherever the pointer is, and also when the button is hidden or its
// window loses focus, so a held state can never stick. 26 high; its natural width is the label
// plus 22. The title is the accessible name. Main thread only.

#include "ui/controls/HoverButton.h"

#include <functional>
#include <optional>

namespace borealith::ui {

class BarTextButton : public HoverButton {
    Q_OBJECT
public:
    BarTextButton(const QString& title, std::optional<QString> shortcut, const QString& identifier,
                  QWidget* parent = nullptr);

    void setOnClick(std::function<void()> onClick) { m_onClick = std::move(onClick); }
    // The label, its accessible name and its tooltip (with the shortcut hint).
    void setTitle(const QString& title);
    // Makes the button a press-and-hold control: called with true at the press, false at the end.
    void setOnHold(std::function<void(bool)> onHold) { m_onHold = std::move(onHold); }

    void setActive(bool active);
    bool isActive() const { return m_isActive; }
    bool isHolding() const { return m_isHolding; }
    const std::optional<QString>& shortcut() const { return m_shortcut; }

    // The fonts its title and hint are drawn with (ui/warmup/FontWarmUp.h).
    static QList<QFont> fonts();

    // The width of the label as drawn: the title, and two spaces and the hint when there is one.
    double labelWidth() const;
    // The background drawn now: none at rest.
    QColor backgroundFill() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void endHold();

    std::function<void()> m_onClick;
    std::function<void(bool)> m_onHold;
    bool m_isActive = false;
    bool m_isHolding = false;
    std::optional<QString> m_shortcut;
};

} // namespace borealith::ui
