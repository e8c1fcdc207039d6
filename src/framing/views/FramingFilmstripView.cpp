#include "framing/views/FramingFilmstripView.h"

#include "framing/views/FramingFilmstripAccessibility.h"
#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "platform/tasks/Detach.h"
#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/FollowAppearance.h"
#include "ui/controls/KeptTextLabel.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

namespace borealith::framing {

namespace {
constexpr int kHeight = 46;
constexpr int kLeading = 20;
constexpr int kTrailing = 20;
constexpr int kLabelGap = 14;

QCoro::Task<void> loadThumbnailInto(QPointer<FramingFilmstripView> strip, FramingFilmstripView::ThumbnailLoader loader,
                                    photo::PhotoAsset photo, std::function<void(std::optional<QImage>)> apply)
{
    std::optional<QImage> image = co_await loader(std::move(photo), FramingFilmstripView::kThumbnailPixels, {});
    if (!strip) co_return;
    apply(std::move(image));
}
} // namespace

FramingFilmstripView::FramingFilmstripView(QWidget* parent) : QWidget(parent), m_statusLabel(new ui::KeptTextLabel(this))
{
    installFilmstripAccessibility();
    setObjectName(QStringLiteral("framing-filmstrip"));
    setLanguage(l10n::AppLanguage::simplifiedChinese);
    setFixedHeight(kHeight);
    setFocusPolicy(Qt::StrongFocus);
    m_statusLabel->setObjectName(QStringLiteral("framing-filmstrip-status"));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    m_statusLabel->setFont(font);
    ui::tintText(m_statusLabel, ui::Colors::secondaryLabel);
}

QString FramingFilmstripView::statusText() const
{
    return m_statusLabel->text();
}

std::pair<int, int> FramingFilmstripView::visibleRange(int count, int current, int capacity)
{
    if (count <= 0 || capacity <= 0) return {0, 0};
    const int n = std::min(capacity, count);
    int start = current - n / 2;
    start = std::min(start, count - n);
    start = std::max(start, 0);
    return {start, start + n};
}

int FramingFilmstripView::thumbWidth(const std::optional<photo::PhotoAsset>& photo)
{
    constexpr int kDefault = 45;
    if (!photo || photo->metadata.pixelWidth <= 0 || photo->metadata.pixelHeight <= 0) return kDefault;
    const double ratio = double(photo->metadata.pixelWidth) / double(photo->metadata.pixelHeight);
    if (!std::isfinite(ratio)) return kDefault;
    return int(std::lround(std::clamp(ratio, 0.6, 1.8) * kThumbHeight));
}

QRectF FramingFilmstripView::thumbArea() const
{
    const double labelLeft = width() - kTrailing - m_statusLabel->sizeHint().width();
    return QRectF(kLeading, 0, std::max(0.0, labelLeft - kLabelGap - kLeading), height());
}

void FramingFilmstripView::setLanguage(l10n::AppLanguage language)
{
    m_language = language;
    setAccessibleName(l10n::AppL10n::string(QStringLiteral("同组照片"), language));
}

void FramingFilmstripView::updateFilmstrip(const QList<QUuid>& photoIDs, int currentIndex, const QString& status)
{
    m_statusLabel->setText(status);
    m_statusLabel->adjustSize();
    m_statusLabel->move(width() - kTrailing - m_statusLabel->width(), (height() - m_statusLabel->height()) / 2);
    if (photoIDs == m_photoIDs) {
        if (currentIndex == m_currentIndex) return;
        m_currentIndex = currentIndex;
        layoutThumbnails();
        announceCurrent();
        return;
    }
    m_photoIDs = photoIDs;
    const QSet<QUuid> kept(photoIDs.begin(), photoIDs.end());
    for (auto it = m_images.begin(); it != m_images.end();) {
        if (kept.contains(it.key()))
            ++it;
        else {
            m_imageOrder.removeOne(it.key());
            it = m_images.erase(it);
        }
    }
    m_currentIndex = currentIndex;
    layoutThumbnails();
    announceCurrent();
}

void FramingFilmstripView::select(int index)
{
    if (index < 0 || index >= m_photoIDs.size() || index == m_currentIndex || !m_onSelect) return;
    m_onSelect(index);
}

std::optional<photo::PhotoAsset> FramingFilmstripView::photoAt(int index) const
{
    if (index < 0 || index >= m_photoIDs.size() || !m_photoProvider) return std::nullopt;
    return m_photoProvider(m_photoIDs.at(index));
}

QRect FramingFilmstripView::thumbScreenRect(int index) const
{
    const auto found = m_thumbFrames.find(index);
    if (found == m_thumbFrames.end()) return {};
    const QRectF local = found->second.translated(thumbArea().topLeft());
    return QRect(mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
}

void FramingFilmstripView::announceCurrent()
{
    if (!QAccessible::isActive()) return;
    // The list's children are the placed thumbnails in their order.
    const auto found = m_thumbFrames.find(m_currentIndex);
    if (found == m_thumbFrames.end()) return;
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    if (!hasFocus()) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(int(std::distance(m_thumbFrames.begin(), found)));
    QAccessible::updateAccessibility(&focus);
}

void FramingFilmstripView::layoutThumbnails()
{
    ++m_layoutPasses;
    m_thumbFrames.clear();
    const QRectF area = thumbArea();
    const double w = area.width();
    if (!(w > 0) || m_currentIndex < 0 || m_currentIndex >= m_photoIDs.size()) {
        update();
        return;
    }
    const int capacity = std::max(1, int((w + kGap) / kSlotWidth));
    const auto [start, end] = visibleRange(int(m_photoIDs.size()), m_currentIndex, capacity);
    double x = 0;
    const double limit = w + 0.5;
    const double y = (area.height() - kThumbHeight) / 2;
    for (int i = start; i < end; ++i) {
        const QUuid& id = m_photoIDs.at(i);
        const auto photo = m_photoProvider ? m_photoProvider(id) : std::nullopt;
        const int tw = thumbWidth(photo);
        if (x + tw > limit) continue; // a narrower later one may still fit
        m_thumbFrames[i] = QRectF(x, y, tw, kThumbHeight);
        if (!m_images.contains(id)) loadThumbnail(id);
        x += tw + kGap;
    }
    update();
}

void FramingFilmstripView::loadThumbnail(const QUuid& id)
{
    if (m_loading.contains(id) || !m_loader || !m_photoProvider) return;
    const auto photo = m_photoProvider(id);
    if (!photo) return;
    m_loading.insert(id);
    QPointer<FramingFilmstripView> self(this);
    platform::detach(loadThumbnailInto(self, m_loader, *photo, [self, id](std::optional<QImage> image) {
        self->m_loading.remove(id);
        // A failed load leaves the placeholder; the next layout pass tries again.
        if (!image || image->isNull() || !self->m_photoIDs.contains(id)) return;
        self->storeImage(id, std::move(*image));
        self->layoutThumbnails();
    }));
}

void FramingFilmstripView::storeImage(const QUuid& id, QImage image)
{
    if (!m_images.contains(id)) m_imageOrder.append(id);
    m_images.insert(id, std::move(image));
    while (m_images.size() > kCacheLimit) {
        const QUuid oldest = m_imageOrder.first() == id ? m_imageOrder.at(1) : m_imageOrder.first();
        m_imageOrder.removeOne(oldest);
        m_images.remove(oldest);
    }
}

std::optional<int> FramingFilmstripView::thumbIndex(QPointF point) const
{
    for (const auto& [index, frame] : m_thumbFrames)
        if (frame.adjusted(-2, -6, 2, 6).contains(point)) return index;
    return std::nullopt;
}

void FramingFilmstripView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_statusLabel->move(width() - kTrailing - m_statusLabel->width(), (height() - m_statusLabel->height()) / 2);
    layoutThumbnails();
}

void FramingFilmstripView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void FramingFilmstripView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF point = event->position() - thumbArea().topLeft();
    const auto index = thumbIndex(point);
    if (index && *index != m_currentIndex && m_onSelect) m_onSelect(*index);
}

void FramingFilmstripView::keyPressEvent(QKeyEvent* event)
{
    const int last = int(m_photoIDs.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Left: return select(m_currentIndex - 1);
    case Qt::Key_Right: return select(m_currentIndex + 1);
    case Qt::Key_Home: return select(0);
    case Qt::Key_End: return select(last);
    default: break;
    }
    if (m_onUnhandledKey && m_onUnhandledKey(event)) return;
    QWidget::keyPressEvent(event);
}

void FramingFilmstripView::keyReleaseEvent(QKeyEvent* event)
{
    if (m_onUnhandledKeyUp) m_onUnhandledKeyUp(event);
    QWidget::keyReleaseEvent(event);
}

void FramingFilmstripView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(); // the current thumbnail's ring shows the focus
    announceCurrent();
}

void FramingFilmstripView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void FramingFilmstripView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ui::Colors::barBackground.resolvedFor(this));
    painter.fillRect(QRectF(0, 0, width(), 1), ui::Colors::hairline.resolvedFor(this));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF origin = thumbArea().topLeft();
    for (const auto& [index, local] : m_thumbFrames) {
        const QRectF frame = local.translated(origin);
        QPainterPath clip;
        clip.addRoundedRect(frame, 2, 2);
        painter.save();
        painter.setClipPath(clip);
        painter.setOpacity(index == m_currentIndex ? 1.0 : 0.55);
        const QImage image = m_images.value(m_photoIDs.at(index));
        if (image.isNull())
            painter.fillRect(frame, ui::Colors::placeholder.resolvedFor(this));
        else {
            // Aspect fill: the image's middle, cut to the cell's shape.
            const double scale = std::max(frame.width() / image.width(), frame.height() / image.height());
            const QSizeF cut(frame.width() / scale, frame.height() / scale);
            const QRectF sourceRect((image.width() - cut.width()) / 2, (image.height() - cut.height()) / 2, cut.width(),
                                    cut.height());
            painter.drawImage(frame, image, sourceRect);
        }
        painter.restore();
        if (index == m_currentIndex && hasFocus()) {
            ui::FocusRing::paint(painter, *this, frame.adjusted(-3.5, -3.5, 3.5, 3.5), 4);
        } else if (index == m_currentIndex) {
            painter.setPen(QPen(ui::Colors::selectionStroke.resolvedFor(this), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(frame.adjusted(-2.5, -2.5, 2.5, 2.5), 3, 3);
        }
    }
}

} // namespace borealith::framing
