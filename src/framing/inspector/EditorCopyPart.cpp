/*
 * Turns the editor's preset into the sections where its wording is edited: text lines, font
 * pickers, toggles, frame numbers and positions. copyPart picks the rows in one switch, and the
 * helpers above it bind a row to a member of the options or, for fonts, of the configuration.
 * Values pass through bindings, but the choice of rows, the font samples and the film edge prompt
 * are read during the build, so a change to those shows after the next build. Building also has a
 * side effect: templateTextRow registers its line with the editor.
 */
#include "framing/inspector/EditorParts.h"

#include "framing/inspector/SessionBindings.h"
#include "framing/inspector/TemplateOptionsEditor.h"

namespace borealith::framing::inspector {

using framemodel::FrameConfiguration;
using framemodel::FramePreset;
using framemodel::FrameTemplateOptions;
using Options = FrameTemplateOptions;

namespace {

using Rows = std::vector<ViewSpec>;

// The member pointer names the options field to edit, so a new text line needs no binding code of
// its own. Without a placeholder, templateTextRow makes a prompt from the title.
ViewSpec text(const EditorContext& c, const QString& title, QString Options::*field,
              std::optional<QString> placeholder = std::nullopt)
{
    return templateTextRow(c, title, optionField(c.options, field), placeholder);
}

// Serves both typefaces; the member pointer tells which. They live in the configuration, not in
// the options, hence the separate binding. The sample is a plain string fixed at build time.
ViewSpec fontPicker(const EditorContext& c, const QString& titleKey, const QString& identifier,
                    std::optional<framemodel::TextFontFamily> FrameConfiguration::*field, const QString& sample)
{
    const auto configuration = c.editor->configuration();
    Binding<std::optional<framemodel::TextFontFamily>> selection{
        [configuration, field] { return configuration.get().*field; },
        [configuration, field](std::optional<framemodel::TextFontFamily> value) {
            // Starts from the configuration as it is at the moment of writing, not as it was at
            // build time, so changes made to other members in between are kept.
            auto next = configuration.get();
            next.*field = value;
            configuration.set(next);
        }};
    return fontPickerRow(c.tr(titleKey), c.tr(L10N_KEY("跟随模板")), identifier, c.language, selection, sample);
}

ViewSpec signatureFont(const EditorContext& c, const QString& sample)
{
    return fontPicker(c, L10N_KEY("署名字体"), QStringLiteral("signature-font-picker"),
                      &FrameConfiguration::signatureFont, sample);
}

ViewSpec captionFont(const EditorContext& c, const QString& sample)
{
    return fontPicker(c, L10N_KEY("文案字体"), QStringLiteral("caption-font-picker"), &FrameConfiguration::captionFont,
                      sample);
}

// Shared by overlayMark, which adds a text footer, and blurBackdrop, which adds the token chips.
Rows overlayRows(const EditorContext& c)
{
    const OptionsBinding& o = c.options;
    Rows rows{text(c, L10N_KEY("相机行"), &Options::template1), text(c, L10N_KEY("曝光行"), &Options::template2),
              optionToggle(c, L10N_KEY("显示品牌 Logo"), optionalField(o, &Options::overlayShowsLogo, true))};
    // An unset option counts as on, the same default the toggle above is given. If the two
    // differed, the toggle could read on while the brand and divider rows were absent.
    if (c.current().overlayShowsLogo.value_or(true)) {
        rows.push_back(templateTextRow(c, L10N_KEY("Logo 品牌"),
                                       optionalField(o, &Options::overlayLogoBrand, QString()),
                                       QString(L10N_KEY("留空使用相机品牌"))));
        rows.push_back(text(c, L10N_KEY("Logo 分隔符"), &Options::divider));
    }
    return rows;
}

// The slider and the clamp have to agree on 0 to 99. Zero is a setting of its own: the footers
// shown with this row say that the number then comes from the digits at the end of the file name.
ViewSpec frameNumber(const EditorContext& c, const Binding<double>& number)
{
    return sliderRow({c.tr(L10N_KEY("帧号")), 0, 99, 1, 0, QString(), QString()}, clampedBinding(number, 0, 99));
}

// The reset value is in the slider's own unit, 0 to 100, not a fraction.
ViewSpec positionSlider(const EditorContext& c, const QString& titleKey, const Binding<double>& percent, double reset)
{
    SliderSpec spec{c.tr(titleKey), 0, 100, 1, 0, QStringLiteral("%"), QString()};
    spec.resetValue = reset;
    spec.resetTitle = c.tr(L10N_KEY("重置"));
    return sliderRow(spec, percent);
}

// The footer is plain text here; tokenSection leaves it empty and sets footerView instead.
SectionSpec section(const QString& key, const QString& header, Rows rows, const QString& footer = {})
{
    return {key, header, footer, std::move(rows)};
}

// "文案" with the token chips as its footer.
SectionSpec tokenSection(const EditorContext& c, Rows rows)
{
    SectionSpec spec = section(QStringLiteral("copy"), c.tr(L10N_KEY("文案")), std::move(rows));
    spec.footerView = tokenBarRow(c);
    return spec;
}

} // namespace

// An empty list means no section at all, header included. That is the result for presets without
// wording to edit, and for those whose wording is just a signature when the editor does not show
// one.
std::vector<SectionSpec> copyPart(const EditorContext& c)
{
    const FramePreset preset = c.preset();
    // A copy taken for this build: font samples and the film choice come from it, while the rows
    // edit through the bindings.
    const Options current = c.current();
    const OptionsBinding& o = c.options;
    const QString header = c.tr(L10N_KEY("文案"));
    const QString key = QStringLiteral("copy");
    // With no default label, a compiler that checks switches over enums can point out an
    // enumerator lacking a case. The return after the switch serves a value that matches none.
    switch (preset) {
    case FramePreset::original:
    case FramePreset::border:
    case FramePreset::sequence:
    case FramePreset::dataBar:
    case FramePreset::metadataBar:
    case FramePreset::cinema:
    case FramePreset::nocturne: return {};
    case FramePreset::galleryLabel:
        if (!c.showsSignature()) return {};
        return {section(key, header,
                        {text(c, L10N_KEY("署名"), &Options::label, QString(L10N_KEY("@photographer"))),
                         signatureFont(c, current.label)})};
    case FramePreset::info: {
        Rows rows;
        // The signature is one line among others here: hiding it removes the text and its font
        // picker and leaves the four data lines.
        if (c.showsSignature()) {
            rows.push_back(text(c, L10N_KEY("署名"), &Options::artist, QString(L10N_KEY("留空则只显示日期"))));
            rows.push_back(signatureFont(c, current.artist));
        }
        // The exposure line is template1 and the camera line template2, the reverse of double_
        // below, so titles and fields have to be matched preset by preset.
        rows.push_back(text(c, L10N_KEY("曝光行"), &Options::template1));
        rows.push_back(text(c, L10N_KEY("相机行"), &Options::template2));
        rows.push_back(text(c, L10N_KEY("日期行"), &Options::template3));
        rows.push_back(text(c, L10N_KEY("镜头行"), &Options::template4));
        return {tokenSection(c, rows)};
    }
    case FramePreset::single:
    case FramePreset::double_: {
        Rows rows{text(c, L10N_KEY("眉题"), &Options::topLabel, QString(L10N_KEY("SHOT ON"))),
                  text(c, L10N_KEY("分隔符"), &Options::divider)};
        // Both presets share the first two rows; double_ then edits template1 and template2, and
        // single the one field template_.
        if (preset == FramePreset::double_) {
            rows.push_back(text(c, L10N_KEY("相机行"), &Options::template1));
            rows.push_back(text(c, L10N_KEY("曝光行"), &Options::template2));
        } else {
            rows.push_back(text(c, L10N_KEY("元数据行"), &Options::template_));
        }
        return {tokenSection(c, rows)};
    }
    case FramePreset::shotLine:
        // This label goes through optionalField, with empty text standing for unset, because the
        // text helper takes plain QString members.
        return {
            section(key, header,
                    {templateTextRow(c, L10N_KEY("Shot on 文案"), optionalField(o, &Options::shotOnLabel, QString()),
                                     QString(L10N_KEY("Shot on")))})};
    case FramePreset::shotStack:
        return {section(key, header, {text(c, L10N_KEY("眉题"), &Options::topLabel, QString(L10N_KEY("SHOT ON")))})};
    case FramePreset::film:
    case FramePreset::filmGlow:
        if (!c.showsSignature()) return {};
        return {section(key, header,
                        {text(c, L10N_KEY("署名"), &Options::artist, QString(L10N_KEY("留空则显示拍摄日期"))),
                         signatureFont(c, current.artist)})};
    case FramePreset::filmBorder:
        return {tokenSection(
            c,
            {text(c, L10N_KEY("曝光"), &Options::template1), text(c, L10N_KEY("相机"), &Options::template2),
             text(c, L10N_KEY("镜头"), &Options::template3), text(c, L10N_KEY("分隔符"), &Options::divider)})};
    case FramePreset::captionLine:
        return {section(key, header,
                        {text(c, L10N_KEY("说明文字"), &Options::text, QString(L10N_KEY("写一句说明"))),
                         captionFont(c, current.text)})};
    case FramePreset::captionStack:
        // One font picker serves the two lines, with the first as its sample.
        return {section(key, header,
                        {text(c, L10N_KEY("第一行"), &Options::text1, QString(L10N_KEY("第一行说明"))),
                         text(c, L10N_KEY("第二行"), &Options::text2, QString(L10N_KEY("第二行说明"))),
                         captionFont(c, current.text1)})};
    case FramePreset::poster:
        // The font sample is text2, the title, rather than the first line as in captionStack.
        return {tokenSection(c,
                             {text(c, L10N_KEY("日期"), &Options::text1, QString(L10N_KEY("{TAKEN_AT}"))),
                              text(c, L10N_KEY("标题"), &Options::text2, QString(L10N_KEY("标题"))),
                              text(c, L10N_KEY("副标题"), &Options::text3, QString(L10N_KEY("副标题"))),
                              text(c, L10N_KEY("地点"), &Options::text4, QString(L10N_KEY("留空使用照片地点"))),
                              text(c, L10N_KEY("说明"), &Options::text5, QString(L10N_KEY("说明"))),
                              captionFont(c, current.text2)})};
    case FramePreset::editorialNote:
        return {section(key, header,
                        {text(c, L10N_KEY("标签"), &Options::tag, QString(L10N_KEY("NOTE"))),
                         text(c, L10N_KEY("标题"), &Options::title, QString(L10N_KEY("标题"))),
                         text(c, L10N_KEY("说明一"), &Options::description1, QString(L10N_KEY("说明"))),
                         text(c, L10N_KEY("说明二"), &Options::description2, QString(L10N_KEY("说明"))),
                         optionToggle(c, L10N_KEY("隐藏文案（保留曝光参数）"), optionField(o, &Options::hideText))})};
    case FramePreset::filmRecord:
        return {section(key, header,
                        {text(c, L10N_KEY("相机"), &Options::text1, QString(L10N_KEY("留空读取 EXIF"))),
                         text(c, L10N_KEY("镜头"), &Options::text2, QString(L10N_KEY("留空读取 EXIF"))),
                         text(c, L10N_KEY("胶片型号"), &Options::label, QString(L10N_KEY("留空则不显示")))},
                        c.tr(L10N_KEY("相机与镜头留空时自动读取 EXIF；胶片型号留空时不显示这一行。")))};
    case FramePreset::nightSky:
    case FramePreset::lunarSilver:
        return {section(key, header,
                        {text(c, L10N_KEY("眉题"), &Options::topLabel),
                         text(c, L10N_KEY("观测编号"), &Options::label, QString(L10N_KEY("例如 OBS. 026")))})};
    case FramePreset::darkroomTimestamp:
        // With nothing stored, the time reads on and the other three off. The position sliders get
        // their defaults, 50 and 17, twice: in the binding and as the reset value. Change both
        // together, or a reset would land away from the default.
        return {section(key, c.tr(L10N_KEY("显示内容")),
                        {optionToggle(c, L10N_KEY("拍摄时间"), optionalField(o, &Options::darkroomShowsTime, true)),
                         optionToggle(c, L10N_KEY("快门"), optionalField(o, &Options::darkroomShowsShutter, false)),
                         optionToggle(c, L10N_KEY("光圈"), optionalField(o, &Options::darkroomShowsAperture, false)),
                         optionToggle(c, L10N_KEY("地点"), optionalField(o, &Options::darkroomShowsLocation, false))}),
                section(QStringLiteral("copy-position"), c.tr(L10N_KEY("位置")),
                        {positionSlider(c, L10N_KEY("水平位置"),
                                        fractionPercentBinding(o, &Options::darkroomTimestampX, 50), 50),
                         positionSlider(c, L10N_KEY("垂直位置"),
                                        fractionPercentBinding(o, &Options::darkroomTimestampY, 17), 17)},
                        c.tr(L10N_KEY("位置以画布百分比计算；整组文字会自动收缩并限制在安全边距内。")))};
    case FramePreset::filmEdge: {
        // The film name's prompt follows the chosen film, or generic while none is chosen.
        // templateTextRow sends it through tr like any other placeholder.
        const QString edgeText =
            framemodel::defaultEdgeText(current.filmEdgeFilm.value_or(framemodel::FilmEdgeFilm::generic));
        return {section(key, c.tr(L10N_KEY("片边印字")),
                        {templateTextRow(c, L10N_KEY("胶片名"), optionField(o, &Options::label), edgeText),
                         frameNumber(c, filmEdgeFrameNumberBinding(o))},
                        c.tr(L10N_KEY("帧号为 0 时按文件名末尾数字自动编号。日期与曝光数据由上方的元数据开关控制。")))};
    }
    case FramePreset::overlayMark:
        return {section(key, header, overlayRows(c),
                        c.tr(L10N_KEY("Logo 品牌可填联名品牌（例如 Hasselblad），相机行仍显示相机品牌。")))};
    case FramePreset::exhibitCaption:
        return {section(key, header,
                        {text(c, L10N_KEY("标题"), &Options::text1, QString(L10N_KEY("留空读取照片标题"))),
                         text(c, L10N_KEY("相机"), &Options::text2, QString(L10N_KEY("留空读取 EXIF"))),
                         text(c, L10N_KEY("胶片型号"), &Options::label, QString(L10N_KEY("留空则不显示"))),
                         text(c, L10N_KEY("分隔符"), &Options::divider)},
                        c.tr(L10N_KEY("标题留空时读取照片自带的标题；相机留空时读取 EXIF；胶片型号留空时不显示。")))};
    case FramePreset::slideMount:
        return {section(
            key, c.tr(L10N_KEY("片框印字")),
            {templateTextRow(c, L10N_KEY("胶片名"), optionField(o, &Options::label), QString(L10N_KEY("E100"))),
             templateTextRow(c, L10N_KEY("右上文字"), optionField(o, &Options::text2), QString(L10N_KEY("SLIDE"))),
             frameNumber(c, slideFrameNumberBinding(o))},
            c.tr(L10N_KEY("帧号为 0 时按文件名末尾数字自动编号。")))};
    // The rows of overlayMark, but with the token chips in place of its note on the logo brand.
    case FramePreset::blurBackdrop: return {tokenSection(c, overlayRows(c))};
    }
    return {};
}

} // namespace borealith::framing::inspector
