#pragma once

// The solid, high-contrast button of prominent actions (export, apply, the empty library's add
// button): ink fill with a corner radius of 8, its label in 13-pixel semibold on it, 14 pixels
// of padding on each side (none at full width), dimmed while pressed, quiet when disabled.
//
//   auto* add = new InkButton(AppL10n::string("添加目录", lang), /*fullWidth*/ false, /*minHeight*/ 32);
//   connect(add, &QAbstractButton::clicked, this, &EmptyState::add);
//
// The title is the accessible name. Main thread only.

#include "ui/controls/HoverButton.h"

namespace borealith::ui {

class InkButton : public HoverButton {
    Q_OBJECT
public:
    InkButton(const QString& title, bool fullWidth, int minHeight, QWidget* parent = nullptr);

    bool isFullWidth() const { return m_fullWidth; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The font its label is drawn with (ui/warmup/FontWarmUp.h).
    static QList<QFont> fonts();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_fullWidth;
    int m_minHeight;
};

} // namespace borealith::ui
