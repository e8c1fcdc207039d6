#pragma once

// A row of joined segments of which at most one is chosen. The chosen one is filled with ink and
// written in its inverse, so it stands out from the others in light and dark alike; the pointer
// over a segment lights it, and keyboard focus (Tab reaches each segment) rings it in the accent
// colour. Each segment is a button named by its title that reads as a radio button
// (ui::showChosen). Showing a choice never reports it; a click on a segment does, also on the
// chosen one. A value that matches no segment shows none chosen.
//
//   auto* picker = new SegmentedPicker(this);
//   picker->setAccessibleName(AppL10n::string(QStringLiteral("对齐"), language));
//   picker->setSegments({{int(Alignment::leading), leading}, {int(Alignment::center), center}});
//   picker->onSelect = [this](int tag) { … };
//   picker->setSelection(int(layer.alignment));

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QHBoxLayout;

namespace borealith::ui {

struct SegmentChoice {
    int tag = 0;
    QString title; // shown as given

    friend bool operator==(const SegmentChoice&, const SegmentChoice&) = default;
};

class SegmentedPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultHeight = 26;

    explicit SegmentedPicker(QWidget* parent = nullptr) : SegmentedPicker(defaultHeight, parent) {}
    SegmentedPicker(int height, QWidget* parent);

    // Replaces the segments only when they differ from the ones shown, so a segment keeps its
    // focus through a refresh.
    void setSegments(const std::vector<SegmentChoice>& segments);
    // Shows `tag` chosen, none when it is empty or no segment has it; never calls onSelect.
    void setSelection(std::optional<int> tag);
    std::optional<int> selection() const;
    QAbstractButton* segment(int tag) const;

    QSize sizeHint() const override;

    // The fonts its segments are drawn with (ui/warmup/FontWarmUp.h).
    static QList<QFont> fonts();

    // The user's click on the segment of `tag`, after it is shown chosen.
    std::function<void(int tag)> onSelect;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Segment;

    QHBoxLayout* m_row;
    std::vector<Segment*> m_segments;
    std::vector<SegmentChoice> m_choices;
    int m_height;
};

} // namespace borealith::ui
