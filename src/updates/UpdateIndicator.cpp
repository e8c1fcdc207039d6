/*
 * Draws an update phase as one small round button and words its tooltip. The phase decides the
 * glyph, and with it whether the ring is an arc of known length or a fixed one kept turning by a
 * looping animation. Glyph, arc length and rotation are plain state that paintEvent reads, so a
 * change to them is followed by update() to request a repaint.
 */
#include "updates/UpdateIndicator.h"

#include "l10n/AppL10n.h"
#include "ui/look/Colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace borealith::updates {

namespace {

constexpr int kSide = 28;
constexpr double kCircle = 17;
constexpr double kLineWidth = 2.4;
// Shares are parts of the full circle: 0.28 is an arc of about 101 degrees.
constexpr double kSpinnerShare = 0.28;
// Keeps an arc visible when a download has barely begun: 0.02 of the circle is 7.2 degrees.
constexpr double kMinimumShare = 0.02;
constexpr int kSpinMilliseconds = 900;

} // namespace

UpdateIndicator::UpdateIndicator(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("sidebar-update"));
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onClick) onClick();
    });
    m_spin = new QVariantAnimation(this);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(kSpinMilliseconds);
    // -1 repeats the turn until stop() is called.
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_rotation = value.toDouble();
        update();
    });
    hide();
}

bool UpdateIndicator::isSpinning() const
{
    return m_spin->state() == QAbstractAnimation::Running;
}

QString UpdateIndicator::percentSuffix(double fraction)
{
    // NaN and infinity have no integer value to convert to, so they give no suffix. A fraction of
    // 0.456 becomes 45.6 and rounds to 46.
    if (!std::isfinite(fraction)) return {};
    return QStringLiteral(" %1%").arg(qint64(std::round(fraction * 100)));
}

void UpdateIndicator::showSymbol(Glyph glyph)
{
    m_glyph = glyph;
    m_spin->stop();
    update();
}

void UpdateIndicator::showProgress(std::optional<double> fraction)
{
    if (fraction) {
        m_spin->stop();
        m_glyph = Glyph::ring;
        // A fraction of 0 is raised to 0.02 and one above 1 stops at a full circle; 0.5 is later
        // drawn as -2880, half of the circle's 5760 units.
        m_strokeEnd = std::clamp(*fraction, kMinimumShare, 1.0);
    } else {
        m_glyph = Glyph::spinner;
        m_strokeEnd = kSpinnerShare;
        // A running spinner keeps turning rather than starting over.
        if (!isSpinning()) m_spin->start();
    }
    update();
}

void UpdateIndicator::apply(const UpdatePhase& phase, l10n::AppLanguage language)
{
    using Kind = UpdatePhase::Kind;
    // These two phases return here, which is why their cases in the switch below do nothing.
    if (phase.kind == Kind::idle || phase.kind == Kind::checking) {
        hide();
        return;
    }
    show();
    QString text;
    switch (phase.kind) {
    case Kind::available:
        showSymbol(Glyph::arrow);
        text = l10n::AppL10n::format(QStringLiteral("有新版本 %@，点击更新"), language, phase.version);
        break;
    case Kind::downloading:
        // Without a fraction this draws the spinner, and the text below goes without a percentage.
        showProgress(phase.fraction);
        text = l10n::AppL10n::format(QStringLiteral("正在下载 %@…"), language, phase.version);
        if (phase.fraction) text += percentSuffix(*phase.fraction);
        break;
    case Kind::readyToInstall:
        showSymbol(Glyph::check);
        text = l10n::AppL10n::format(QStringLiteral("%@ 已下载，点击安装"), language, phase.version);
        break;
    case Kind::installing:
        showProgress(std::nullopt);
        text = l10n::AppL10n::format(QStringLiteral("正在安装 %@…"), language, phase.version);
        break;
    case Kind::idle:
    case Kind::checking: break;
    }
    setToolTip(text);
    setAccessibleName(text);
}

void UpdateIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Going through QRectF gives the true middle, (14, 14) for a 28-pixel square; the integer
    // QRect centre would be (13, 13).
    const QPointF centre = QRectF(rect()).center();
    const QColor colour = ui::Colors::accent.resolvedFor(this);

    if (m_glyph == Glyph::arrow || m_glyph == Glyph::check) {
        // A filled disc with the arrow or the check mark cut out of it in the background.
        const double radius = 8;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(centre, radius, radius);
        QPen mark(palette().color(QPalette::Window), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(mark);
        painter.setBrush(Qt::NoBrush);
        QPainterPath path;
        if (m_glyph == Glyph::arrow) {
            // Offsets run from the centre with y growing downwards: first the shaft, then the head
            // as two strokes meeting at the bottom.
            path.moveTo(centre + QPointF(0, -4.2));
            path.lineTo(centre + QPointF(0, 4));
            path.moveTo(centre + QPointF(-3.6, 0.6));
            path.lineTo(centre + QPointF(0, 4.2));
            path.lineTo(centre + QPointF(3.6, 0.6));
        } else {
            path.moveTo(centre + QPointF(-3.8, 0.2));
            path.lineTo(centre + QPointF(-1.1, 3));
            path.lineTo(centre + QPointF(4, -2.8));
        }
        painter.drawPath(path);
        return;
    }

    // The pen straddles this box, so a 17-pixel circle with a 2.4 stroke spans 19.4 and leaves 4.3
    // free on each side.
    const QRectF box(centre.x() - kCircle / 2, centre.y() - kCircle / 2, kCircle, kCircle);
    QColor track = colour;
    track.setAlphaF(0.22f);
    painter.setPen(QPen(track, kLineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(box);

    painter.setPen(QPen(colour, kLineWidth, Qt::SolidLine, Qt::RoundCap));
    if (m_glyph == Glyph::spinner) {
        // A painter rotates about its origin, so the origin moves to the centre for the turn and
        // back afterwards; otherwise the arc would swing around the widget's corner.
        painter.translate(centre);
        painter.rotate(m_rotation);
        painter.translate(-centre);
    }
    // From the top, clockwise: Qt counts angles anticlockwise in sixteenths of a degree.
    painter.drawArc(box, 90 * 16, -int(std::lround(m_strokeEnd * 360 * 16)));
}

} // namespace borealith::updates
