/*
 * Presents a host's labelled layout elements to Qt's accessibility framework as children of the
 * host widget. The installed factory makes one interface per host, which registers a small child
 * interface for an index when that child is first asked for. Children hold just the host and their
 * index and read the current layout on each query, so they need no notice of a relayout.
 */
#include "view/host/ViewHostAccessible.h"

#include "view/AccessibleElements.h"
#include "view/host/ViewHost.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>

#include <mutex>

namespace borealith::view {

namespace {

// One element of the host's layout, found afresh by its index on every call, so it follows
// relayouts; an index past the current elements is an invalid (gone) element.
class ElementAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ElementAccessible(ViewHost* host, int index) : host_(host), index_(index) {}

    bool isValid() const override { return element().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return host_ ? host_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(host_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text t) const override
    {
        const auto e = element();
        if (!e) return {};
        switch (t) {
        case QAccessible::Name: return e->label;
        case QAccessible::Description: return e->hint;
        case QAccessible::Help: return e->help;
        default: return {};
        }
    }

    QRect rect() const override
    {
        const auto e = element();
        if (!e || !host_) return {};
        // Rounds outwards to whole pixels so the frame is fully covered: x 10.4 with width 30
        // spans 10.4 to 40.4 and becomes x 10 with width 31.
        const QRect local = e->frame.toAlignedRect();
        return QRect(host_->mapToGlobal(local.topLeft()), local.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The explicit cast matters because the result is a void pointer: with two base classes,
        // the action interface may sit at a different address from this.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (const auto e = element())
            for (const AccessibilityAction& action : e->actions) names << action.name;
        return names;
    }

    void doAction(const QString& name) override
    {
        const auto e = element();
        if (!e) return;
        // With duplicate names, the first action that has a callback runs and the loop ends there.
        for (const AccessibilityAction& action : e->actions)
            if (action.name == name && action.perform) return action.perform();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    std::optional<AccessibleElement> element() const
    {
        if (!host_) return std::nullopt;
        std::vector<AccessibleElement> elements = accessibleElements(host_->currentLayout());
        // With three elements, indexes 0 to 2 are found and 3 yields nothing, which makes
        // isValid() false and leaves the text and rectangle empty.
        if (index_ < 0 || index_ >= int(elements.size())) return std::nullopt;
        return std::move(elements[size_t(index_)]);
    }

    // Becomes null when the widget is destroyed, so an interface that outlives its host reports
    // itself invalid.
    QPointer<ViewHost> host_;
    int index_;
};

class HostAccessible final : public QAccessibleWidget {
public:
    explicit HostAccessible(ViewHost* host) : QAccessibleWidget(host, QAccessible::Client) {}

    int childCount() const override { return int(accessibleElements(host()->currentLayout()).size()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount()) return nullptr;
        // Qt owns registered interfaces; keep one per index for the host's lifetime.
        auto& ids = const_cast<HostAccessible*>(this)->childIds_;
        // An id of 0 marks an index not registered yet: asking for child 2 first grows the list to
        // three entries and fills just the last.
        if (index >= int(ids.size())) ids.resize(size_t(index) + 1, 0);
        // Registers anew when Qt no longer knows the stored id, so a deleted child interface is
        // replaced rather than returned.
        if (!ids[size_t(index)] || !QAccessible::accessibleInterface(ids[size_t(index)]))
            ids[size_t(index)] = QAccessible::registerAccessibleInterface(new ElementAccessible(host(), index));
        return QAccessible::accessibleInterface(ids[size_t(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares against interfaces already handed out by child(); one that was never requested
        // there gives -1.
        for (size_t i = 0; i < childIds_.size(); ++i)
            if (childIds_[i] && QAccessible::accessibleInterface(childIds_[i]) == child) return int(i);
        return -1;
    }

    ~HostAccessible() override
    {
        // The list never shrinks with the layout, so this also releases children whose elements
        // have since gone.
        for (QAccessible::Id id : childIds_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

private:
    ViewHost* host() const { return static_cast<ViewHost*>(widget()); }
    std::vector<QAccessible::Id> childIds_;
};

QAccessibleInterface* hostFactory(const QString& className, QObject* object)
{
    // Returning null lets Qt go on to other factories. Qt also asks with the names of base
    // classes, so a subclass of the host is served here too.
    if (className != QLatin1String("borealith::view::ViewHost")) return nullptr;
    auto* host = qobject_cast<ViewHost*>(object);
    return host ? new HostAccessible(host) : nullptr;
}

} // namespace

void installViewHostAccessibility()
{
    static std::once_flag once;
    // Each host's constructor calls this function, but the factory is installed once per process.
    std::call_once(once, [] { QAccessible::installFactory(hostFactory); });
}

} // namespace borealith::view
