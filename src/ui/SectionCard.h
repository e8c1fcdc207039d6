#pragma once

// One section of a form: a small header over a rounded card of rows, and an optional footer note
// under it. A row is a title (with an optional second line) on the leading side and its control
// on the trailing side, a content that spans the card, or a line of buttons. The section is named
// for assistive technology by its header, and a row's control by its title unless it has a name.
//
// Two looks, each that of the window it sits in:
// - `form` (the settings pages): rows at least 38 high, padded 12 × 6, with a hairline between
//   each two visible rows (a hidden row takes its hairline with it), on a card in the base colour;
// - `inspector` (the magazine inspector): rows 8 apart in a card padded 10, on a quiet fill with
//   a hairline border and no dividers.
//
//   auto* section = new ui::SectionCard(ui::SectionCard::Look::form, tr("语言"));
//   section->addRow(tr("应用语言"), picker, tr("切换后立即生效。"));
//   section->addWidget(button);

#include <QWidget>

#include <initializer_list>

class QLabel;
class QVBoxLayout;

namespace borealith::ui {

class SectionCard : public QWidget {
public:
    enum class Look { form, inspector };

    SectionCard(Look look, const QString& header, const QString& footer = {}, QWidget* parent = nullptr);

    // Shows `header` over the card (none when empty) and names the section by it.
    void setHeader(const QString& header);
    QString header() const;
    QLabel* footer() const { return m_footer; }

    // A row with `title` (and `secondary` under it) on the leading side and `control`, if any,
    // on the trailing side. Returns the row.
    QWidget* addRow(const QString& title, QWidget* control, const QString& secondary = {});
    // A row whose content spans the card's width. Returns the row (in the inspector look, the
    // content itself).
    QWidget* addWidget(QWidget* content);
    // A row of controls (buttons) at the leading edge.
    QWidget* addControls(std::initializer_list<QWidget*> controls);

private:
    class Card;
    QWidget* addRowWidget(QWidget* row);

    Look m_look;
    QLabel* m_header = nullptr;
    QLabel* m_footer = nullptr;
    Card* m_card = nullptr;
    QVBoxLayout* m_rows = nullptr;
};

// The title of a row made by SectionCard::addRow, or empty (for tests and accessibility lookups).
QString rowTitle(const QWidget* row);

// A note in the secondary colour at the footnote size, wrapping, for a row of a section.
QLabel* sectionNote(const QString& text);

} // namespace borealith::ui
