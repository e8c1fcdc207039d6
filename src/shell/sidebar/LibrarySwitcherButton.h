#pragma once

// The button in the sidebar's bottom band that opens the library menu above itself: a books
// symbol, its title ("我的图库") and an up-down chevron on a faint rounded fill. A press opens
// the menu at once; an accessibility or keyboard press opens it right after.
//
//   auto* switcher = new LibrarySwitcherButton(AppL10n::string("我的图库", lang));
//   switcher->setMenuProvider([this] { return makeLibraryMenu(); });

#include <QAbstractButton>

#include <functional>
#include <memory>

class QMenu;

namespace borealith::shell {

class LibrarySwitcherButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit LibrarySwitcherButton(const QString& title, QWidget* parent = nullptr);

    void setMenuProvider(std::function<std::unique_ptr<QMenu>()> provider) { m_menuProvider = std::move(provider); }
    // Opens the provider's menu above the button; null without a provider.
    QMenu* popUpMenu();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<std::unique_ptr<QMenu>()> m_menuProvider;
};

} // namespace borealith::shell
