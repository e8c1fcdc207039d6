// Assistive technologies see a browser's photo surface as a group of buttons, one per visible
// photo: named after the file, with the load (and selection) state as value, that state and the
// format, size and marks as description, the states selected, checked (in selection mode) and
// busy (while loading), and a press that opens or selects the photo. Each button's object is
// named "photo-card-" and the file name and carries the photo's id, so that a tool can tell one
// photo from another across rebuilds.

#include "browser/tiles/TileAccessibleWidget.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <mutex>
#include <unordered_map>

namespace borealith::browser {

namespace {

class TileAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TileAccessible(TileAccessibleWidget* canvas, const std::shared_ptr<TileAccessibilityElement>& element)
        : m_canvas(canvas),
          m_element(element)
    {
        identify();
    }

    bool isValid() const override { return m_canvas && !m_element.expired(); }
    QObject* object() const override
    {
        identify();
        return &m_identity;
    }
    QWindow* window() const override { return m_canvas ? m_canvas->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_canvas.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto element = m_element.lock();
        if (!element) {
            state.invalid = true;
            return state;
        }
        // A tile of a hidden browser is no longer on show, whatever its element still says.
        state.invisible = !m_canvas || !m_canvas->isVisible();
        state.offscreen = state.invisible;
        state.focusable = true;
        state.focused = element->isCurrent && m_canvas && m_canvas->tilesHaveKeyboard();
        state.selectable = true;
        state.selected = element->isSelected;
        state.checkable = element->isChoosing;
        state.checked = element->isChoosing && element->isSelected;
        state.busy = element->isLoading;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto element = m_element.lock();
        if (!element) return {};
        switch (kind) {
        case QAccessible::Name: return element->label;
        case QAccessible::Value: return element->value;
        case QAccessible::Description: return element->description;
        case QAccessible::Help: return element->help;
        default: return {};
        }
    }

    QRect rect() const override
    {
        const auto element = m_element.lock();
        return element ? element->screenFrame.toAlignedRect() : QRect();
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != pressAction()) return;
        if (const auto element = m_element.lock()) element->performPress();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const TileAccessibilityElement* element() const { return m_element.lock().get(); }

private:
    // The element's photo may change while it is reused: the object follows it.
    void identify() const
    {
        const auto element = m_element.lock();
        if (!element) return;
        if (m_identity.objectName() != element->identifier) m_identity.setObjectName(element->identifier);
        const QString id = element->photoID ? element->photoID->toString(QUuid::WithoutBraces).toUpper() : QString();
        if (m_identity.property("photoID").toString() != id) m_identity.setProperty("photoID", id);
    }

    QPointer<TileAccessibleWidget> m_canvas;
    std::weak_ptr<TileAccessibilityElement> m_element;
    mutable QObject m_identity; // not a widget: it only names the tile
};

class CanvasAccessible final : public QAccessibleWidget {
public:
    explicit CanvasAccessible(TileAccessibleWidget* canvas) : QAccessibleWidget(canvas, QAccessible::Grouping) {}

    ~CanvasAccessible() override
    {
        for (const auto& [element, id] : m_ids) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(elements().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const auto& elements = this->elements();
        if (index < 0 || index >= int(elements.size())) return nullptr;
        return interfaceFor(elements[std::size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto& elements = this->elements();
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (interfaceFor(elements[i]) == child) return int(i);
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (const auto& element : elements())
            if (element->screenFrame.contains(QPointF(x, y))) return interfaceFor(element);
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        if (!canvas()->tilesHaveKeyboard()) return nullptr;
        for (const auto& element : elements())
            if (element->isCurrent) return interfaceFor(element);
        return nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The scroll area around a grid holds the keyboard for it.
        state.focused = canvas()->tilesHaveKeyboard() && !focusChild();
        return state;
    }

    int currentIndex() const
    {
        const auto& elements = this->elements();
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (elements[i]->isCurrent) return int(i);
        return -1;
    }

private:
    TileAccessibleWidget* canvas() const { return static_cast<TileAccessibleWidget*>(widget()); }

    // A browser that is not on show (the other display mode's) has no tiles to offer.
    const std::vector<std::shared_ptr<TileAccessibilityElement>>& elements() const
    {
        static const std::vector<std::shared_ptr<TileAccessibilityElement>> none;
        return canvas()->isVisible() ? canvas()->accessibilityChildren() : none;
    }

    // One registered interface per element object, for as long as the element lives.
    QAccessibleInterface* interfaceFor(const std::shared_ptr<TileAccessibilityElement>& element) const
    {
        auto& ids = const_cast<CanvasAccessible*>(this)->m_ids;
        for (auto it = ids.begin(); it != ids.end();) {
            auto* existing = static_cast<TileAccessible*>(QAccessible::accessibleInterface(it->second));
            if (!existing || !existing->element()) {
                if (existing) QAccessible::deleteAccessibleInterface(it->second);
                it = ids.erase(it);
            } else {
                ++it;
            }
        }
        if (const auto found = ids.find(element.get()); found != ids.end())
            return QAccessible::accessibleInterface(found->second);
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(new TileAccessible(canvas(), element));
        ids.emplace(element.get(), id);
        return QAccessible::accessibleInterface(id);
    }

    std::unordered_map<const TileAccessibilityElement*, QAccessible::Id> m_ids;
};

// Asked once per class of the object's hierarchy, most derived first: the first ask answers.
QAccessibleInterface* canvasFactory(const QString&, QObject* object)
{
    auto* canvas = qobject_cast<TileAccessibleWidget*>(object);
    return canvas ? new CanvasAccessible(canvas) : nullptr;
}

void installTileAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(canvasFactory); });
}

} // namespace

TileAccessibleWidget::TileAccessibleWidget(QWidget* parent) : QWidget(parent)
{
    installTileAccessibility();
}

bool TileAccessibleWidget::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) announceLayoutChange();
    return handled;
}

void TileAccessibleWidget::announceLayoutChange()
{
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void TileAccessibleWidget::announceCurrentTile()
{
    if (!QAccessible::isActive() || !tilesHaveKeyboard() || !isVisible()) return;
    auto* canvas = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(this));
    QAccessibleEvent focus(this, QAccessible::Focus);
    if (const int index = canvas ? canvas->currentIndex() : -1; index >= 0) focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

} // namespace borealith::browser
