#pragma once

// The application's style: Fusion, with its scroll bars painted in bands (UnsplitPainting.h), as
// a scroll bar's tall groove, lines and handle are blends the raster engine would otherwise hand
// to the thread pool on every frame of a scroll.
//
//   QApplication::setStyle(new ui::UnsplitScrollBarStyle(QStyleFactory::create("Fusion")));

#include <QProxyStyle>

namespace borealith::ui {

class UnsplitScrollBarStyle : public QProxyStyle {
public:
    // Takes ownership of `base`.
    explicit UnsplitScrollBarStyle(QStyle* base);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

} // namespace borealith::ui
