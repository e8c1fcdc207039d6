#pragma once

// A row of joined segments of which one is chosen, each segment a checkable button named by its
// title. Showing a choice never reports it; a click on a segment does, also on the chosen one.
//
//   auto* picker = new SegmentedPicker(AppL10n::string(QStringLiteral("输出比例"), language),
//                                      {{QStringLiteral("portrait45"), QStringLiteral("4:5")}, …});
//   picker->onSelect = [this](const QString& id) { … };

#include <QButtonGroup>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;

namespace borealith::magazine {

class SegmentedPicker : public QWidget {
public:
    // `segments` are (identifier, title) pairs in order; `name` is the picker's accessible name.
    SegmentedPicker(const QString& name, const std::vector<std::pair<QString, QString>>& segments,
                    QWidget* parent = nullptr);

    // Shows the segment `id` chosen (none when no segment has it) without calling onSelect.
    void setSelection(const QString& id);
    QString selection() const;
    QAbstractButton* segment(const QString& id) const;

    std::function<void(const QString& id)> onSelect;

private:
    QButtonGroup m_group;
    std::vector<QString> m_ids;
};

} // namespace borealith::magazine
