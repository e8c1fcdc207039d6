#pragma once

// The square symbol button of the window chrome (sidebar, headers, footers): no bezel, a faint
// fill while the pointer is over it, a stronger one while it is active (toggled on), and
// optionally a menu that opens below (or above) it instead of a click.
//
//   auto* info = new ChromeButton("info.circle", AppL10n::string("显示检查器", lang),
//                                 "library-info", 28, 14, header);
//   info->setActiveSymbol("info.circle.fill");
//   info->setOnClick([this] { model->toggleInspector(); });
//   info->setActive(model->isInspectorVisible());
//
//   auto* add = new ChromeButton("plus", AppL10n::string("添加菜单", lang), "sidebar-add-menu", 28, 14);
//   add->setMenuProvider([this] { return makeAddMenu(); });   // a press opens it; no click
//
// The tooltip is also the accessible name; the identifier is the object name. Callers use sides
// of 22 to 36 and symbol sizes of 13 to 15. Main thread only.

#include "ui/look/DynamicColor.h"

#include "ui/controls/HoverButton.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace borealith::ui {

class ChromeButton : public HoverButton {
    Q_OBJECT
public:
    enum class CornerStyle { rounded, circle };
    using MenuProvider = std::function<std::unique_ptr<QMenu>()>;

    ChromeButton(const QString& symbol, const QString& tooltip, const QString& identifier, int side, double pointSize,
                 QWidget* parent = nullptr);

    // The tooltip and accessible name, which name the button in the interface language.
    void setTitle(const QString& title);
    // Runs on a click (or an accessibility press) when the button has no menu.
    void setOnClick(std::function<void()> onClick) { m_onClick = std::move(onClick); }
    // When set, pressing the button opens the menu it returns; the button never clicks then.
    void setMenuProvider(MenuProvider provider) { m_menuProvider = std::move(provider); }
    void setOpensMenuAbove(bool above) { m_opensMenuAbove = above; }
    void setCornerStyle(CornerStyle style);
    // The symbol's colour; the label colour when unset.
    void setGlyphTint(std::optional<DynamicColor> tint);
    // Replaces the symbol shown while not active.
    void setSymbol(const QString& symbol);
    // The symbol shown while active; takes effect at the next change of the active state.
    void setActiveSymbol(std::optional<QString> symbol) { m_activeSymbol = std::move(symbol); }

    // Fills the button as active; swaps to the active symbol only when the state changes.
    void setActive(bool active);
    bool isActive() const { return m_isActive; }
    CornerStyle cornerStyle() const { return m_cornerStyle; }
    QString currentSymbol() const { return m_currentSymbol; }
    int side() const { return m_side; }
    // The background drawn now: active, hover or none (transparent).
    QColor backgroundFill() const;
    // The corner radius drawn now: 7, or half the height for a circle.
    double cornerRadius() const;

    // Opens the provider's menu beside the button, 4 points below it (or above it); the menu is
    // deleted when it closes. Returns it, or null without a provider.
    QMenu* openMenu();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void handleClick();

    std::function<void()> m_onClick;
    MenuProvider m_menuProvider;
    bool m_opensMenuAbove = false;
    CornerStyle m_cornerStyle = CornerStyle::rounded;
    bool m_isActive = false;
    std::optional<DynamicColor> m_glyphTint;
    std::optional<QString> m_activeSymbol;
    QString m_baseSymbol;
    QString m_currentSymbol;
    double m_pointSize;
    int m_side;
};

} // namespace borealith::ui
