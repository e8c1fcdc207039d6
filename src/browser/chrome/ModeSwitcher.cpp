/*
 * Lays exclusive radio segments side by side over a track that the parent widget paints, and
 * reports the user's choices through onSelect. The checked segment is the only record of the
 * selected mode. A click reports through the clicked signal, while a check made without a click
 * reports through onCheckedWithoutClick. setSelectedMode takes that second path too, so it raises
 * m_isShowingMode to keep the owner's own update from coming back as a choice.
 */
#include "browser/chrome/ModeSwitcher.h"

#include "l10n/AppL10n.h"
#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"
#include "ui/accessibility/AccessibleRole.h"
#include "ui/look/UnsplitPainting.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>

#include <functional>

namespace borealith::browser {

namespace {

constexpr double kCapsuleInset = 3;

QString segmentTitle(LibraryDisplayMode mode, l10n::AppLanguage language)
{
    switch (mode) {
    case LibraryDisplayMode::grid: return l10n::AppL10n::string(QStringLiteral("网格"), language);
    case LibraryDisplayMode::canvas: return l10n::AppL10n::string(QStringLiteral("画布"), language);
    case LibraryDisplayMode::infinity: return l10n::AppL10n::string(QStringLiteral("无限"), language);
    }
    // Reached only by a value outside the enumerators; the title is then empty.
    return {};
}

// The track's ends are half circles of up to 36 device pixels: thin bands keep each blend of
// their edges on this thread.
constexpr int kCapsuleBandRows = 8;

} // namespace

// One segment: an exclusive radio button whose label the switcher's ink style draws; the track
// and capsule behind it are the switcher's.
class ModeSegment final : public QRadioButton {
public:
    ModeSegment(const QString& title, QWidget* parent) : QRadioButton(title, parent)
    {
        // Tab reaches the segment, but a mouse click selects it without taking the keyboard focus
        // from where it was.
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
    }

    // Runs when the segment is checked by anything but a click: an assistive "toggle" checks the
    // radio button without clicking it, and is a choice all the same.
    std::function<void()> onCheckedWithoutClick;

protected:
    void checkStateSet() override
    {
        QRadioButton::checkStateSet();
        // Qt calls this from setChecked but not while a click changes the state, so a click is not
        // reported twice. Unchecking through setChecked arrives here as well, hence the isChecked
        // test.
        if (isChecked() && onCheckedWithoutClick) onCheckedWithoutClick();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const bool selected = isChecked();
        painter.setFont(ui::Fonts::system(13, selected ? QFont::DemiBold : QFont::Normal));
        const ui::DynamicColor& colour =
            selected ? ui::Colors::onInk : (isEnabled() ? ui::Colors::label : ui::Colors::faintLabel);
        painter.setPen(colour.resolvedFor(this));
        painter.drawText(rect(), Qt::AlignCenter, text());
        // Around the capsule a chosen segment shows.
        const QRectF capsule = QRectF(rect()).adjusted(1, 1, -1, -1);
        ui::FocusRing::paintIfFocused(painter, *this, capsule, capsule.height() / 2);
    }
    // QRadioButton by itself accepts presses only around its indicator and label; here the whole
    // segment is the target.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

ModeSwitcher::ModeSwitcher(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("library-mode-picker"));
    ui::readAs(this, QAccessible::Grouping);
    setFixedSize(sizeHint());
    // A QButtonGroup is exclusive by default: checking one segment unchecks the previous one, and
    // the user cannot uncheck the last.
    auto* group = new QButtonGroup(this);
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        const LibraryDisplayMode mode = allLibraryDisplayModes[i];
        auto* segment = new ModeSegment(QString(), this);
        segment->setObjectName(QStringLiteral("mode-segment-") + rawValue(mode));
        // `height` is the class constant, which hides QWidget::height(). The segments start at x =
        // 0, 86 and 172 and fill the fixed width of 258.
        segment->setGeometry(int(i) * segmentWidth, 0, segmentWidth, height);
        group->addButton(segment);
        // The capsule belongs to this widget's painting, so a change in a segment has to repaint
        // the parent too.
        connect(segment, &QAbstractButton::toggled, this, [this] { update(); });
        connect(segment, &QAbstractButton::clicked, this, [this, mode] {
            if (onSelect) onSelect(mode);
        });
        segment->onCheckedWithoutClick = [this, mode] {
            if (!m_isShowingMode && onSelect) onSelect(mode);
        };
        m_segments[i] = segment;
    }
    // Both calls go through m_segments, so they must follow the loop that fills it.
    setSelectedMode(allLibraryDisplayModes[0]);
    setLanguage(l10n::AppLanguage::simplifiedChinese);
}

void ModeSwitcher::setLanguage(l10n::AppLanguage language)
{
    setAccessibleName(l10n::AppL10n::string(QStringLiteral("显示模式"), language));
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        const QString title = segmentTitle(allLibraryDisplayModes[i], language);
        m_segments[i]->setText(title);
        m_segments[i]->setAccessibleName(title);
    }
}

void ModeSwitcher::setSelectedMode(LibraryDisplayMode mode)
{
    QAbstractButton* wanted = segment(mode);
    if (wanted->isChecked()) return;
    // The flag must be up during setChecked, because the segment's callback runs inside that call.
    m_isShowingMode = true;
    wanted->setChecked(true);
    m_isShowingMode = false;
}

std::optional<LibraryDisplayMode> ModeSwitcher::selectedMode() const
{
    for (std::size_t i = 0; i < m_segments.size(); ++i)
        if (m_segments[i]->isChecked()) return allLibraryDisplayModes[i];
    return std::nullopt;
}

QAbstractButton* ModeSwitcher::segment(LibraryDisplayMode mode) const
{
    // Indexes by the enumerator's value, while the loops pair m_segments[i] with
    // allLibraryDisplayModes[i]. The two agree only while each mode's value equals its position in
    // that list.
    return m_segments[std::size_t(mode)];
}

void ModeSwitcher::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = rect();
    ui::fillCapsule(painter, track, ui::Colors::activeFill.resolvedFor(this), kCapsuleBandRows);
    // A parent paints before its children, so the labels land on top of the capsule. With the
    // inset of 3 an 86 by 36 segment gets a capsule of 80 by 30.
    for (ModeSegment* segment : m_segments) {
        if (!segment->isChecked()) continue;
        const QRectF capsule =
            QRectF(segment->geometry()).adjusted(kCapsuleInset, kCapsuleInset, -kCapsuleInset, -kCapsuleInset);
        ui::fillCapsule(painter, capsule, ui::Colors::ink.resolvedFor(this), kCapsuleBandRows);
    }
}

void ModeSwitcher::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) update();
}

} // namespace borealith::browser
