#pragma once

// A segmented picker: a row of joined buttons of which at most one is chosen, drawn filled. A
// value that matches none of the choices shows none chosen until the user picks one.

#include <QButtonGroup>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace borealith::contactsheet {

class ContactSheetSegments : public QWidget {
public:
    // `choices` are (label, value) pairs, in order; `name` is the accessible name of the row.
    ContactSheetSegments(const QString& name, const std::vector<std::pair<QString, int>>& choices,
                         QWidget* parent = nullptr);

    // Shows `value` chosen (none when it matches no choice); never calls onSelect.
    void setValue(std::optional<int> value);
    std::function<void(int value)> onSelect;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup m_group;
};

} // namespace borealith::contactsheet
