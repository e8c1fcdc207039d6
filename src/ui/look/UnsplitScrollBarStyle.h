#pragma once

// The application's style: Fusion, with its scroll bars painted in bands (UnsplitPainting.h), as
// a scroll bar's tall groove, lines and handle are blends the raster engine would otherwise hand
// to the thread pool on every frame of a scroll. The last few scroll bars' finished pixels are
// kept: a scroll moves the handle by a pixel every few frames at most, and a frame that leaves
// the bar as it was copies it back instead of drawing it again.
//
//   QApplication::setStyle(new ui::UnsplitScrollBarStyle(QStyleFactory::create("Fusion")));

#include <QProxyStyle>

#include <deque>
#include <memory>

namespace borealith::ui {

class UnsplitScrollBarStyle : public QProxyStyle {
public:
    // Takes ownership of `base`.
    explicit UnsplitScrollBarStyle(QStyle* base);
    ~UnsplitScrollBarStyle() override;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // How many times a scroll bar has been drawn rather than copied from the kept ones (tests).
    int scrollBarDraws() const { return m_draws; }

private:
    struct Kept;

    // Holds everything a scroll bar's pixels depend on; the kept bars, most recently used first.
    mutable std::deque<std::unique_ptr<Kept>> m_kept;
    mutable int m_draws = 0;
};

} // namespace borealith::ui
