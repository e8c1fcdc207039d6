#pragma once

// The compact column of the framing inspectors: sections with a small grey header, rows at
// least 26 pixels high, an optional footer and a hairline under each section. Sections and
// their rows are keyed (KeyedColumn), so a rebuild keeps every widget that stays in place.
//
//   stack->reconcile({SectionSpec{"ratio", tr("比例"), footer, {ratioRow, fitRow}}});
//
// Main thread only.

#include "framing/inspector/KeyedColumn.h"
#include "ui/controls/SectionCard.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace borealith::framing::inspector {

struct SectionSpec {
    QString key; // also the section's object name, "section-" + key
    QString header = {}; // shown as written; empty: none
    QString footer = {}; // empty: none
    std::vector<ViewSpec> rows = {};
    // A footer that is more than a text (the token chips, a stack of notes); shown in place of
    // `footer`, 3 below the rows like it.
    std::optional<ViewSpec> footerView = {};
};

// One section block in the kit's column look (header, rows, footer, padding 10 above and below,
// a separator under it) whose rows and footer view are keyed.
class InspectorSection : public ui::SectionCard {
public:
    explicit InspectorSection(QWidget* parent = nullptr);

    // Makes only the new rows `budget` grants, when there is one.
    void apply(const SectionSpec& spec, CreationBudget* budget = nullptr);

    KeyedColumn* rows() const { return m_rows; }
    // The footer view while the section shows one.
    QWidget* footerView() const;

private:
    KeyedColumn* m_rows;
    KeyedColumn* m_footerView;
};

class InspectorStack : public QWidget {
public:
    explicit InspectorStack(QWidget* parent = nullptr);

    // Sections with neither header nor rows are left out, even with a footer. Under a budget, only
    // the new sections and rows it grants are made: the column then shows the first part of the
    // sections, and a later reconcile with the same sections adds the rest below it.
    void reconcile(const std::vector<SectionSpec>& sections, CreationBudget* budget = nullptr);

    InspectorSection* section(const QString& key) const;
    std::vector<InspectorSection*> sections() const;

private:
    KeyedColumn* m_column;
};

} // namespace borealith::framing::inspector
