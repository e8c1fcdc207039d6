#include "magazine/inspector/TextFontGrid.h"

#include "l10n/AppL10n.h"
#include "framemodel/TextFontPickerModel.h"
#include "ui/Fonts.h"
#include "ui/KeptTextLabel.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace borealith::magazine {

namespace {

namespace picker = framemodel::TextFontPickerModel;

constexpr int kColumns = 3;
constexpr int kChipHeight = 46;
constexpr double kChipRadius = 7;

// One family: its sample in its own face, its name under it.
class FontChip final : public QAbstractButton {
public:
    FontChip(const picker::Chip& chip, ui::DynamicColor background, ui::DynamicColor tint, QWidget* parent)
        : QAbstractButton(parent),
          m_family(chip.family),
          m_sample(chip.sample),
          m_background(background),
          m_tint(tint)
    {
        setText(chip.name);
        setAccessibleName(chip.name);
        setCheckable(true); // checked: the selected family
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(kChipHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override { return {84, kChipHeight}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        const QColor tint = m_tint.resolvedFor(this);
        painter.setPen(isChecked() ? QPen(tint, 1.5) : Qt::NoPen);
        QColor fill = m_background.resolvedFor(this);
        if (isChecked()) {
            fill = tint;
            fill.setAlphaF(float(picker::kChipSelectedTintOpacity));
        }
        painter.setBrush(fill);
        painter.drawRoundedRect(box, kChipRadius, kChipRadius);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(chipFont(m_family, picker::kChipSampleSize, framemodel::FontWeight::regular));
        const QRectF sample = box.adjusted(6, 3, -6, -box.height() / 2 + 4);
        painter.drawText(sample, Qt::AlignLeft | Qt::AlignBottom,
                         painter.fontMetrics().elidedText(m_sample, Qt::ElideRight, int(sample.width())));
        painter.setFont(ui::Fonts::system(picker::kChipNameSize));
        QColor secondary = palette().color(QPalette::WindowText);
        secondary.setAlphaF(0.6f);
        painter.setPen(secondary);
        const QRectF name = box.adjusted(6, box.height() / 2 + 2, -6, -3);
        painter.drawText(name, Qt::AlignLeft | Qt::AlignTop,
                         painter.fontMetrics().elidedText(text(), Qt::ElideRight, int(name.width())));
        if (hasFocus()) {
            painter.setPen(QPen(tint, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box, kChipRadius, kChipRadius);
        }
    }

private:
    framemodel::TextFontFamily m_family;
    QString m_sample;
    ui::DynamicColor m_background;
    ui::DynamicColor m_tint;
};

} // namespace

QFont chipFont(framemodel::TextFontFamily family, double pixelSize, framemodel::FontWeight weight)
{
    QFont font = framemodel::font(family, pixelSize, weight);
    font.setPixelSize(qRound(pixelSize));
    return font;
}

TextFontGrid::TextFontGrid(ui::DynamicColor chipBackground, ui::DynamicColor selectionTint, l10n::AppLanguage language,
                           QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (const picker::Section& section : picker::sections()) {
        auto* title = new ui::KeptTextLabel(l10n::AppL10n::string(section.title, language), this);
        title->setFont(ui::Fonts::system(10, QFont::DemiBold));
        column->addWidget(title);
        auto* grid = new QGridLayout;
        grid->setSpacing(6);
        int index = 0;
        for (const picker::Chip& model : picker::chips(section.group, m_selection)) {
            auto* chip = new FontChip(model, chipBackground, selectionTint, this);
            const framemodel::TextFontFamily family = model.family;
            connect(chip, &QAbstractButton::clicked, this, [this, family] {
                setSelection(m_selection); // the choice shows once the cover says so
                if (onSelect) onSelect(family);
            });
            grid->addWidget(chip, index / kColumns, index % kColumns);
            m_chips[family] = chip;
            ++index;
        }
        column->addLayout(grid);
    }
    setAccessibleName(l10n::AppL10n::string(QStringLiteral("内置字体库"), language));
}

void TextFontGrid::setSelection(framemodel::TextFontFamily family)
{
    m_selection = family;
    for (const auto& [each, chip] : m_chips) chip->setChecked(each == family);
}

} // namespace borealith::magazine
