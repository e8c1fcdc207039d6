#include "framing/inspector/EditorParts.h"

#include "framing/inspector/Chips.h"
#include "framing/inspector/TemplateOptionsEditor.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>

namespace borealith::framing::inspector {

using framemodel::FramePreset;
using framemodel::PluginFontFamily;
using Options = framemodel::FrameTemplateOptions;

namespace {

using Rows = std::vector<ViewSpec>;

Rows operator+(Rows a, const Rows& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

ViewSpec slider(const EditorContext& c, const QString& titleKey, double Options::*field, double lower, double upper,
                double step)
{
    return plainSliderRow(c, titleKey, optionField(c.options, field), lower, upper, step);
}

Rows sizeWeight(const EditorContext& c, const QString& line, double Options::*size, double Options::*weight)
{
    return sizeWeightRows(c, line, optionField(c.options, size), optionField(c.options, weight));
}

SectionSpec section(const QString& key, const QString& header, Rows rows, const QString& footer = {})
{
    return {key, header, footer, std::move(rows)};
}

SectionSpec typography(const EditorContext& c, Rows rows)
{
    return section(QStringLiteral("advanced-typography"), c.tr(L10N_KEY("排版")), std::move(rows));
}

SectionSpec margins(const EditorContext& c, const QString& headerKey, Rows rows, const QString& footer = {})
{
    return section(QStringLiteral("advanced-margins"), c.tr(headerKey), std::move(rows), footer);
}

Rows paddingRows(const EditorContext& c)
{
    const OptionsBinding& o = c.options;
    return {percentRow(c, L10N_KEY("顶部"), optionField(o, &Options::paddingTop)),
            percentRow(c, L10N_KEY("底部"), optionField(o, &Options::paddingBottom)),
            percentRow(c, L10N_KEY("左侧"), optionField(o, &Options::paddingLeft)),
            percentRow(c, L10N_KEY("右侧"), optionField(o, &Options::paddingRight))};
}

SectionSpec paddingSection(const EditorContext& c)
{
    return margins(c, L10N_KEY("留白"), paddingRows(c));
}

SectionSpec overlayPaddingSection(const EditorContext& c)
{
    const OptionsBinding& o = c.options;
    Rows rows{optionToggle(c, L10N_KEY("文字叠加在照片上（不加留白）"), optionField(o, &Options::paddingInside))};
    if (c.current().paddingInside)
        rows.push_back(percentRow(c, L10N_KEY("文字距底部"), optionField(o, &Options::paddingBottom)));
    else
        rows = rows + paddingRows(c);
    return margins(c, L10N_KEY("留白"), rows);
}

Rows sidesPaddingRows(const EditorContext& c)
{
    const OptionsBinding& o = c.options;
    return {percentRow(c, L10N_KEY("顶部"), optionField(o, &Options::paddingTop)),
            percentRow(c, L10N_KEY("底部"), optionField(o, &Options::paddingBottom), 0, 60),
            percentRow(c, L10N_KEY("两侧"), sidesPaddingBinding(o))};
}

SectionSpec textLayoutSection(const EditorContext& c, bool showsAlignment)
{
    Rows rows{fontFamilyPicker(c), fontStylePicker(c)};
    if (showsAlignment) rows.push_back(alignmentPicker(c));
    rows.push_back(slider(c, L10N_KEY("字号"), &Options::fontSize, 24, 200, 1));
    rows.push_back(slider(c, L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100));
    return typography(c, rows);
}

SectionSpec secondLineSection(const EditorContext& c)
{
    const OptionsBinding& o = c.options;
    Rows rows{optionToggle(c, L10N_KEY("曝光行单独样式"), optionalField(o, &Options::doubleLine2Style, false))};
    if (c.current().doubleLine2Style.value_or(false)) {
        rows = rows + sizeWeightRows(c, L10N_KEY("曝光行"), doubleLine2SizeBinding(o), doubleLine2WeightBinding(o));
        rows.push_back(colorRow(c, L10N_KEY("曝光行颜色"), doubleLine2ColorBinding(o)));
    }
    return section(QStringLiteral("advanced-second-line"), QString(), rows);
}

// The border-width slider and its quick values, all four sides in one write.
ViewSpec quickWidthButtons(const EditorContext& c)
{
    const OptionsBinding options = c.options;
    const std::vector<std::pair<QString, double>> presets{{c.tr(L10N_KEY("无")), 0},
                                                          {c.tr(L10N_KEY("窄")), 50},
                                                          {c.tr(L10N_KEY("标准")), 100},
                                                          {c.tr(L10N_KEY("宽")), 200}};
    return {QStringLiteral("quick-widths"),
            [presets] {
                auto* group = new QWidget;
                auto* row = new QHBoxLayout(group);
                row->setContentsMargins(0, 0, 0, 0);
                row->setSpacing(4);
                for (const auto& [title, value] : presets) {
                    // Compact chips: four of them fit beside each other in the narrowest column.
                    auto* button = new ChipButton(title, QString(), group);
                    button->setAccessibleName(title);
                    button->setProperty("paddingValue", value);
                    row->addWidget(button);
                }
                row->addStretch(1);
                return group;
            },
            [options](QWidget* group) {
                for (auto* button : group->findChildren<QAbstractButton*>()) {
                    QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
                    const double value = button->property("paddingValue").toDouble();
                    QObject::connect(button, &QAbstractButton::clicked, button,
                                     [options, value] { setUniformPadding(options, value); });
                }
            }};
}

SectionSpec borderWidthSection(const EditorContext& c)
{
    return section(
        QStringLiteral("advanced-border-width"), c.tr(L10N_KEY("边框宽度")),
        {plainSliderRow(c, L10N_KEY("四边宽度"), fourSidePaddingBinding(c.options), 0, 1000, 10), quickWidthButtons(c)},
        c.tr(L10N_KEY("快捷值采用统一的 4096 px 画布标尺。")));
}

SectionSpec noteSection(const EditorContext& c, const QString& noteKey)
{
    return section(QStringLiteral("advanced-note"), c.tr(L10N_KEY("模板参数")), {noteRow(noteKey, c.tr(noteKey))});
}

SectionSpec positionSection(const EditorContext& c, const QString& titleKey, const Binding<double>& percent,
                            double reset, const QString& footerKey)
{
    SliderSpec spec{c.tr(titleKey), 0, 100, 1, 0, QStringLiteral("%"), QString()};
    spec.resetValue = reset;
    spec.resetTitle = c.tr(L10N_KEY("重置"));
    return section(QStringLiteral("advanced-position"), c.tr(L10N_KEY("位置")), {sliderRow(spec, percent)},
                   c.tr(footerKey));
}

} // namespace

std::vector<SectionSpec> advancedPart(const EditorContext& c)
{
    const OptionsBinding& o = c.options;
    switch (c.preset()) {
    case FramePreset::original: return {noteSection(c, L10N_KEY("原图模板没有额外参数。"))};
    case FramePreset::cinema: return {noteSection(c, L10N_KEY("电影宽幅固定使用 2.35:1 画面与上下电影黑边。"))};
    case FramePreset::filmEdge:
        return {noteSection(c, L10N_KEY("片边尺寸按真实胶片比例绘制：135 含齿孔与边码，120 无齿孔、片边更宽。"))};
    case FramePreset::border:
    case FramePreset::sequence: return {borderWidthSection(c)};
    case FramePreset::galleryLabel: return {typography(c, {fontFamilyPicker(c)}), overlayPaddingSection(c)};
    case FramePreset::info:
        return {typography(c,
                           {fontFamilyPicker(c),
                            slider(c, L10N_KEY("次要文字字重"), &Options::secondaryTextFontWeight, 100, 900, 100)}),
                paddingSection(c)};
    case FramePreset::single:
    case FramePreset::captionLine:
    case FramePreset::captionStack: return {textLayoutSection(c, true), overlayPaddingSection(c)};
    case FramePreset::double_: return {textLayoutSection(c, true), secondLineSection(c), overlayPaddingSection(c)};
    case FramePreset::shotLine:
    case FramePreset::shotStack: return {typography(c, {fontFamilyPicker(c)}), paddingSection(c)};
    case FramePreset::film:
    case FramePreset::filmGlow:
        return {typography(c,
                           {fontFamilyPicker(c), slider(c, L10N_KEY("曝光数值字号"), &Options::fontSize, 20, 300, 1),
                            slider(c, L10N_KEY("曝光标签字号"), &Options::labelSize, 12, 220, 1),
                            slider(c, L10N_KEY("相机信息字号"), &Options::detailSize, 12, 240, 1),
                            slider(c, L10N_KEY("文字边距"), &Options::margin, 20, 900, 1)})};
    case FramePreset::filmBorder: {
        Rows rows{fontFamilyPicker(c), slider(c, L10N_KEY("字号"), &Options::fontSize, 20, 180, 1)};
        if (c.current().fontFamily != PluginFontFamily::digital7)
            rows.push_back(slider(c, L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100));
        rows.push_back(slider(c, L10N_KEY("两侧文字边距"), &Options::textMargin, 0, 600, 1));
        return {typography(c, rows)};
    }
    case FramePreset::dataBar:
        return {
            typography(c,
                       {optionToggle(c, L10N_KEY("紧凑布局"), optionField(o, &Options::compact)), fontFamilyPicker(c),
                        fontStylePicker(c), slider(c, L10N_KEY("字号"), &Options::fontSize, 24, 200, 1),
                        slider(c, L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100)}),
            overlayPaddingSection(c)};
    case FramePreset::metadataBar: return {textLayoutSection(c, false), paddingSection(c)};
    case FramePreset::poster:
        return {typography(c,
                           Rows{fontFamilyPicker(c)} +
                               sizeWeight(c, L10N_KEY("日期"), &Options::text1Size, &Options::text1Weight) +
                               sizeWeight(c, L10N_KEY("标题"), &Options::text2Size, &Options::text2Weight) +
                               sizeWeight(c, L10N_KEY("副标题"), &Options::text3Size, &Options::text3Weight) +
                               sizeWeight(c, L10N_KEY("地点"), &Options::text4Size, &Options::text4Weight) +
                               sizeWeight(c, L10N_KEY("说明"), &Options::text5Size, &Options::text5Weight) +
                               Rows{slider(c, L10N_KEY("阴影"), &Options::shadowSize, 0, 100, 1)}),
                margins(c, L10N_KEY("位置"),
                        {percentRow(c, L10N_KEY("顶部"), optionField(o, &Options::paddingTop)),
                         percentRow(c, L10N_KEY("底部"), optionField(o, &Options::paddingBottom)),
                         percentRow(c, L10N_KEY("左侧"), optionField(o, &Options::paddingLeft))})};
    case FramePreset::editorialNote:
        return {typography(c,
                           Rows{fontFamilyPicker(c)} +
                               sizeWeight(c, L10N_KEY("标签"), &Options::tagSize, &Options::tagWeight) +
                               sizeWeight(c, L10N_KEY("标题"), &Options::titleSize, &Options::titleWeight) +
                               sizeWeight(c, L10N_KEY("说明"), &Options::descriptionSize, &Options::descriptionWeight) +
                               sizeWeight(c, L10N_KEY("参数"), &Options::exifSize, &Options::exifWeight) +
                               Rows{slider(c, L10N_KEY("阴影"), &Options::shadowSize, 0, 100, 1)}),
                margins(c, L10N_KEY("位置"),
                        {percentRow(c, L10N_KEY("顶部"), optionField(o, &Options::paddingTop)),
                         percentRow(c, L10N_KEY("底部"), optionField(o, &Options::paddingBottom))})};
    case FramePreset::filmRecord:
        return {
            typography(c,
                       Rows{fontFamilyPicker(c), fontStylePicker(c)} +
                           sizeWeight(c, L10N_KEY("主标题"), &Options::fontSize, &Options::fontWeight) +
                           sizeWeight(c, L10N_KEY("副文字"), &Options::detailSize, &Options::secondaryTextFontWeight) +
                           Rows{slider(c, L10N_KEY("行距"), &Options::margin, 0, 300, 1)}),
            margins(c, L10N_KEY("留白"),
                    {percentRow(c, L10N_KEY("顶部"), optionField(o, &Options::paddingTop)),
                     percentRow(c, L10N_KEY("左侧"), optionField(o, &Options::paddingLeft)),
                     percentRow(c, L10N_KEY("右侧"), optionField(o, &Options::paddingRight))})};
    case FramePreset::nightSky:
    case FramePreset::lunarSilver:
    case FramePreset::nocturne:
        return {typography(c,
                           {fontFamilyPicker(c), slider(c, L10N_KEY("参数字号"), &Options::fontSize, 24, 120, 1),
                            slider(c, L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100)}),
                paddingSection(c)};
    case FramePreset::darkroomTimestamp: {
        const Options current = c.current();
        Rows rows{fontFamilyPicker(c), slider(c, L10N_KEY("字号"), &Options::fontSize, 28, 180, 1)};
        if (current.darkroomShowsShutter.value_or(false) || current.darkroomShowsAperture.value_or(false) ||
            current.darkroomShowsLocation.value_or(false))
            rows.push_back(slider(c, L10N_KEY("细节字号"), &Options::detailSize, 18, 100, 1));
        return {typography(c, rows)};
    }
    case FramePreset::overlayMark:
        return {
            typography(c,
                       Rows{fontFamilyPicker(c)} +
                           sizeWeight(c, L10N_KEY("相机行"), &Options::fontSize, &Options::fontWeight) +
                           sizeWeight(c, L10N_KEY("曝光行"), &Options::detailSize, &Options::secondaryTextFontWeight) +
                           Rows{slider(c, L10N_KEY("行距"), &Options::margin, 0, 400, 1)}),
            positionSection(c, L10N_KEY("垂直位置"), fractionPercentBinding(o, &Options::overlayPositionY, 92), 92,
                            L10N_KEY("整组文字水平居中；放不下时会整体缩小。"))};
    case FramePreset::exhibitCaption:
        return {typography(c,
                           {fontFamilyPicker(c), slider(c, L10N_KEY("字号"), &Options::fontSize, 8, 320, 1),
                            slider(c, L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100),
                            slider(c, L10N_KEY("行距"), &Options::margin, 0, 300, 1)}),
                margins(c, L10N_KEY("留白"), sidesPaddingRows(c)),
                positionSection(c, L10N_KEY("文字位置"),
                                fractionPercentBinding(o, &Options::exhibitCaptionPosition, 33), 33,
                                L10N_KEY("文字中心位于照片底边到画布底边之间的位置；每行放不下时会自动缩小。"))};
    case FramePreset::slideMount:
        return {typography(c, {fontFamilyPicker(c), slider(c, L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100)})};
    case FramePreset::blurBackdrop:
        return {
            typography(c,
                       Rows{fontFamilyPicker(c)} +
                           sizeWeight(c, L10N_KEY("相机行"), &Options::fontSize, &Options::fontWeight) +
                           sizeWeight(c, L10N_KEY("曝光行"), &Options::detailSize, &Options::secondaryTextFontWeight) +
                           Rows{slider(c, L10N_KEY("行距"), &Options::margin, 0, 400, 1)}),
            margins(c, L10N_KEY("留白"), sidesPaddingRows(c),
                    c.tr(L10N_KEY("照片完整显示在留白之内；文字居中排在照片下方的留白里。")))};
    }
    return {};
}

SectionSpec advancedDisclosureSection(const EditorContext& c)
{
    const std::weak_ptr<TemplateOptionsEditor> editor = c.editor->shared_from_this();
    const bool open = c.editor->showsAdvancedDisclosure();
    Binding<bool> expanded{[editor] {
                               auto e = editor.lock();
                               return e && e->showsAdvancedDisclosure();
                           },
                           [editor](bool on) {
                               if (auto e = editor.lock()) e->setShowsAdvancedDisclosure(on);
                           }};
    ViewSpec row = optionToggle(c, L10N_KEY("高级参数"), expanded, QStringLiteral("template-options-advanced"));
    const QString state = open ? c.tr(L10N_KEY("已展开")) : c.tr(L10N_KEY("已收起"));
    const QString hint = c.tr(L10N_KEY("高级参数不会影响常用控件的即时预览"));
    row.update = [update = row.update, state, hint](QWidget* w) {
        update(w);
        w->setAccessibleDescription(state + QStringLiteral(". ") + hint);
    };
    return section(QStringLiteral("advanced-disclosure"), QString(), {row});
}

SectionSpec resetSection(const EditorContext& c)
{
    const std::weak_ptr<TemplateOptionsEditor> editor = c.editor->shared_from_this();
    const QString title = c.tr(L10N_KEY("恢复此模板默认值"));
    const QString question = c.tr(L10N_KEY("恢复此模板默认值？"));
    const QString message = c.tr(L10N_KEY("当前模板的留白、排版、颜色与文字参数都会被重置为默认。"));
    const QString confirm = c.tr(L10N_KEY("恢复默认值"));
    const QString cancel = c.tr(L10N_KEY("取消"));
    return section(QStringLiteral("reset"), QString(),
                   {{QStringLiteral("reset-button"),
                     [] {
                         auto* button = new QPushButton;
                         button->setObjectName(QStringLiteral("template-options-reset"));
                         return button;
                     },
                     [=](QWidget* w) {
                         auto* button = static_cast<QPushButton*>(w);
                         button->setText(title);
                         button->setAccessibleName(title);
                         QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
                         QObject::connect(button, &QPushButton::clicked, button, [=] {
                             auto* box = new QMessageBox(QMessageBox::Warning, question, question,
                                                         QMessageBox::NoButton, button->window());
                             box->setInformativeText(message);
                             box->setWindowModality(Qt::WindowModal);
                             box->setAttribute(Qt::WA_DeleteOnClose);
                             QPushButton* yes = box->addButton(confirm, QMessageBox::DestructiveRole);
                             box->addButton(cancel, QMessageBox::RejectRole);
                             QObject::connect(box, &QMessageBox::buttonClicked, box, [editor, yes](QAbstractButton* b) {
                                 if (b != yes) return;
                                 if (auto e = editor.lock()) e->resetTemplateOptions();
                             });
                             box->open();
                         });
                     }}});
}

} // namespace borealith::framing::inspector
