#pragma once

// One section of the magazine inspector's form: a small header over a rounded card of rows.
//
//   auto* section = new InspectorSection(AppL10n::string(QStringLiteral("文字样式"), language));
//   section->addRow(AppL10n::string(QStringLiteral("字号"), language), slider);
//   section->addWidget(picker);

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace borealith::magazine {

class InspectorSection : public QWidget {
public:
    explicit InspectorSection(const QString& header, QWidget* parent = nullptr);

    // A row with `title` on the leading side and `control` on the trailing side; the control's
    // accessible name is the title unless it has one. Returns the row.
    QWidget* addRow(const QString& title, QWidget* control);
    // A row whose content spans the card.
    QWidget* addWidget(QWidget* content);

    QLabel* header() const { return m_header; }

private:
    QLabel* m_header = nullptr;
    QWidget* m_card = nullptr;
    QVBoxLayout* m_rows = nullptr;
};

// A note in the secondary colour at the footnote size, wrapping.
QLabel* inspectorNote(const QString& text);

} // namespace borealith::magazine
