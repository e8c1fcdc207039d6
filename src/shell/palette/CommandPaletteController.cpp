#include "shell/palette/CommandPaletteController.h"

#include "shell/palette/CommandPaletteView.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidget>

namespace borealith::shell {

CommandPaletteController::~CommandPaletteController()
{
    closePalette();
}

QPoint CommandPaletteController::panelOrigin(const QRect& windowRect)
{
    return {windowRect.center().x() + 1 - CommandPaletteView::size.width() / 2, windowRect.top() + 110};
}

void CommandPaletteController::presentPalette(QWidget* parentWindow, std::vector<PaletteCommand> commands,
                                              l10n::AppLanguage language)
{
    closePalette();
    if (!parentWindow) return;
    QWidget* window = parentWindow->window();
    m_focusBefore = QApplication::focusWidget();
    auto* panel = new QWidget(window);
    panel->setObjectName(QStringLiteral("command-palette-window"));
    auto* view = new CommandPaletteView(
        std::move(commands),
        [self = QPointer(this)](const PaletteCommand& command) {
            // Closed first, so the window has its focus back when the command runs.
            if (self) self->closePalette();
            if (command.run) command.run();
        },
        [self = QPointer(this)] {
            if (self) self->closePalette();
        },
        language, panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    panel->setFixedSize(CommandPaletteView::size);
    auto* shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setBlurRadius(40);
    shadow->setOffset(0, 10);
    shadow->setColor(QColor(0, 0, 0, 70));
    panel->setGraphicsEffect(shadow);
    m_panel = panel;
    m_view = view;
    m_parent = window;
    placePanel();
    panel->show();
    panel->raise();
    view->searchField()->setFocus(Qt::PopupFocusReason);
    window->installEventFilter(this);
    qApp->installEventFilter(this);
}

void CommandPaletteController::placePanel()
{
    if (m_panel && m_parent) m_panel->move(panelOrigin(m_parent->rect()));
}

void CommandPaletteController::closePalette()
{
    if (!m_panel) return;
    qApp->removeEventFilter(this);
    if (m_parent) m_parent->removeEventFilter(this);
    QWidget* panel = m_panel;
    m_panel = nullptr;
    m_view = nullptr;
    // The focus goes back where it was before the palette opened (the window itself when that
    // was nothing or has gone), and before the panel hides: hiding the panel with the focus in it
    // would hand the focus to the next control of the window's tab chain on the way.
    if (panel->isAncestorOf(QApplication::focusWidget())) {
        if (m_focusBefore && m_focusBefore->isVisible())
            m_focusBefore->setFocus(Qt::PopupFocusReason);
        else if (m_parent)
            m_parent->setFocus(Qt::PopupFocusReason);
    }
    panel->hide();
    panel->deleteLater();
}

bool CommandPaletteController::isShown() const
{
    return m_panel && m_panel->isVisible();
}

bool CommandPaletteController::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_panel) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A click outside the palette closes it and does nothing else.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget == m_panel || m_panel->isAncestorOf(widget)) return false;
        if (widget->window() != m_parent) return false;
        closePalette();
        return true;
    }
    case QEvent::FocusIn: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == m_parent && widget != m_panel && !m_panel->isAncestorOf(widget))
            closePalette();
        return false;
    }
    case QEvent::WindowDeactivate:
        if (watched == m_parent) closePalette();
        return false;
    case QEvent::Resize:
        if (watched == m_parent) placePanel();
        return false;
    default: return false;
    }
}

} // namespace borealith::shell
