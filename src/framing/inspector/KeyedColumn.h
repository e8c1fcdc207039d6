#pragma once

// A vertical column of child widgets identified by keys, rebuilt from a list of specs each time
// the model changes. A child keeps its widget (and so its focus, cursor and scroll state) as
// long as its key stays in the list; `update` then refreshes it in place. Children whose keys
// leave the list are destroyed, new keys create their widget; under a budget, only the new keys it
// grants (the first ones in order) are made now, and a later reconcile makes the others.
//
//   column->reconcile({{"fit", [] { return new ui::ToggleRow; }, [=](QWidget* w) { ... }}});
//
// Main thread only.

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace borealith::framing::inspector {

struct ViewSpec {
    QString key;
    std::function<QWidget*()> create;
    std::function<void(QWidget*)> update; // may be empty
};

class CreationBudget;

class KeyedColumn : public QWidget {
public:
    explicit KeyedColumn(int spacing, QWidget* parent = nullptr);

    void reconcile(const std::vector<ViewSpec>& specs, CreationBudget* budget = nullptr);

    QWidget* child(const QString& key) const;
    QStringList keys() const;
    const std::vector<std::pair<QString, QWidget*>>& children() const { return m_children; }

private:
    void followOrderOnScreen();

    QVBoxLayout* m_layout;
    std::vector<std::pair<QString, QWidget*>> m_children;
};

} // namespace borealith::framing::inspector
