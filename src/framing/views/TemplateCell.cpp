/*
 * Draws one template as a picture with its name below and turns mouse, context menu and
 * accessibility input into two callbacks: one picks the item, the other toggles the favourite.
 * Input does not change the selected or favourite flag here; the owner answers through the
 * setters, which store the state and request a repaint. paintEvent then reads those flags with the
 * images and the fade progress. A picture can arrive in two steps, a dimmed placeholder and then a
 * preview that fades in over it.
 */
#include "framing/views/TemplateCell.h"

#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/FollowAppearance.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/look/Motion.h"
#include "ui/look/SymbolIcons.h"
#include "ui/look/UnsplitPainting.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <mutex>
#include <utility>

namespace borealith::framing {

namespace {
constexpr double kPlaceholderOpacity = 0.45;
constexpr int kFadeMilliseconds = 140;
// Larger than the drawn disc, which spans 7 to 27 on both axes, so a near miss still counts as the
// star.
const QRectF kStarHitArea(0, 0, 32, 32);

// The wording depends on the current state and doubles as the accessibility action's identifier,
// so actionNames and doAction must both build it here.
QString favoriteActionTitle(bool favorite, l10n::AppLanguage language)
{
    return favorite ? l10n::AppL10n::string(QStringLiteral("移出常用"), language)
                    : l10n::AppL10n::string(QStringLiteral("加入常用"), language);
}

// The cell as assistive technology sees it: a button named by its label whose press picks the
// item, reading "已选择" as its value while selected; a favouritable cell also offers the
// favourite toggle as an action.
class CellAccessible final : public QAccessibleWidget {
public:
    explicit CellAccessible(TemplateCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return cell()->isSelected() ? l10n::AppL10n::string(QStringLiteral("已选择"), cell()->language())
                                        : QString();
        // The name comes from the base class, which reads the accessible name that updateLabel
        // sets.
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = cell()->isSelected();
        s.focusable = true;
        s.focused = cell()->hasKeyboard();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names{pressAction()};
        if (cell()->isFavouritable()) names << favoriteActionTitle(cell()->isFavorite(), cell()->language());
        return names;
    }

    void doAction(const QString& name) override
    {
        // Actions are matched by their title at this moment: once the favourite flag has flipped,
        // the title offered before it no longer matches and does nothing.
        if (name == pressAction())
            cell()->press();
        else if (cell()->isFavouritable() && name == favoriteActionTitle(cell()->isFavorite(), cell()->language()))
            cell()->toggleFavorite();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because the constructor accepts nothing but a TemplateCell.
    TemplateCell* cell() const { return static_cast<TemplateCell*>(widget()); }
};

QAccessibleInterface* cellFactory(const QString& className, QObject* object)
{
    // Qt passes the meta-object's class name, namespace included, so renaming or moving the class
    // means changing this string. Returning null lets Qt go on looking for another interface.
    if (className != QLatin1String("borealith::framing::TemplateCell")) return nullptr;
    auto* cell = qobject_cast<TemplateCell*>(object);
    return cell ? new CellAccessible(cell) : nullptr;
}

// The image drawn fitted into `frame`, its aspect ratio kept.
QRectF fitted(QSizeF image, QRectF frame)
{
    // A square image in the default 118 by 83 frame becomes 83 by 83 and, centred, starts at x =
    // 62 - 41.5 = 20.5.
    QRectF rect(QPointF(), image.scaled(frame.size(), Qt::KeepAspectRatio));
    rect.moveCenter(frame.center());
    return rect;
}
} // namespace

TemplateCell::TemplateCell(TemplateItem item, l10n::AppLanguage language, QWidget* parent)
    : QWidget(parent),
      m_item(std::move(item)),
      m_language(language),
      m_label(new ui::KeptTextLabel(this))
{
    // The factory serves the whole process, so the first cell installs it for all later ones.
    static std::once_flag accessibility;
    std::call_once(accessibility, [] { QAccessible::installFactory(cellFactory); });
    setObjectName(QStringLiteral("template-") + m_item.id());
    setFixedSize(m_width, kHeight);
    setCursor(Qt::PointingHandCursor);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font = m_label->font();
    font.setPixelSize(12);
    m_label->setFont(font);
    // The label fills the bottom of the cell, 92 + 18 = 110 = kHeight, and starts below the ring,
    // which ends at y = 89.
    m_label->setGeometry(0, 92, m_width, 18);
    // Lets clicks and hovering on the name reach the cell itself.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (const auto* family = m_item.asFamily()) {
        const QString subtitle = family->subtitle;
        // A subtitle that repeats the title, raw or translated, would add nothing to the label and
        // gets no tooltip.
        if (!subtitle.isEmpty() && subtitle != family->title && subtitle != displayName()) setToolTip(subtitle);
    }
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    connect(&m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_fadeProgress = value.toDouble();
        update();
    });
    // Qt emits finished when the animation reaches its end, not on stop(), so restarting a fade
    // does not run this and drop the image just set to fade out.
    connect(&m_fade, &QVariantAnimation::finished, this, [this] {
        m_previousImage = QImage();
        m_fadeProgress = 1;
        update();
    });
    m_labelText = displayName();
    updateLabel();
    // Called for its side effects, since the flag is already false: it gives the label its first
    // weight and colour. An early return for an unchanged value in setSelected would lose them.
    setSelected(false);
}

QString TemplateCell::displayName() const
{
    if (const auto* recipe = m_item.asRecipe()) return recipe->name;
    return l10n::AppL10n::string(m_item.title(), m_language);
}

QString TemplateCell::titleWithVariant(const QString& title, const QString& variantTitle) const
{
    // `title` must already be translated, as displayName() returns it; the variant's title is
    // translated here.
    return title + QStringLiteral(" · ") + l10n::AppL10n::string(variantTitle, m_language);
}

void TemplateCell::setVariantTitle(const std::optional<QString>& variantTitle)
{
    // Items other than families ignore variants. For a family, an empty optional brings back the
    // plain name.
    if (!m_item.asFamily()) return;
    m_labelText = variantTitle ? titleWithVariant(displayName(), *variantTitle) : displayName();
    updateLabel();
}

QString TemplateCell::labelText() const
{
    return m_labelText;
}

void TemplateCell::updateLabel()
{
    // The cut depends on text, width and font, so each change to one of them must be followed by
    // this call. Assistive technology still gets the full text.
    m_label->setText(m_label->fontMetrics().elidedText(m_labelText, Qt::ElideRight, m_width));
    setAccessibleName(m_labelText);
}

void TemplateCell::setCellWidth(int width)
{
    if (width == m_width) return;
    m_width = width;
    setFixedWidth(width);
    m_label->setGeometry(0, 92, width, 18);
    updateLabel();
}

void TemplateCell::setSelected(bool selected)
{
    m_isSelected = selected;
    QFont font = m_label->font();
    font.setWeight(selected ? QFont::DemiBold : QFont::Normal);
    m_label->setFont(font);
    ui::tintText(m_label, selected ? ui::Colors::label : ui::Colors::secondaryLabel);
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    // The heavier weight widens the text, so the ellipsis has to be worked out again with the new
    // font.
    updateLabel();
    update();
}

void TemplateCell::setFavorite(bool favorite)
{
    m_isFavorite = favorite;
    update();
}

bool TemplateCell::showsStar() const
{
    // Painting, the click test and the tooltip all ask this, so a hidden star cannot be clicked.
    return isFavouritable() && (m_isFavorite || m_isHovering);
}

QString TemplateCell::starSymbol() const
{
    return m_isFavorite ? QStringLiteral("star.fill") : QStringLiteral("star");
}

void TemplateCell::setPreview(const QImage& image)
{
    if (image.isNull()) return;
    // Read before the members below are overwritten. A preview that replaces another preview, even
    // one still fading in, appears at once.
    const bool fades = (m_image.isNull() || m_showsPlaceholder) && !ui::Motion::reduceMotion();
    // Null when the cell was empty, in which case the new image fades in alone. The branch without
    // a fade must clear it here, as the finished handler will not run.
    m_previousImage = fades ? m_image : QImage();
    m_showsPlaceholder = false;
    m_image = image;
    m_fade.stop();
    if (fades) {
        m_fadeProgress = 0;
        m_fade.setDuration(kFadeMilliseconds);
        m_fade.start();
    } else {
        m_fadeProgress = 1;
    }
    update();
}

void TemplateCell::setPlaceholder(const QImage& image)
{
    // Fills an empty cell only, so a late placeholder cannot cover a finished preview.
    if (!m_image.isNull() || image.isNull()) return;
    m_image = image;
    m_showsPlaceholder = true;
    update();
}

void TemplateCell::press()
{
    if (m_onClick) m_onClick();
}

void TemplateCell::toggleFavorite()
{
    // m_isFavorite stays as it is until the owner calls setFavorite.
    if (m_onToggleFavorite) m_onToggleFavorite();
}

void TemplateCell::setHasKeyboard(bool has, bool drawn)
{
    if (std::exchange(m_drawsFocus, has && drawn) != m_drawsFocus) update();
    // A change of `drawn` alone affects the ring and is not announced to screen readers.
    if (has == m_hasKeyboard) return;
    m_hasKeyboard = has;
    if (!QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.focused = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    // Losing the keyboard sends the state change alone; the focus event belongs to the cell that
    // gains it.
    if (has) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void TemplateCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = imageRect();
    QPainterPath clip;
    clip.addRoundedRect(frame, 4, 4);
    ui::paintInBands(painter, frame, [&] {
        // The saved state keeps the rounded clip and the opacity from reaching the ring and the
        // star drawn later.
        painter.save();
        painter.setClipPath(clip, Qt::IntersectClip);
        if (m_image.isNull() || m_showsPlaceholder) painter.fillRect(frame, QColor(128, 128, 128, 38));
        const double opacity = m_showsPlaceholder ? kPlaceholderOpacity : 1.0;
        if (!m_previousImage.isNull()) {
            // Starts at the placeholder's resting opacity so the fade begins without a jump.
            // Halfway through, the old image is at 0.45 * 0.5 = 0.225 and the new one at 0.5.
            painter.setOpacity(kPlaceholderOpacity * (1 - m_fadeProgress));
            painter.drawImage(fitted(m_previousImage.size(), frame), m_previousImage);
        }
        if (!m_image.isNull()) {
            painter.setOpacity(opacity * m_fadeProgress);
            painter.drawImage(fitted(m_image.size(), frame), m_image);
        }
        painter.restore();
    });
    // The focus ring replaces the selection ring while both apply.
    if (m_drawsFocus) {
        ui::FocusRing::paint(painter, *this, ringRect(), 6);
    } else if (m_isSelected) {
        painter.setPen(QPen(ui::Colors::selectionStroke.resolvedFor(this), 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the 2-pixel pen, so the stroke's outer edge lies on ringRect and is not
        // cut off at the cell's border.
        painter.drawRoundedRect(ringRect().adjusted(1, 1, -1, -1), 6, 6);
    }
    if (showsStar()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 140));
        painter.drawEllipse(QRectF(7, 7, 20, 20));
        const QPixmap star = ui::SymbolIcons::pixmap(starSymbol(), 10, Qt::white, devicePixelRatioF());
        // Pixmap sizes are in device pixels: 20 pixels at ratio 2 is 10 units, drawn from 12 to 22
        // around the disc's centre at 17.
        const QSizeF size = QSizeF(star.size()) / star.devicePixelRatio();
        painter.drawPixmap(QPointF(17 - size.width() / 2, 17 - size.height() / 2), star);
    }
}

void TemplateCell::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_isHovering = true;
    setToolTip(toolTip());
    update();
}

void TemplateCell::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_isHovering = false;
    update();
}

void TemplateCell::mousePressEvent(QMouseEvent* event)
{
    // Keeps the press from passing on to the parent. Nothing happens until the release, so sliding
    // off the cell first cancels the click.
    event->accept();
}

void TemplateCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
    // Tested before press(), so a click on the star does not also pick the item. With no star
    // shown, the corner picks like the rest of the cell.
    if (showsStar() && kStarHitArea.contains(event->position())) {
        toggleFavorite();
        return;
    }
    press();
}

void TemplateCell::contextMenuEvent(QContextMenuEvent* event)
{
    if (!isFavouritable()) return;
    QMenu menu(this);
    menu.addAction(favoriteActionTitle(m_isFavorite, m_language), this, &TemplateCell::toggleFavorite);
    menu.exec(event->globalPos());
}

bool TemplateCell::event(QEvent* event)
{
    // The star's tooltip over its corner, the family's subtitle elsewhere.
    if (event->type() == QEvent::ToolTip && showsStar()) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (kStarHitArea.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), favoriteActionTitle(m_isFavorite, m_language), this);
            // Stops here so that QWidget does not show the cell's own tooltip instead.
            return true;
        }
    }
    return QWidget::event(event);
}

} // namespace borealith::framing
