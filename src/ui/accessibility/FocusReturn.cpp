#include "ui/accessibility/FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <vector>

namespace borealith::ui::FocusReturn {

namespace {

// Where the keyboard was when a dialog or popup opened: the window, and the focused widget
// followed by its containers up to the window (the opener's, when nothing had the focus).
struct Origin {
    QPointer<QWidget> window;
    std::vector<QPointer<QWidget>> chain;
    QPointer<QWidget> focused; // the widget that had the focus, which may hold it for the first of the chain
};

bool opensOver(const QWidget* widget)
{
    return widget->isWindow() && (qobject_cast<const QDialog*>(widget) || widget->windowType() == Qt::Popup);
}

bool usable(const QWidget* widget, const QWidget* window)
{
    return widget && widget->isVisible() && widget->isEnabled() && widget->window() == window;
}

bool takesFocus(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// `container` itself when it takes the focus, else its first control in the focus chain.
QWidget* firstFocusable(QWidget* container)
{
    if (takesFocus(container)) return container;
    for (QWidget* next = container->nextInFocusChain(); next && next != container; next = next->nextInFocusChain())
        if (container->isAncestorOf(next) && takesFocus(next) && next->isVisible() && next->isEnabled()) return next;
    return nullptr;
}

// A control that lost the keyboard because it was disabled, and the control Qt handed it to.
struct Lent {
    QPointer<QWidget> owner;
    QPointer<QWidget> holder;
};

// The focused widget, or the disabled control it holds the keyboard for.
QWidget* ownerOf(QWidget* focus, const std::vector<Lent>& lent)
{
    for (const Lent& loan : lent)
        if (loan.owner && loan.holder == focus && loan.owner->isVisible() && loan.owner->window() == focus->window())
            return loan.owner;
    return focus;
}

Origin originOf(QWidget* opened, const std::vector<Lent>& lent)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == opened) focus = nullptr;
    // A popup that took the keyboard as it opened leaves the window's focus where it was: that
    // one counts when it only holds the keyboard for a disabled control.
    if (QWidget* below = !focus && opened->parentWidget() ? opened->parentWidget()->window()->focusWidget() : nullptr;
        below && ownerOf(below, lent) != below)
        focus = below;
    QWidget* const focused = focus;
    if (focus) focus = ownerOf(focus, lent);
    QWidget* start = focus ? focus : opened->parentWidget();
    Origin origin;
    origin.window = start ? start->window() : QApplication::activeWindow();
    if (!origin.window || origin.window == opened) return {};
    for (QWidget* widget = start; widget && widget != origin.window; widget = widget->parentWidget())
        origin.chain.emplace_back(widget);
    origin.focused = focused;
    return origin;
}

void giveBack(const Origin& origin)
{
    QWidget* window = origin.window;
    if (!window || !window->isVisible()) return;
    // Another dialog or popup is up (a menu item opened a dialog, a submenu closed into its
    // menu): the focus goes back when that one closes.
    const QWidget* popup = QApplication::activePopupWidget();
    const QWidget* modal = QApplication::activeModalWidget();
    if ((popup && popup != window) || (modal && modal != window)) return;
    if (!window->isActiveWindow()) window->activateWindow();

    QWidget* current = window->focusWidget();
    const bool currentUsable = usable(current, window);
    QWidget* first = origin.chain.empty() ? nullptr : origin.chain.front().data();
    QWidget* target = nullptr;
    if (usable(first, window)) {
        // A focus the closing action moved elsewhere on purpose stays there; one that only held
        // the keyboard for the first goes back to it.
        if (!currentUsable || current == first || current == origin.focused)
            target = takesFocus(first) ? first : firstFocusable(first);
    } else if (!currentUsable) {
        for (const QPointer<QWidget>& container : origin.chain)
            if (usable(container, window) && (target = firstFocusable(container))) break;
    }
    if (target && !target->hasFocus()) target->setFocus(Qt::PopupFocusReason);
}

class Filter : public QObject {
public:
    using QObject::QObject;

    QWidget* keyboardOwner(QWidget* window) const
    {
        QWidget* focus = window ? window->focusWidget() : nullptr;
        return focus ? ownerOf(focus, m_lent) : nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::FocusOut || type == QEvent::EnabledChange) {
            if (watched->isWidgetType()) followDisabling(static_cast<QWidget*>(watched), type);
            return false;
        }
        // A window's spontaneous show and hide come from the window system (mapped, minimised)
        // after the widget's own; only the widget's own open and close it.
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!opensOver(widget)) return false;
        if (type == QEvent::Show) {
            if (!m_open.contains(widget))
                connect(widget, &QObject::destroyed, this, [this, widget] { m_open.erase(widget); });
            m_open[widget] = originOf(widget, m_lent);
        } else if (auto it = m_open.find(widget); it != m_open.end()) {
            // After the dialog's or menu's own action, which runs once it is hidden.
            QTimer::singleShot(0, this, [origin = it->second] { giveBack(origin); });
            it->second = {};
        }
        return false;
    }

private:
    // A control disabled while its work runs (the export button during an export) hands the
    // keyboard to the next control; enabled again, it takes it back unless it moved on meanwhile.
    void followDisabling(QWidget* widget, QEvent::Type type)
    {
        std::erase_if(m_lent, [](const Lent& lent) { return !lent.owner; });
        if (type == QEvent::FocusOut) {
            if (widget->isEnabled() || !widget->isVisible()) return;
            std::erase_if(m_lent, [widget](const Lent& lent) { return lent.owner->window() == widget->window(); });
            m_lent.push_back({widget, widget->window()->focusWidget()});
            return;
        }
        if (!widget->isEnabled()) return;
        const auto it =
            std::find_if(m_lent.begin(), m_lent.end(), [widget](const Lent& lent) { return lent.owner == widget; });
        if (it == m_lent.end()) return;
        const Lent lent = *it;
        m_lent.erase(it);
        QWidget* window = widget->window();
        if (widget->isVisible() && window->focusWidget() == lent.holder.data() && !QApplication::activePopupWidget() &&
            (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == window))
            widget->setFocus(Qt::OtherFocusReason);
    }

    std::map<const QObject*, Origin> m_open;
    std::vector<Lent> m_lent;
};

QPointer<Filter>& installed()
{
    static QPointer<Filter> filter;
    return filter;
}

} // namespace

void install()
{
    QPointer<Filter>& filter = installed();
    if (filter || !qApp) return;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

QWidget* keyboardOwner(QWidget* window)
{
    const QPointer<Filter>& filter = installed();
    if (filter) return filter->keyboardOwner(window);
    return window ? window->focusWidget() : nullptr;
}

} // namespace borealith::ui::FocusReturn
