/*
 * Shows the settings pages as a column of rows above a version footer and keeps track of the
 * selected one. A click on a row and an arrow key take the same path: setSelection first, then the
 * onSelect callback. setSelection does not call onSelect, so code that sets the page from outside
 * gets no echo. The sidebar holds the keyboard focus for its rows, and the selected row paints the
 * focus ring. Rows and footer have no text until retranslate is called.
 */
#include "settings/SettingsSidebar.h"

#include "l10n/AppL10n.h"
#include "settings/form/ToneLabel.h"
#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"
#include "ui/look/SymbolIcons.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace borealith::settings {

namespace {

constexpr int kWidth = 208;
constexpr int kRowHeight = 28;
constexpr int kRowInset = 10;

// One page's row: its symbol in a 20-point tile and its title; the selected row is filled with
// ink and its text drawn on ink.
class SidebarRow : public QAbstractButton {
public:
    SidebarRow(SettingsDestination destination, QWidget* parent) : QAbstractButton(parent), m_destination(destination)
    {
        setCheckable(true);
        // Rows share one parent, so checking one unchecks the others; setSelection relies on this
        // and does not clear the old row.
        setAutoExclusive(true);
        // Keeps keyboard focus out of the rows, so arrow keys reach the sidebar's keyPressEvent
        // and not the button's own key handling.
        setFocusPolicy(Qt::NoFocus);
        setFixedHeight(kRowHeight);
        setObjectName(QStringLiteral("settings-") + rawValue(destination));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The fill is inset from the row: in a sidebar 208 wide and a row 28 high, the area is 188
        // by 26.
        const QRectF area = QRectF(rect()).adjusted(kRowInset, 1, -kRowInset, -1);
        // Selection wins over hover, so the selected row looks the same with the pointer on it.
        const bool selected = isChecked();
        if (selected) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ui::Colors::ink.resolvedFor(this));
            painter.drawRoundedRect(area, 6, 6);
        } else if (underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ui::Colors::hoverFill.resolvedFor(this));
            painter.drawRoundedRect(area, 6, 6);
        }
        const QColor text = selected ? ui::Colors::onInk.resolvedFor(this) : ui::Colors::label.resolvedFor(this);
        const QColor symbol =
            selected ? ui::Colors::onInk.resolvedFor(this) : ui::Colors::secondaryLabel.resolvedFor(this);
        // The tile starts 6 points into the area and is 20 wide, ending at 26; the title starts at
        // 34, which leaves a gap of 8.
        const QRectF tile(area.left() + 6, area.center().y() - 10, 20, 20);
        const QPixmap icon = ui::SymbolIcons::pixmap(systemImage(m_destination), 13, symbol, devicePixelRatioF());
        // The pixmap's size is in device pixels. Dividing by its ratio gives the logical size
        // needed for centring: 26 pixels at ratio 2 are 13 points.
        const QSizeF iconSize = QSizeF(icon.size()) / icon.devicePixelRatio();
        painter.drawPixmap(QPointF(tile.center().x() - iconSize.width() / 2, tile.center().y() - iconSize.height() / 2),
                           icon);
        // The fills above may have left the painter without a pen, and text is drawn with the pen,
        // so it has to be set here.
        painter.setPen(text);
        painter.setFont(ui::Fonts::system(13, selected ? QFont::DemiBold : QFont::Normal));
        painter.drawText(area.adjusted(34, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, this->text());
        // The sidebar takes the keyboard for its rows: the selected one shows it.
        if (selected && parentWidget()->hasFocus()) ui::FocusRing::paint(painter, *this, area, 6);
    }
    // paintEvent reads underMouse(), so the row must be repainted when the pointer enters, and
    // again when it leaves.
    void enterEvent(QEnterEvent* event) override
    {
        QAbstractButton::enterEvent(event);
        update();
    }
    void leaveEvent(QEvent* event) override
    {
        QAbstractButton::leaveEvent(event);
        update();
    }

private:
    SettingsDestination m_destination;
};

} // namespace

SettingsSidebar::SettingsSidebar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("settings-sidebar"));
    setFixedWidth(kWidth);
    // Accepts focus by Tab as well as by click, so the arrow keys can be used without the mouse.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(2);
    bool firstGroup = true;
    for (const auto& group : sidebarGroups()) {
        if (!firstGroup) layout->addSpacing(12);
        firstGroup = false;
        for (const SettingsDestination destination : group) {
            auto* row = new SidebarRow(destination, this);
            // `clicked` comes from a click and not from setChecked, so calling setSelection here
            // does not fire it again. Clicking the row already selected still reaches onSelect,
            // unlike an arrow key that cannot move.
            connect(row, &QAbstractButton::clicked, this, [this, destination] {
                setSelection(destination);
                if (onSelect) onSelect(destination);
            });
            m_rows[destination] = row;
            layout->addWidget(row);
        }
    }
    layout->addStretch(1);
    m_footer = new ToneLabel(QString(), ToneLabel::Tone::tertiary, 11);
    m_footer->setObjectName(QStringLiteral("settings-version-footer"));
    m_footer->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(m_footer);
    // Has to follow the loop, since setSelection looks the row up in m_rows. onSelect is not
    // called for this first selection.
    setSelection(SettingsDestination::general);
}

// The page must have a row: at() throws for one that sidebarGroups() does not list.
void SettingsSidebar::setSelection(SettingsDestination destination)
{
    m_selection = destination;
    m_rows.at(destination)->setChecked(true);
}

// Can be called again whenever the language changes: the titles are looked up from their keys each
// time, not from the text shown before.
void SettingsSidebar::retranslate(l10n::AppLanguage language, const QString& version)
{
    setAccessibleName(l10n::AppL10n::string(QStringLiteral("设置"), language)); // it takes the arrow keys
    for (auto& [destination, row] : m_rows) {
        row->setText(l10n::AppL10n::string(title(destination), language));
        row->setAccessibleName(row->text());
        row->update();
    }
    m_footer->setText(QStringLiteral("Borealith · ") + version);
}

void SettingsSidebar::keyPressEvent(QKeyEvent* event)
{
    const int offset = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    // Keys other than Up and Down go to the base class, which ignores them so that they can travel
    // on to the parent widget.
    if (offset == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Held at the ends: the key is handled even when the selection stays.
    const SettingsDestination moved = movedSelection(m_selection, offset);
    if (moved != m_selection) {
        setSelection(moved);
        if (onSelect) onSelect(moved);
    }
    event->accept();
}

// The focus ring is painted by the selected row, not by the sidebar, so that row has to be
// repainted when focus arrives or leaves.
void SettingsSidebar::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_rows.at(m_selection)->update();
}

void SettingsSidebar::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_rows.at(m_selection)->update();
}

void SettingsSidebar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(ui::Colors::separator.resolvedFor(this));
    // Draws the separator in the last pixel column, x = 207 at the fixed width of 208, inside the
    // widget's own area.
    painter.drawLine(width() - 1, 0, width() - 1, height());
}

} // namespace borealith::settings
