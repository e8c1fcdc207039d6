/*
 * Turns closures into QAction items, gathers them into a menu that owns them, and pops that menu
 * up beside a widget. Choosing an item emits `triggered`, which leads to `run` and so to the
 * closure.
 */
#include "ui/commands/MenuItem.h"

#include "ui/look/SymbolIcons.h"

#include <QApplication>
#include <QMenu>
#include <QPalette>

namespace borealith::ui {

MenuItem::MenuItem(const QString& title, Handler handler, bool checked, bool enabled)
    : QAction(title),
      m_handler(std::move(handler))
{
    // Only an item made checked becomes checkable, so choosing an unchecked one toggles no mark.
    if (checked) {
        setCheckable(true);
        setChecked(true);
    }
    setEnabled(enabled);
    connect(this, &QAction::triggered, this, &MenuItem::run);
}

MenuItem* MenuItem::separator()
{
    auto* item = new MenuItem(QString(), {});
    item->setSeparator(true);
    return item;
}

MenuItem* MenuItem::withIdentifier(const QString& identifier)
{
    setObjectName(identifier);
    return this;
}

MenuItem* MenuItem::withSymbol(const QString& symbol)
{
    setIcon(SymbolIcons::icon(symbol, 13, QApplication::palette().color(QPalette::Text)));
    return this;
}

void MenuItem::run()
{
    if (m_handler) m_handler();
}

std::unique_ptr<QMenu> makeMenu(const std::vector<MenuItem*>& items, QWidget* parent)
{
    auto menu = std::make_unique<QMenu>(parent);
    for (MenuItem* item : items) {
        // QMenu::addAction takes no ownership; the parent set here makes the items die with the
        // menu.
        item->setParent(menu.get());
        menu->addAction(item);
    }
    return menu;
}

QMenu* popUpMenuBeside(QWidget* anchor, std::unique_ptr<QMenu> menu, bool above)
{
    constexpr int kGap = 4;
    // With a null anchor the menu is destroyed on return, since the parameter still owns it.
    if (!menu || !anchor) return nullptr;
    QMenu* shown = menu.release();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    // The one-argument setParent would clear the popup window flags and embed the menu in the
    // anchor.
    if (!shown->parent()) shown->setParent(anchor, shown->windowFlags());
    const int y = above ? -shown->sizeHint().height() - kGap : anchor->height() + kGap;
    shown->popup(anchor->mapToGlobal(QPoint(0, y)));
    return shown;
}

} // namespace borealith::ui
