#pragma once

// A single capsule button in the switcher's ink style, whose selected state its owner sets: the
// ink capsule and bold light text while selected, plain secondary text otherwise. Chip rows (the
// framing workspace's template categories) are built from it. Main thread only.
//
//   auto* chip = new ModeSegmentButton(AppL10n::string("胶片", lang), "template-group-film");
//   chip->setSelectedSegment(group == film);

#include <QPushButton>

namespace borealith::browser {

class ModeSegmentButton : public QPushButton {
    Q_OBJECT
public:
    ModeSegmentButton(const QString& title, const QString& identifier, QWidget* parent = nullptr);

    bool isSelectedSegment() const { return m_isSelectedSegment; }
    // Redraws at once; the button reads as checked while selected.
    void setSelectedSegment(bool selected);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isSelectedSegment = false;
};

} // namespace borealith::browser
