#pragma once

// The capsule text button of the framing chrome and the library footer: prominent (filled with
// ink, the chrome's strongest tone) or plain (a faint tint that deepens under the pointer).
// Always 28 high; its natural width is the title in 13-pixel semibold plus 28.
//
//   auto* done = new ActionButton(AppL10n::string("完成", lang), "library-done", footer);
//   done->setProminent(false);
//   connect(done, &QAbstractButton::clicked, this, &Footer::finish);
//
// The title is the accessible name. Main thread only.

#include "ui/controls/HoverButton.h"

namespace borealith::ui {

class ActionButton : public HoverButton {
    Q_OBJECT
public:
    ActionButton(const QString& title, const QString& identifier, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QString title() const { return text(); }
    void setProminent(bool prominent);
    bool isProminent() const { return m_isProminent; }

    // The fill drawn now (with its pressed and disabled alpha), and the title colour.
    QColor fillColor() const;
    QColor titleColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The fonts its title is measured and drawn with (ui/warmup/FontWarmUp.h).
    static QList<QFont> fonts();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isProminent = true;
};

} // namespace borealith::ui
