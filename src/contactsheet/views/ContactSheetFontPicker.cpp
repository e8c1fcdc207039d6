/*
 * Fills a combo box with a default row and the font families under their section headers, and
 * draws a sample line below it. The rows carry an int as item data, which is how a row is turned
 * into a selection and a selection back into a row. A user's pick and setSelection both store
 * m_selection and then run updatePreview, but onChange is called just for the pick.
 */
#include "contactsheet/views/ContactSheetFontPicker.h"

#include "l10n/AppL10n.h"
#include "framemodel/TextFontPickerModel.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace borealith::contactsheet {

namespace picker = framemodel::TextFontPickerModel;

namespace {
// Item data of the rows that stand for no family. Both are negative, so a value from 0 up can be
// cast back to a family.
constexpr int kDefaultChoice = -1;
constexpr int kHeader = -2;

// The sample: one line, cut at its end to the width the form gives it, never wider.
class SampleLine : public QLabel {
public:
    using QLabel::QLabel;
    // With no minimum width a long sample can't push the form wider; the height stays that of the
    // label.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        const QRect room = contentsRect();
        // Cut anew at each paint, so the line follows a resize while text() keeps the whole
        // sample.
        painter.drawText(room, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }
};
} // namespace

ContactSheetFontPicker::ContactSheetFontPicker(const QString& title, l10n::AppLanguage language, QWidget* parent)
    : QWidget(parent),
      m_combo(new QComboBox(this)),
      m_preview(new SampleLine(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_combo);
    column->addWidget(m_preview);
    m_combo->setAccessibleName(title);
    m_preview->setObjectName(QStringLiteral("font-sample"));
    m_preview->setAccessibleName(QString());
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_preview->setForegroundRole(QPalette::PlaceholderText);
    // The sample is decoration: screen readers hear the picker's choice instead.
    m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_combo->addItem(l10n::AppL10n::string(QStringLiteral("默认字体"), language), kDefaultChoice);
    auto* items = qobject_cast<QStandardItemModel*>(m_combo->model());
    for (const picker::Section& section : picker::sections()) {
        m_combo->insertSeparator(m_combo->count());
        m_combo->addItem(l10n::AppL10n::string(section.title, language), kHeader);
        // The header was just appended, so it is the last row. Disabled, it can be read in the
        // list but not picked.
        if (items) items->item(m_combo->count() - 1)->setEnabled(false);
        for (framemodel::TextFontFamily family : section.families)
            m_combo->addItem(l10n::AppL10n::string(framemodel::displayName(family), language), int(family));
    }
    // Qt emits activated when the user picks a row, not when setCurrentIndex is called, so
    // setSelection doesn't come back through here.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        const int value = m_combo->itemData(index).toInt();
        m_selection = value >= 0 ? std::optional(framemodel::TextFontFamily(value)) : std::nullopt;
        updatePreview();
        if (onChange) onChange(m_selection);
    });
    updatePreview();
}

void ContactSheetFontPicker::setSelection(std::optional<framemodel::TextFontFamily> family)
{
    m_selection = family;
    const QSignalBlocker blocker(m_combo);
    // No family looks for -1 and lands on the default row; a family missing from the list makes
    // findData return -1, which leaves the combo with no current row.
    m_combo->setCurrentIndex(m_combo->findData(family ? int(*family) : kDefaultChoice));
    updatePreview();
}

void ContactSheetFontPicker::setSampleText(const QString& text)
{
    if (text == m_sampleText) return;
    m_sampleText = text;
    updatePreview();
}

void ContactSheetFontPicker::updatePreview()
{
    const std::optional<QString> text = picker::previewText(m_selection, m_sampleText);
    // Without text the sample line is hidden. Reading *m_selection below relies on previewText
    // giving no text when no family is selected.
    m_preview->setVisible(text.has_value());
    if (!text) return;
    m_preview->setFont(framemodel::font(*m_selection, picker::kPreviewSize, framemodel::FontWeight::regular));
    m_preview->setText(*text);
}

} // namespace borealith::contactsheet
