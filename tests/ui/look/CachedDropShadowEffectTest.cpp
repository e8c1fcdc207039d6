#include "ui/look/CachedDropShadowEffect.h"

#include "ui/look/Appearance.h"
#include "ui/controls/ChromeButton.h"
#include "ui/controls/PillView.h"

#include "ui/UiEvents.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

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
        if (auto* cached = qobject_cast<CachedDropShadowEffect*>(effect))
            cached->attachTo(pill);
        else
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

// Two pills of the chrome side by side in a shown window: one with the shadow the app gives
// it, one with Qt's own.
struct ShownPills {
    struct Pill {
        QLabel* label = new QLabel(QStringLiteral("12 photos"));
        ChromeButton* button = new ChromeButton(QStringLiteral("star"), QStringLiteral("Favourite"),
                                                QStringLiteral("favourite"), 28, 14);
        PillView* view;
        QRect area;

        Pill(QWidget* window, QPoint at)
            : view(new PillView({label, button}, 2, 4, window)),
              area(at - QPoint(30, 30), QSize(200, 100))
        {
            // Neither pill takes the window's first focus, which would ring one button only.
            button->setFocusPolicy(Qt::NoFocus);
            view->setGeometry(QRect(at, view->sizeHint()));
        }
    };

    QWidget window;
    Pill own{&window, QPoint(40, 40)};
    Pill qts{&window, QPoint(280, 40)};

    ShownPills()
    {
        window.resize(520, 140);
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::white));
        const auto* effect = ownEffect();
        auto* qtsEffect = new QGraphicsDropShadowEffect;
        qtsEffect->setColor(effect->color());
        qtsEffect->setBlurRadius(effect->blurRadius());
        qtsEffect->setOffset(effect->offset());
        qts.view->setGraphicsEffect(qtsEffect);
        show();
    }

    void show()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    const CachedDropShadowEffect* ownEffect() const
    {
        return qobject_cast<const CachedDropShadowEffect*>(own.view->graphicsEffect());
    }

    // The window's pixels around each pill.
    std::pair<QImage, QImage> paint()
    {
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        window.render(&image);
        return {image.copy(own.area), image.copy(qts.area)};
    }
};

struct PillChange {
    const char* name;
    std::function<void(ShownPills&, ShownPills::Pill&)> apply;
    // Whether the pill is painted again for its shadow, and whether that shows.
    bool paintsPill;
    bool showsChange;
};

// A shown pill is painted for its shadow once per change of anything in it, whether the change
// comes from an event or from code, and always looks as under Qt's own shadow.
TEST(CachedDropShadowEffect, PaintsAShownPillAgainOnlyWhenItChanges)
{
    using Pill = ShownPills::Pill;
    const PillChange changes[] = {
        {"the window beneath repaints", [](ShownPills& w, Pill&) { w.window.update(); }, false, false},
        {"a button set to what it shows already",
         [](ShownPills&, Pill& p) {
             p.button->setSymbol(QStringLiteral("star"));
             p.button->setGlyphTint(std::nullopt);
             p.button->setActive(false);
             p.button->setCornerStyle(p.button->cornerStyle());
         },
         false, false},
        {"a label's text set from code", [](ShownPills&, Pill& p) { p.label->setText(QStringLiteral("13 photos")); },
         true, true},
        {"the pointer enters a button", [](ShownPills&, Pill& p) { testing::hover(*p.button, true); }, true, true},
        {"the pointer leaves it", [](ShownPills&, Pill& p) { testing::hover(*p.button, false); }, true, true},
        {"a button turned on from code", [](ShownPills&, Pill& p) { p.button->setActive(true); }, true, true},
        {"a repaint the pill asks for", [](ShownPills&, Pill& p) { p.view->update(); }, true, false},
        // Painted as soon as it is shown again, before the repaints that showing asks for.
        {"a button turned off while the window is hidden",
         [](ShownPills& w, Pill& p) {
             w.window.hide();
             p.button->setActive(false);
             w.window.show();
         },
         true, true},
        {"the window turns dark", [](ShownPills& w, Pill&) { w.window.setPalette(paletteFor(Appearance::dark)); },
         true, true},
        {"the pill moves", [](ShownPills&, Pill& p) { p.view->move(p.view->pos() + QPoint(9, 4)); }, true, true},
    };
    ShownPills pills;
    auto [before, qtsBefore] = pills.paint();
    EXPECT_EQ(before, qtsBefore);
    for (const PillChange& change : changes) {
        SCOPED_TRACE(change.name);
        const int paints = pills.ownEffect()->sourcePaints();
        change.apply(pills, pills.own);
        change.apply(pills, pills.qts);
        const auto [image, qts] = pills.paint();
        EXPECT_TRUE(image == qts);
        EXPECT_TRUE(pills.paint().first == image);
        if (change.paintsPill)
            EXPECT_GT(pills.ownEffect()->sourcePaints(), paints);
        else
            EXPECT_EQ(pills.ownEffect()->sourcePaints(), paints);
        EXPECT_EQ(image != before, change.showsChange);
        before = image;
    }
}

// A pill whose pane moves by whole pixels (a pane sliding in) is not painted again for its
// shadow: its pixels and its shadow move with it, as under Qt's own shadow.
TEST(CachedDropShadowEffect, MovesWithItsPaneWithoutBeingPaintedAgain)
{
    QWidget window;
    window.resize(520, 160);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    const auto place = [&](int x) {
        auto* pane = new QWidget(&window);
        pane->setGeometry(x, 20, 240, 120);
        auto* pill = new PillView({new QLabel(QStringLiteral("12 photos"))}, 2, 4, pane);
        pill->setGeometry(QRect(QPoint(40, 40), pill->sizeHint()));
        return std::pair{pane, pill};
    };
    const auto [ownPane, ownPill] = place(0);
    const auto [qtsPane, qtsPill] = place(260);
    const auto* own = qobject_cast<const CachedDropShadowEffect*>(ownPill->graphicsEffect());
    ASSERT_NE(own, nullptr);
    auto* qts = new QGraphicsDropShadowEffect;
    qts->setColor(own->color());
    qts->setBlurRadius(own->blurRadius());
    qts->setOffset(own->offset());
    qtsPill->setGraphicsEffect(qts);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto paint = [&] {
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        window.render(&image);
        return std::pair{image.copy(0, 0, 260, 160), image.copy(260, 0, 260, 160)};
    };
    const auto [first, qtsFirst] = paint();
    EXPECT_TRUE(first == qtsFirst);
    const int paints = own->sourcePaints();
    for (const QPoint step : {QPoint(7, 0), QPoint(-3, 5), QPoint(12, -2)}) {
        ownPane->move(ownPane->pos() + step);
        qtsPane->move(qtsPane->pos() + step);
        const auto [image, expected] = paint();
        EXPECT_TRUE(image == expected) << step.x() << "," << step.y();
        EXPECT_FALSE(image == first);
    }
    EXPECT_EQ(own->sourcePaints(), paints);
}

// Nothing is marked for repainting in a hidden window, and a widget placed by hand is not laid out
// again when its window is shown: what changed in it meanwhile shows all the same.
TEST(CachedDropShadowEffect, ShowsWhatChangedWhileItsWindowWasHidden)
{
    QWidget window;
    window.resize(480, 120);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    const auto floating = [&](QGraphicsEffect* effect, int x) {
        auto* pill = new QWidget(&window);
        pill->setGeometry(x, 40, 160, 36);
        auto* label = new QLabel(QStringLiteral("12 photos"), pill);
        label->setGeometry(10, 8, 140, 20);
        if (auto* cached = qobject_cast<CachedDropShadowEffect*>(effect))
            cached->attachTo(pill);
        else
            pill->setGraphicsEffect(effect);
        return label;
    };
    QLabel* own = floating(shadow<CachedDropShadowEffect>(), 20);
    QLabel* qts = floating(shadow<QGraphicsDropShadowEffect>(), 260);
    const auto paint = [&] {
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        window.render(&image);
        return std::pair{image.copy(0, 0, 240, 120), image.copy(240, 0, 240, 120)};
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage shown = paint().first;

    window.hide();
    for (QLabel* label : {own, qts}) label->setText(QStringLiteral("13 photos"));
    window.show();
    const auto [image, expected] = paint();
    EXPECT_NE(image, shown);
    EXPECT_TRUE(image == expected);
}

} // namespace
} // namespace borealith::ui
