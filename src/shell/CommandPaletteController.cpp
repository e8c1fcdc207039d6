#include "shell/CommandPaletteController.h"

#include "shell/CommandPaletteView.h"

#include <QLineEdit>
#include <QPainterPath>
#include <QRegion>
#include <QVBoxLayout>
#include <QWidget>

namespace borealith::shell {

namespace {

// The palette's window: a popup, so a click anywhere outside it closes it, as does the window
// losing focus. It reports every way it goes away.
class PalettePanel : public QWidget {
public:
    PalettePanel(QWidget* parent, std::function<void(QWidget*)> onHidden)
        : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
          m_onHidden(std::move(onHidden))
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // Without a compositor a translucent window shows black where it is not painted: the
        // window itself takes the palette's rounded shape.
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 20, 20);
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }

    void hideEvent(QHideEvent* event) override
    {
        QWidget::hideEvent(event);
        if (m_onHidden) std::exchange(m_onHidden, nullptr)(this);
    }

private:
    std::function<void(QWidget*)> m_onHidden;
};

} // namespace

CommandPaletteController::~CommandPaletteController()
{
    closePalette();
}

QPoint CommandPaletteController::panelOrigin(const QRect& parentFrame)
{
    return {parentFrame.center().x() + 1 - CommandPaletteView::size.width() / 2, parentFrame.top() + 110};
}

void CommandPaletteController::presentPalette(QWidget* parentWindow, std::vector<PaletteCommand> commands)
{
    closePalette();
    if (!parentWindow) return;
    auto* panel = new PalettePanel(parentWindow, [this](QWidget* hidden) { panelHidden(hidden); });
    panel->setObjectName(QStringLiteral("command-palette-window"));
    panel->setWindowTitle(QStringLiteral("Borealith"));
    auto* view = new CommandPaletteView(
        std::move(commands),
        [self = QPointer(this)](const PaletteCommand& command) {
            // Closed first, so the main window has its focus back when the command runs.
            if (self) self->closePalette();
            if (command.run) command.run();
        },
        [self = QPointer(this)] {
            if (self) self->closePalette();
        },
        panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    panel->setFixedSize(CommandPaletteView::size);
    panel->move(panelOrigin(parentWindow->window()->frameGeometry()));
    m_panel = panel;
    m_view = view;
    m_parent = parentWindow->window();
    panel->show();
    panel->activateWindow();
    view->searchField()->setFocus();
}

void CommandPaletteController::closePalette()
{
    if (!m_panel) return;
    m_panel->close(); // hides (reported to panelHidden) and deletes it
}

bool CommandPaletteController::isShown() const
{
    return m_panel && m_panel->isVisible();
}

void CommandPaletteController::panelHidden(QWidget* panel)
{
    if (panel != m_panel) return;
    m_panel = nullptr;
    m_view = nullptr;
    panel->deleteLater();
    if (m_parent) m_parent->activateWindow();
}

} // namespace borealith::shell
