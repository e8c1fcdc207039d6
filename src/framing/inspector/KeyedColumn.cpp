#include "framing/inspector/KeyedColumn.h"

#include "framing/inspector/CreationBudget.h"

#include <QVBoxLayout>

#include <map>
#include <set>

namespace borealith::framing::inspector {

KeyedColumn::KeyedColumn(int spacing, QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(spacing);
}

void KeyedColumn::reconcile(const std::vector<ViewSpec>& specs, CreationBudget* budget)
{
    std::map<QString, QWidget*> old(m_children.begin(), m_children.end());
    std::vector<std::pair<QString, QWidget*>> next;
    next.reserve(specs.size());
    bool created = false;
    for (const ViewSpec& spec : specs) {
        QWidget* widget = nullptr;
        if (auto it = old.find(spec.key); it != old.end()) {
            widget = it->second;
            old.erase(it);
        } else if (budget && !budget->allows()) {
            continue;
        } else {
            widget = spec.create();
            widget->setParent(this);
            created = true;
        }
        if (spec.update) spec.update(widget);
        next.emplace_back(spec.key, widget);
    }
    for (auto& [key, widget] : old) {
        m_layout->removeWidget(widget);
        widget->hide();
        widget->deleteLater();
    }

    bool sameOrder = next.size() == size_t(m_layout->count());
    for (size_t i = 0; sameOrder && i < next.size(); ++i)
        sameOrder = m_layout->itemAt(int(i))->widget() == next[i].second;
    if (!sameOrder) {
        for (const auto& [key, widget] : next) m_layout->removeWidget(widget);
        for (const auto& [key, widget] : next) m_layout->addWidget(widget);
    }
    for (const auto& [key, widget] : next)
        if (widget->isHidden()) widget->show();
    m_children = std::move(next);
    if (created || !sameOrder) followOrderOnScreen();
}

void KeyedColumn::followOrderOnScreen()
{
    // The accessibility tree lists a widget's children in the order of the object tree, which
    // keeps the order they were made in: a row reused in another place, or made after rows it
    // stands above, is moved to its place on screen there too. Raising a shown row repaints it,
    // so the rows already in their place (the leading ones, as when rows are only added below)
    // stay where they are. (Rows do not overlap, so the stacking this sets changes nothing drawn.)
    std::set<const QObject*> rows;
    for (const auto& [key, widget] : m_children) rows.insert(widget);
    size_t inPlace = 0;
    for (const QObject* object : QObject::children()) {
        if (!rows.contains(object)) continue;
        if (object != m_children[inPlace].second) break;
        ++inPlace;
    }
    for (size_t i = inPlace; i < m_children.size(); ++i) m_children[i].second->raise();
}

QWidget* KeyedColumn::child(const QString& key) const
{
    for (const auto& [k, widget] : m_children)
        if (k == key) return widget;
    return nullptr;
}

QStringList KeyedColumn::keys() const
{
    QStringList list;
    for (const auto& [key, widget] : m_children) list.append(key);
    return list;
}

} // namespace borealith::framing::inspector
