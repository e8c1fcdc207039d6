#include "framing/inspector/InspectorStack.h"

#include "ui/look/InspectorStyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace borealith::framing::inspector {

InspectorSection::InspectorSection(QWidget* parent)
    : ui::SectionCard(Look::column, QString(), QString(), parent),
      m_rows(new KeyedColumn(2, this)),
      m_footerView(new KeyedColumn(0, this))
{
    addWidget(m_rows);
    // The footer text and the footer view are never shown together.
    m_footerView->setContentsMargins(0, 3, 0, 0);
    addWidget(m_footerView);
    m_footerView->raise(); // read after the footer text, in its place
}

void InspectorSection::apply(const SectionSpec& spec, CreationBudget* budget)
{
    setObjectName(QStringLiteral("section-") + spec.key);
    setHeader(spec.header);
    setFooter(spec.footer);
    footerLabel()->setVisible(!spec.footer.isEmpty() && !spec.footerView);
    std::vector<ViewSpec> rows;
    rows.reserve(spec.rows.size());
    for (const ViewSpec& row : spec.rows) {
        ViewSpec framed = row;
        framed.create = [create = row.create] {
            QWidget* widget = create();
            // Only a row lower than the row height gets it as its minimum: a set minimum replaces
            // the widget's own, and a tall row (the magazine inspector, whose height changes
            // with its tab) would then be squeezed into the scroll column instead of scrolling.
            if (widget->minimumSizeHint().height() < ui::InspectorStyle::kRowMinHeight)
                widget->setMinimumHeight(std::max(widget->minimumHeight(), ui::InspectorStyle::kRowMinHeight));
            return widget;
        };
        rows.push_back(std::move(framed));
    }
    m_rows->reconcile(rows, budget);
    m_rows->setVisible(!spec.rows.empty());
    // Below the rows, so it comes after them.
    m_footerView->reconcile(spec.footerView ? std::vector<ViewSpec>{*spec.footerView} : std::vector<ViewSpec>{},
                            budget);
    m_footerView->setVisible(spec.footerView.has_value());
}

QWidget* InspectorSection::footerView() const
{
    const auto& children = m_footerView->children();
    return children.empty() ? nullptr : children.front().second;
}

InspectorStack::InspectorStack(QWidget* parent) : QWidget(parent), m_column(new KeyedColumn(0, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_column);
    setFont(ui::InspectorStyle::rowFont());
}

void InspectorStack::reconcile(const std::vector<SectionSpec>& sections, CreationBudget* budget)
{
    std::vector<ViewSpec> specs;
    for (const SectionSpec& section : sections) {
        if (section.header.isEmpty() && section.rows.empty()) continue;
        specs.push_back({section.key, [] { return new InspectorSection; },
                         [section, budget](QWidget* widget) {
                             static_cast<InspectorSection*>(widget)->apply(section, budget);
                         }});
    }
    m_column->reconcile(specs, budget);
}

InspectorSection* InspectorStack::section(const QString& key) const
{
    return static_cast<InspectorSection*>(m_column->child(key));
}

std::vector<InspectorSection*> InspectorStack::sections() const
{
    std::vector<InspectorSection*> list;
    for (const auto& [key, widget] : m_column->children()) list.push_back(static_cast<InspectorSection*>(widget));
    return list;
}

} // namespace borealith::framing::inspector
