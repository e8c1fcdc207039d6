#include "ui/look/AppearanceBinding.h"

#include "ui/look/DesktopSettings.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace borealith::ui {

namespace {

// Qt hands a palette change down to every child except those styled by a style sheet (a field
// with its own chrome, everything inside a scroll area given a transparent sheet): they keep the
// palette they had, and their texts the other look's colours. Each takes the new palette here,
// parents first, as Qt's own application-wide change would give it, and hands it down to its
// children as usual.
void passPaletteIntoStyledWidgets(QWidget* root)
{
    // A view may rebuild its children when its palette changes: hold the list by guarded pointers.
    const QList<QWidget*> found = root->findChildren<QWidget*>();
    const std::vector<QPointer<QWidget>> widgets(found.begin(), found.end());
    for (const QPointer<QWidget>& widget : widgets) {
        if (!widget || !widget->testAttribute(Qt::WA_StyleSheet) || widget->isWindow()) continue;
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(widget, &change);
    }
}

} // namespace

AppearanceBinding::AppearanceBinding(QWidget* window, Scope scope) : QObject(window), m_window(window), m_scope(scope)
{
    connect(&DesktopSettings::shared(), &DesktopSettings::changed, this, &AppearanceBinding::apply);
    apply();
}

void AppearanceBinding::setChoice(appcore::AppAppearance choice)
{
    m_choice = choice;
    apply();
}

void AppearanceBinding::apply()
{
    const Appearance appearance = appearanceFor(m_choice, DesktopSettings::shared().colorScheme());
    if (m_applied && appearance == m_current) return;
    m_applied = true;
    m_current = appearance;
    const QPalette palette = paletteFor(appearance);
    if (m_scope == Scope::application) QApplication::setPalette(palette);
    if (m_window) m_window->setPalette(palette);
    if (m_scope == Scope::application) {
        const QWidgetList found = QApplication::topLevelWidgets();
        const std::vector<QPointer<QWidget>> windows(found.begin(), found.end());
        for (const QPointer<QWidget>& window : windows)
            if (window) passPaletteIntoStyledWidgets(window);
    } else if (m_window) {
        passPaletteIntoStyledWidgets(m_window);
    }
}

} // namespace borealith::ui
