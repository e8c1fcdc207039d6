#include "ui/CachedDropShadowEffect.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

namespace borealith::ui {
namespace {

// A translucent capsule floating on a plain ground, as the library's pills float over the grid.
struct Floating {
    QWidget ground;
    QWidget* pill = new QWidget(&ground);
    QLabel* label = new QLabel(QStringLiteral("12 photos"), pill);

    explicit Floating(QGraphicsEffect* effect)
    {
        ground.resize(240, 120);
        ground.setAutoFillBackground(true);
        ground.setPalette(QPalette(Qt::white));
        pill->setGeometry(40, 40, 160, 36);
        pill->setAutoFillBackground(true);
        pill->setPalette(QPalette(QColor(250, 250, 250)));
        (new QHBoxLayout(pill))->addWidget(label);
        pill->setGraphicsEffect(effect);
    }

    QImage paint()
    {
        QImage image(ground.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        ground.render(&image);
        return image;
    }
};

template <class Effect>
Effect* shadow()
{
    auto* effect = new Effect;
    effect->setColor(QColor(0, 0, 0, 36));
    effect->setBlurRadius(20);
    effect->setOffset(0, 3);
    return effect;
}

// The shadow looks exactly as Qt's own, and is blurred again only when the widget's pixels change.
TEST(CachedDropShadowEffect, DrawsQtsShadowAndBlursOncePerLook)
{
    Floating qtShadow(shadow<QGraphicsDropShadowEffect>());
    auto* cached = shadow<CachedDropShadowEffect>();
    Floating cachedShadow(cached);

    const QImage expected = qtShadow.paint();
    EXPECT_EQ(cachedShadow.paint(), expected);
    EXPECT_EQ(cachedShadow.paint(), expected);
    EXPECT_EQ(cached->blurCount(), 1);

    cachedShadow.label->setText(QStringLiteral("13 photos"));
    qtShadow.label->setText(QStringLiteral("13 photos"));
    EXPECT_EQ(cachedShadow.paint(), qtShadow.paint());
    EXPECT_EQ(cached->blurCount(), 2);
}

} // namespace
} // namespace borealith::ui
