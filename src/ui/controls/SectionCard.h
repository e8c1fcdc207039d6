#pragma once

// One section of a form: a small header over its rows, and an optional footer note under them.
// A row is a title (with an optional second line) on the leading side and its control on the
// trailing side, a content that spans the section, or a line of buttons. The section is named for
// assistive technology by its header, and a row's control by its title unless it has a name.
//
// Three looks, each that of the window it sits in:
// - `form` (the settings pages): rows at least 38 high, padded 12 × 6, on a rounded card in the
//   base colour with a hairline between each two visible rows (a hidden row takes its hairline
//   with it);
// - `inspector` (the magazine inspector): rows 8 apart on a rounded card padded 10, in a quiet
//   fill with a hairline border and no dividers;
// - `column` (the framing inspector's compact column): no card; a grey header, rows 2 apart and
//   the footer, 10 of padding above and below and a hairline under the section.
//
//   auto* section = new ui::SectionCard(ui::SectionCard::Look::form, tr("语言"));
//   section->addRow(tr("应用语言"), picker, tr("切换后立即生效。"));
//   section->addWidget(button);

#include <QWidget>

#include <initializer_list>

class QBoxLayout;
class QLabel;

namespace borealith::ui {

class SectionCard : public QWidget {
public:
    enum class Look { form, inspector, column };

    SectionCard(Look look, const QString& header, const QString& footer = {}, QWidget* parent = nullptr);

    // Shows `header` over the rows (none when empty) and names the section by it.
    void setHeader(const QString& header);
    QString header() const;
    // Shows `footer` under the rows (none when empty).
    void setFooter(const QString& footer);
    QString footer() const;

    // A row with `title` (and `secondary` under it) on the leading side and `control`, if any,
    // on the trailing side. Returns the row.
    QWidget* addRow(const QString& title, QWidget* control, const QString& secondary = {});
    // A row whose content spans the section's width. Returns the row (in the inspector and
    // column looks, the content itself).
    QWidget* addWidget(QWidget* content);
    // A row of controls (buttons) at the leading edge.
    QWidget* addControls(std::initializer_list<QWidget*> controls);

    // The fonts of a section in `look`: its header, footer, row titles and notes (ui/warmup/FontWarmUp.h).
    static QList<QFont> fonts(Look look);

protected:
    QLabel* footerLabel() const { return m_footer; }
    void paintEvent(QPaintEvent* event) override;

private:
    class Card;
    QWidget* addRowWidget(QWidget* row);

    Look m_look;
    QLabel* m_header = nullptr;
    QLabel* m_footer = nullptr;
    Card* m_card = nullptr;
    QBoxLayout* m_rows = nullptr;
};

// The title of a row made by SectionCard::addRow, or empty (for tests and accessibility lookups).
QString rowTitle(const QWidget* row);

// A note in the secondary colour at the footnote size, wrapping, for a row of a section.
QLabel* sectionNote(const QString& text);

} // namespace borealith::ui
