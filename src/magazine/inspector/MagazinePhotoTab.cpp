/*
 * Edits how the photo sits in the cover: its scale, by slider or preset, and its position along
 * two axes. The sliders and presets pass current() through a MagazineEditing function and write
 * the result; refresh() then brings the values back to the controls. The percentage is set in
 * refresh() alone, so it follows the cover and not the slider. The reset clears the stored
 * position and scale instead of writing numbers.
 */
#include "magazine/inspector/MagazinePhotoTab.h"

#include "l10n/AppL10n.h"
#include "magazine/MagazineEditing.h"
#include "ui/controls/KeptTextLabel.h"
#include "ui/controls/SectionCard.h"
#include "ui/look/Fonts.h"
#include "ui/controls/StepSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace borealith::magazine {

using framemodel::MagazineConfiguration;

namespace {

// Each preset lies within the scale slider's range of 1 to 4, so the slider can show it.
constexpr double kScalePresets[] = {1, 1.25, 1.5, 2};
constexpr int kPresetPadding = 16;

} // namespace

QList<ui::SymbolUse> MagazinePhotoTab::symbols()
{
    // The names repeat those the constructor draws; a symbol changed there has to be changed here
    // too, or the list no longer matches the tab.
    return {symbolLabelUse(QStringLiteral("hand.draw")),
            symbolLabelUse(QStringLiteral("arrow.up.left.and.arrow.down.right")),
            symbolButtonUse(QStringLiteral("scope"))};
}

MagazinePhotoTab::MagazinePhotoTab(MagazineInspectorSource source, l10n::AppLanguage language, QWidget* parent)
    : MagazineInspectorTab(std::move(source), language, parent)
{
    ui::SectionCard* canvas = addSection(L10N_KEY("画布交互"));
    canvas->addWidget(symbolLabel(QStringLiteral("hand.draw"), text(L10N_KEY("拖动画面调整位置"))));
    canvas->addWidget(
        symbolLabel(QStringLiteral("arrow.up.left.and.arrow.down.right"), text(L10N_KEY("双指或触控板捏合缩放"))));
    canvas->addWidget(ui::sectionNote(text(L10N_KEY("点击文字可选中对应图层；直接拖动文字即可重新排版。"))));

    ui::SectionCard* zoom = addSection(L10N_KEY("显示比例"));
    m_percent = new ui::KeptTextLabel(this);
    m_percent->setFont(ui::Fonts::monospacedDigits(11, QFont::DemiBold));
    zoom->addRow(text(L10N_KEY("缩放")), m_percent);
    // From 1 to 4 in steps of 0.01 makes 300 steps, each one percent of the photo's unscaled size.
    m_scale = stepSlider(1, 4, 0.01, text(L10N_KEY("照片缩放")), this);
    m_scale->onChange = [this](double scale) { write(MagazineEditing::withPhotoScale(current(), scale)); };
    zoom->addWidget(m_scale);
    auto* presets = new QWidget(this);
    auto* presetRow = new QHBoxLayout(presets);
    presetRow->setContentsMargins(0, 0, 0, 0);
    presetRow->setSpacing(8);
    for (double preset : kScalePresets) {
        // int() cuts off and does not round. The present values come out whole, 1.25 giving 125,
        // but a preset of 1.15 would read 114%, since its product with 100 falls just below 115 in
        // a double.
        const QString title = QString::number(int(preset * 100)) + u'%';
        auto* button = new QPushButton(title, presets);
        // Set before the minimum width is worked out below, which measures the title in the
        // button's own font.
        button->setFont(ui::Fonts::system(11));
        button->setAccessibleName(title);
        // As wide as the title needs, sharing the row's width: the style's wide default for
        // buttons would push the four past a narrow inspector.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(title) + kPresetPadding);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // `preset` is captured by value, as the loop variable is gone by the time of a click; the
        // cover is read at the click, so other edits made since are kept.
        connect(button, &QPushButton::clicked, this,
                [this, preset] { write(MagazineEditing::withPhotoScale(current(), preset)); });
        presetRow->addWidget(button);
    }
    zoom->addWidget(presets);

    ui::SectionCard* position = addSection(L10N_KEY("照片位置"));
    m_horizontal = stepSlider(-1, 1, 0.01, text(L10N_KEY("水平")), this);
    m_horizontal->onChange = [this](double x) { write(MagazineEditing::withPhotoPositionX(current(), x)); };
    position->addRow(text(L10N_KEY("水平")), m_horizontal);
    m_vertical = stepSlider(-1, 1, 0.01, text(L10N_KEY("垂直")), this);
    m_vertical->onChange = [this](double y) { write(MagazineEditing::withPhotoPositionY(current(), y)); };
    position->addRow(text(L10N_KEY("垂直")), m_vertical);
    m_reset = symbolButton(QStringLiteral("scope"), text(L10N_KEY("恢复默认取景")), this);
    connect(m_reset, &QAbstractButton::clicked, this, [this] {
        // Two writes, position first, as two separate steps of the cover.
        MagazineConfiguration configuration = current();
        configuration.photoPosition.reset();
        write(configuration);
        // Read again, because the local copy dates from before the first write: reusing it would
        // overwrite anything the host changed in the cover while taking that write.
        configuration = current();
        configuration.photoScale.reset();
        write(std::move(configuration));
    });
    position->addWidget(m_reset);
}

void MagazinePhotoTab::refresh(const MagazineConfiguration& configuration)
{
    m_scale->showValue(MagazineEditing::photoScale(configuration));
    m_percent->setText(QString::number(MagazineEditing::photoScalePercent(configuration)) + u'%');
    m_horizontal->showValue(MagazineEditing::photoPositionX(configuration));
    m_vertical->showValue(MagazineEditing::photoPositionY(configuration));
    m_reset->setEnabled(MagazineEditing::canResetPhotoFraming(configuration));
}

} // namespace borealith::magazine
