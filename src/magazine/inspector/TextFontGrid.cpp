/*
 * Shows the font families as checkable chips, grouped into titled two-column grids, and reports
 * which one is clicked. The picker model supplies the sections and chips; the constructor turns
 * them into widgets and files each chip under its family. A click restores the previous marking
 * and calls onSelect, and the marking moves when the owner calls setSelection(). Each chip
 * measures and paints its two lines of text itself.
 */
#include "magazine/inspector/TextFontGrid.h"

#include "l10n/AppL10n.h"
#include "framemodel/TextFontPickerModel.h"
#include "ui/look/FocusRing.h"
#include "ui/look/Fonts.h"
#include "ui/controls/KeptTextLabel.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace borealith::magazine {

namespace {

namespace picker = framemodel::TextFontPickerModel;

constexpr int kColumns = 2;
constexpr int kChipHeight = 44;
constexpr int kPadding = 8;
constexpr int kLineSpacing = 2;
constexpr double kChipRadius = 7;
// The name's secondary shade: light enough to stand back from the sample, dark enough to read at
// 4.5:1 on the chip's own fill.
constexpr float kSecondaryOpacity = 0.7f;

// One family: its sample in its own face over its name, each on one line of its own height, so
// a face with tall lines (Digital-7) stays clear of the name under it.
class FontChip final : public QAbstractButton {
public:
    FontChip(const picker::Chip& chip, const QString& name, ui::DynamicColor background, ui::DynamicColor tint,
             QWidget* parent)
        : QAbstractButton(parent),
          m_family(chip.family),
          m_sample(chip.sample),
          m_sampleFont(chipFont(chip.family, picker::kChipSampleSize, framemodel::FontWeight::medium)),
          m_nameFont(ui::Fonts::monospaced(picker::kChipNameSize)),
          m_background(background),
          m_tint(tint)
    {
        setText(name);
        setAccessibleName(name);
        setCheckable(true); // checked: the selected family
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // Wide enough for the longer of the two lines and at least kChipHeight tall. Lines of 20 and
    // 12 with the gap of 2 make 34, and the padding brings that to 50, so such a chip outgrows the
    // minimum of 44.
    QSize sizeHint() const override
    {
        const QFontMetrics sample(m_sampleFont), name(m_nameFont);
        const int width = std::max(sample.horizontalAdvance(m_sample), name.horizontalAdvance(text()));
        return {width + 2 * kPadding, std::max(kChipHeight, linesHeight() + 2 * kPadding)};
    }
    // The same as the hint, so a layout that honours minimum sizes does not squeeze the text out
    // of the chip.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The outline is 1.5 wide and centred on this box, so 0.75 of it lies outside; the inset
        // of 1 keeps it within the widget.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        const QColor tint = m_tint.resolvedFor(this);
        painter.setPen(isChecked() ? QPen(tint, 1.5) : Qt::NoPen);
        QColor fill = m_background.resolvedFor(this);
        if (isChecked()) {
            // The tint replaces the background fill instead of being laid over it, so a checked
            // chip's colour does not depend on m_background.
            fill = tint;
            fill.setAlphaF(float(picker::kChipSelectedTintOpacity));
        }
        painter.setBrush(fill);
        painter.drawRoundedRect(box, kChipRadius, kChipRadius);

        const QFontMetrics sample(m_sampleFont), name(m_nameFont);
        const int left = kPadding;
        const int width = this->width() - 2 * kPadding;
        // Centres the two lines as one block: 34 of text in a chip 50 high starts at 8. A chip
        // stretched taller by its row gets the extra space split above and below.
        const int top = (height() - linesHeight()) / 2;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(m_sampleFont);
        painter.drawText(QRect(left, top, width, sample.height()), Qt::AlignLeft | Qt::AlignVCenter, m_sample);
        QColor secondary = palette().color(QPalette::WindowText);
        secondary.setAlphaF(kSecondaryOpacity);
        painter.setPen(secondary);
        painter.setFont(m_nameFont);
        painter.drawText(QRect(left, top + sample.height() + kLineSpacing, width, name.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
        // Painted last so the chip does not cover it. The ring follows the full widget rectangle,
        // 1 outside the box, hence the radius that is 1 larger.
        ui::FocusRing::paintIfFocused(painter, *this, QRectF(rect()), kChipRadius + 1);
    }

private:
    // Shared by sizeHint() and paintEvent(), so the space asked for matches the space drawn into.
    // A change to the line layout in paintEvent() has to be made here as well.
    int linesHeight() const
    {
        return QFontMetrics(m_sampleFont).height() + kLineSpacing + QFontMetrics(m_nameFont).height();
    }

    framemodel::TextFontFamily m_family;
    QString m_sample;
    QFont m_sampleFont;
    QFont m_nameFont;
    ui::DynamicColor m_background;
    ui::DynamicColor m_tint;
};

} // namespace

QFont chipFont(framemodel::TextFontFamily family, double pixelSize, framemodel::FontWeight weight)
{
    QFont font = framemodel::font(family, pixelSize, weight);
    // Sets the size in whole pixels, whatever size the font came with, since QFont takes an
    // integer here: 14.5 becomes 15.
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
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(8);
        // Equal stretch keeps the columns the same width whatever their chips hold. The counter
        // hides the outer layout named `column` inside this loop alone; the layout is used again
        // further down.
        for (int column = 0; column < kColumns; ++column) grid->setColumnStretch(column, 1);
        int index = 0;
        for (const picker::Chip& model : picker::chips(section.group, m_selection)) {
            // Named in the window's language, as the other font pickers name them ("冬青黑体" is
            // "Hiragino Sans" in English).
            auto* chip =
                new FontChip(model, l10n::AppL10n::string(model.name, language), chipBackground, selectionTint, this);
            // A copy, because `model` refers to an element of the loop's list and the click
            // handler outlives it.
            const framemodel::TextFontFamily family = model.family;
            // Qt flips a checkable button before it emits clicked, so the clicked chip has already
            // changed its state here. Setting the old selection again undoes that, also when the
            // chip was the selected one.
            connect(chip, &QAbstractButton::clicked, this, [this, family] {
                setSelection(m_selection); // the choice shows once the cover says so
                if (onSelect) onSelect(family);
            });
            grid->addWidget(chip, index / kColumns, index % kColumns);
            // One chip is kept per family: if two sections listed the same family, the later chip
            // would replace the earlier one here and setSelection() would no longer reach the
            // first. chip() uses at(), which throws for a family that no section listed.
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
    // Visits every chip, so the old mark is cleared in the same pass that sets the new one.
    // setChecked() does not emit clicked, so onSelect stays silent.
    for (const auto& [each, chip] : m_chips) chip->setChecked(each == family);
}

} // namespace borealith::magazine
