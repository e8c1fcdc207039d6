#pragma once

// One section of a settings page: an optional header above a rounded card of rows, and an
// optional footer note below it. Rows are separated by hairlines; a hidden row takes its
// separator with it.
//
//   auto* section = new FormSection(tr("语言"), {});
//   section->addRow(tr("应用语言"), picker, tr("切换后立即生效。"));
//   section->addWidget(button);

#include <QWidget>

#include <initializer_list>

class QVBoxLayout;

namespace borealith::settings {

class ToneLabel;

class FormSection : public QWidget {
public:
    explicit FormSection(const QString& header = {}, const QString& footer = {}, QWidget* parent = nullptr);

    // A row with a title (and an optional second line under it) on the leading side and
    // `control` on the trailing side. Returns the row.
    QWidget* addRow(const QString& title, QWidget* control, const QString& secondary = {});
    // A row whose content spans the card's width.
    QWidget* addWidget(QWidget* content);
    // A row of controls (buttons) at the leading edge.
    QWidget* addControls(std::initializer_list<QWidget*> controls);

    ToneLabel* header() const { return m_header; }
    ToneLabel* footer() const { return m_footer; }

private:
    class Card;
    QWidget* addRowWidget(QWidget* row);

    ToneLabel* m_header = nullptr;
    ToneLabel* m_footer = nullptr;
    Card* m_card = nullptr;
    QVBoxLayout* m_rows = nullptr;
};

// The title label of a row (for tests and accessibility lookups).
QString rowTitle(const QWidget* row);

} // namespace borealith::settings
