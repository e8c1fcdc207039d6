/*
 * Paints a fixed-height button and opens the provider's menu along two paths. A left press calls
 * popUpMenu directly and never reaches the base class, so it emits no clicked. A keyboard or
 * accessibility press does emit clicked, and the menu then opens from a zero timer.
 */
#include "shell/sidebar/LibrarySwitcherButton.h"

#include "ui/look/Colors.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"
#include "ui/commands/MenuItem.h"
#include "ui/look/SymbolIcons.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

namespace borealith::shell {

LibrarySwitcherButton::LibrarySwitcherButton(const QString& title, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    setFixedHeight(33);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Tab reaches the button, but a mouse click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // The timer lets the click finish before the menu opens; if the button is destroyed in
        // between, nothing runs.
        QTimer::singleShot(0, this, [self = QPointer(this)] {
            if (self) self->popUpMenu();
        });
    });
}

QSize LibrarySwitcherButton::sizeHint() const
{
    return {160, 33};
}

QMenu* LibrarySwitcherButton::popUpMenu()
{
    if (!m_menuProvider) return nullptr;
    // The provider is asked at each opening, so the menu can follow current data. Ownership moves
    // into the call, and the caller gets a plain pointer.
    return ui::popUpMenuBeside(this, m_menuProvider(), /*above*/ true);
}

void LibrarySwitcherButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QAbstractButton::mousePressEvent(event);
    popUpMenu(); // at once, without tracking a click
    event->accept();
}

void LibrarySwitcherButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(shape, ui::Colors::hoverFill.resolvedFor(this));
    ui::FocusRing::paintIfFocused(painter, *this, QRectF(rect()), 8);
    const double dpr = devicePixelRatioF();
    const QPixmap books = ui::SymbolIcons::pixmap(QStringLiteral("books.vertical"), 13,
                                                  ui::Colors::secondaryLabel.resolvedFor(this), dpr);
    // The layout uses logical sizes: at a ratio of 2, a pixmap 32 pixels wide counts as 16, so the
    // title starts at 10 + 16 + 8 = 34.
    const QSizeF booksSize = books.deviceIndependentSize();
    painter.drawPixmap(QPointF(10, (height() - booksSize.height()) / 2), books);
    const QPixmap chevron = ui::SymbolIcons::pixmap(QStringLiteral("chevron.up.chevron.down"), 10,
                                                    ui::Colors::faintLabel.resolvedFor(this), dpr);
    const QSizeF chevronSize = chevron.deviceIndependentSize();
    painter.drawPixmap(QPointF(width() - 10 - chevronSize.width(), (height() - chevronSize.height()) / 2), chevron);

    painter.setFont(ui::Fonts::system(13, QFont::Medium));
    painter.setPen(ui::Colors::label.resolvedFor(this));
    const QRect label(qRound(10 + booksSize.width() + 8), 0, width(), height());
    painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, text());
}

} // namespace borealith::shell
