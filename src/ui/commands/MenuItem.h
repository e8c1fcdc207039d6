#pragma once

// Menu items that run a closure, and the menus built from them. Menus of the window chrome are
// built anew each time they open, so every item carries the state it was made with: its check
// mark and its enabled flag are never recomputed behind the caller's back.
//
//   return makeMenu({
//       new MenuItem(AppL10n::string("全部照片", lang), [this] { select(all); }, isAll),
//       MenuItem::separator(),
//       new MenuItem(AppL10n::string("移除目录", lang), [this, id] { remove(id); }),
//   });
//
// The menu takes ownership of its items. Main thread only.

#include <QAction>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QWidget;

namespace borealith::ui {

class MenuItem : public QAction {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    // A checked item shows a check mark; the handler runs when the item is chosen.
    MenuItem(const QString& title, Handler handler, bool checked = false, bool enabled = true);
    // A separator line.
    static MenuItem* separator();

    // Sets the item's identifier (its object name, the kebab-case id tests and scripts find it by).
    MenuItem* withIdentifier(const QString& identifier);
    // Sets a symbol beside the title, drawn in the menu's text colour.
    MenuItem* withSymbol(const QString& symbol);

    void run();

private:
    Handler m_handler;
};

// A new menu of `items`, in their order. A parent keeps the menu's palette and fonts.
std::unique_ptr<QMenu> makeMenu(const std::vector<MenuItem*>& items, QWidget* parent = nullptr);

// Shows `menu` at the left edge of `anchor`, its top 4 pixels below the anchor (or its bottom 4
// pixels above it), deleted when it closes. Returns the menu shown, or null for no menu.
QMenu* popUpMenuBeside(QWidget* anchor, std::unique_ptr<QMenu> menu, bool above);

} // namespace borealith::ui
