/*
 * Holds the table of what each preset's options editor contains, and looks an editor up by preset.
 * `entries` composes the rows and sections from the helpers in `pieces`, `presetEditor` moves them
 * once into a static map, and `PresetEditor::part` picks one of an editor's three section lists.
 * No widget is made and no option is read here: rows carry accessors and conditions that run
 * later, against the options of the moment. The order of presets in the table has no effect on
 * lookup, but the order of sections and rows within an entry is the order in which they show.
 */
#include "framing/inspector/PresetEditor.h"

#include "framing/inspector/PresetEditorPieces.h"
#include "l10n/AppL10n.h"

#include <cassert>
#include <map>

namespace borealith::framing::inspector {

using framemodel::FramePreset;
using Options = framemodel::FrameTemplateOptions;

namespace {

using namespace pieces;

// One entry per preset: its copy, style and advanced sections, in the order they show.
struct Entry {
    // The lookup key. It has to be unique in the table, since a second entry for the same preset
    // would be dropped.
    FramePreset preset;
    PresetEditor editor;
};

// Each entry reads as the preset followed by three brace lists: copy, style, advanced. An empty
// list means the editor has nothing in that part; `border`, for one, has no copy, one colour
// section and one width section. Where two sections share a part they carry different keys, as
// `copy` and `copy-position` do for `darkroomTimestamp`. Helpers used by several entries, such as
// `overlayTexts` or `nightSkyTypography`, change all of those editors when they are edited.
std::vector<Entry> entries()
{
    using P = FramePreset;
    // An option's meaning depends on the preset: `label` is the signature in `galleryLabel`, the
    // film name in `slideMount` and the observation number in `nightSky`, so a title or range is
    // right for its own entry only. Some numbers are written twice and have to agree. In
    // `position(..., fraction(&Options::darkroomTimestampX, 50), 50)` the first 50 stands in for
    // an unset option and the second is the reset target, so a reset returns to the unset
    // position. In `limited(&Options::blurCornerRadius, 16, 0, 400), 0, 400, 4` the binding's
    // limits repeat the slider's.
    return {
        {P::original, {{}, {}, {note(L10N_KEY("原图模板没有额外参数。"))}}},
        {P::border, {{}, {colors(true, false, false)}, {borderWidth()}}},
        {P::sequence, {{}, {colors(true, false, false)}, {borderWidth()}}},
        {P::galleryLabel,
         {{signatureOnly({text(L10N_KEY("署名"), &Options::label, QString(L10N_KEY("@photographer"))),
                          signatureFont(&Options::label)})},
          {},
          {typography({fontFamily()}), overlayPadding()}}},
        {P::info,
         {{tokens({withSignature(text(L10N_KEY("署名"), &Options::artist, QString(L10N_KEY("留空则只显示日期")))),
                   withSignature(signatureFont(&Options::artist)), text(L10N_KEY("曝光行"), &Options::template1),
                   text(L10N_KEY("相机行"), &Options::template2), text(L10N_KEY("日期行"), &Options::template3),
                   text(L10N_KEY("镜头行"), &Options::template4)})},
          {darkModeColors(L10N_KEY("深色信息条（黑底白字）"))},
          {typography(
               {fontFamily(), slider(L10N_KEY("次要文字字重"), &Options::secondaryTextFontWeight, 100, 900, 100)}),
           padding()}}},
        {P::single,
         {{tokens(shotOnTexts(text(L10N_KEY("元数据行"), &Options::template_)))},
          {colors(true, true, true)},
          {textLayout(true), overlayPadding()}}},
        {P::double_,
         {{tokens(shotOnTexts(text(L10N_KEY("相机行"), &Options::template1)) +
                  Rows{text(L10N_KEY("曝光行"), &Options::template2)})},
          {colors(true, true, true)},
          {textLayout(true), secondLine(), overlayPadding()}}},
        {P::shotLine,
         {{copy({optionalText(L10N_KEY("Shot on 文案"), &Options::shotOnLabel, L10N_KEY("Shot on"))})},
          {colors(true, true, false)},
          {typography({fontFamily()}), padding()}}},
        {P::shotStack,
         {{copy({text(L10N_KEY("眉题"), &Options::topLabel, QString(L10N_KEY("SHOT ON")))})},
          {colors(true, true, false)},
          {typography({fontFamily()}), padding()}}},
        {P::film, {{signatureOnly(filmSignature())}, {colors(false, true, true)}, {filmTypography()}}},
        {P::filmGlow, {{signatureOnly(filmSignature())}, {colors(false, true, true), glow()}, {filmTypography()}}},
        {P::filmBorder,
         {{tokens({text(L10N_KEY("曝光"), &Options::template1), text(L10N_KEY("相机"), &Options::template2),
                   text(L10N_KEY("镜头"), &Options::template3), text(L10N_KEY("分隔符"), &Options::divider)})},
          {colors(true, true, true)},
          {typography({fontFamily(), slider(L10N_KEY("字号"), &Options::fontSize, 20, 180, 1),
                       whileOptions(weightedFace, slider(L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100)),
                       slider(L10N_KEY("两侧文字边距"), &Options::textMargin, 0, 600, 1)})}}},
        {P::dataBar,
         {{},
          {colors(true, true, false)},
          {typography({toggle(L10N_KEY("紧凑布局"), field(&Options::compact)), fontFamily(), fontStyle(),
                       slider(L10N_KEY("字号"), &Options::fontSize, 24, 200, 1),
                       slider(L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100)}),
           overlayPadding()}}},
        {P::metadataBar, {{}, {colors(true, true, false)}, {textLayout(false), padding()}}},
        {P::captionLine,
         {{copy({text(L10N_KEY("说明文字"), &Options::text, QString(L10N_KEY("写一句说明"))),
                 captionFont(&Options::text)})},
          {colors(true, true, true)},
          {textLayout(true), overlayPadding()}}},
        {P::captionStack,
         {{copy({text(L10N_KEY("第一行"), &Options::text1, QString(L10N_KEY("第一行说明"))),
                 text(L10N_KEY("第二行"), &Options::text2, QString(L10N_KEY("第二行说明"))),
                 captionFont(&Options::text1)})},
          {colors(true, true, true)},
          {textLayout(true), overlayPadding()}}},
        {P::poster,
         {{tokens({text(L10N_KEY("日期"), &Options::text1, QString(L10N_KEY("{TAKEN_AT}"))),
                   text(L10N_KEY("标题"), &Options::text2, QString(L10N_KEY("标题"))),
                   text(L10N_KEY("副标题"), &Options::text3, QString(L10N_KEY("副标题"))),
                   text(L10N_KEY("地点"), &Options::text4, QString(L10N_KEY("留空使用照片地点"))),
                   text(L10N_KEY("说明"), &Options::text5, QString(L10N_KEY("说明"))), captionFont(&Options::text2)})},
          {darkModeColors(L10N_KEY("浅色版式（白底黑字）"))},
          {typography({fontFamily(), sizeWeight(L10N_KEY("日期"), &Options::text1Size, &Options::text1Weight),
                       sizeWeight(L10N_KEY("标题"), &Options::text2Size, &Options::text2Weight),
                       sizeWeight(L10N_KEY("副标题"), &Options::text3Size, &Options::text3Weight),
                       sizeWeight(L10N_KEY("地点"), &Options::text4Size, &Options::text4Weight),
                       sizeWeight(L10N_KEY("说明"), &Options::text5Size, &Options::text5Weight),
                       slider(L10N_KEY("阴影"), &Options::shadowSize, 0, 100, 1)}),
           margins(L10N_KEY("位置"),
                   {percent(L10N_KEY("顶部"), &Options::paddingTop), percent(L10N_KEY("底部"), &Options::paddingBottom),
                    percent(L10N_KEY("左侧"), &Options::paddingLeft)})}}},
        {P::editorialNote,
         {{copy({text(L10N_KEY("标签"), &Options::tag, QString(L10N_KEY("NOTE"))),
                 text(L10N_KEY("标题"), &Options::title, QString(L10N_KEY("标题"))),
                 text(L10N_KEY("说明一"), &Options::description1, QString(L10N_KEY("说明"))),
                 text(L10N_KEY("说明二"), &Options::description2, QString(L10N_KEY("说明"))),
                 toggle(L10N_KEY("隐藏文案（保留曝光参数）"), field(&Options::hideText))})},
          {darkModeColors(L10N_KEY("浅色版式（白底黑字）"))},
          {typography({fontFamily(), sizeWeight(L10N_KEY("标签"), &Options::tagSize, &Options::tagWeight),
                       sizeWeight(L10N_KEY("标题"), &Options::titleSize, &Options::titleWeight),
                       sizeWeight(L10N_KEY("说明"), &Options::descriptionSize, &Options::descriptionWeight),
                       sizeWeight(L10N_KEY("参数"), &Options::exifSize, &Options::exifWeight),
                       slider(L10N_KEY("阴影"), &Options::shadowSize, 0, 100, 1)}),
           margins(L10N_KEY("位置"),
                   {percent(L10N_KEY("顶部"), &Options::paddingTop),
                    percent(L10N_KEY("底部"), &Options::paddingBottom)})}}},
        {P::cinema, {{}, {}, {note(L10N_KEY("电影宽幅固定使用 2.35:1 画面与上下电影黑边。"))}}},
        {P::filmRecord,
         {{copy({text(L10N_KEY("相机"), &Options::text1, QString(L10N_KEY("留空读取 EXIF"))),
                 text(L10N_KEY("镜头"), &Options::text2, QString(L10N_KEY("留空读取 EXIF"))),
                 text(L10N_KEY("胶片型号"), &Options::label, QString(L10N_KEY("留空则不显示")))},
                L10N_KEY("相机与镜头留空时自动读取 EXIF；胶片型号留空时不显示这一行。"))},
          {colors(true, true, true)},
          {typography({fontFamily(), fontStyle(),
                       sizeWeight(L10N_KEY("主标题"), &Options::fontSize, &Options::fontWeight),
                       sizeWeight(L10N_KEY("副文字"), &Options::detailSize, &Options::secondaryTextFontWeight),
                       slider(L10N_KEY("行距"), &Options::margin, 0, 300, 1)}),
           margins(L10N_KEY("留白"),
                   {percent(L10N_KEY("顶部"), &Options::paddingTop), percent(L10N_KEY("左侧"), &Options::paddingLeft),
                    percent(L10N_KEY("右侧"), &Options::paddingRight)})}}},
        {P::nightSky, {{nightSkyCopy()}, {colors(true, true, false)}, {nightSkyTypography(), padding()}}},
        {P::lunarSilver, {{nightSkyCopy()}, {colors(true, true, false)}, {nightSkyTypography(), padding()}}},
        {P::nocturne, {{}, {colors(true, true, false)}, {nightSkyTypography(), padding()}}},
        {P::darkroomTimestamp,
         {{{QStringLiteral("copy"),
            L10N_KEY("显示内容"),
            {toggle(L10N_KEY("拍摄时间"), optional(&Options::darkroomShowsTime, true)),
             toggle(L10N_KEY("快门"), optional(&Options::darkroomShowsShutter, false)),
             toggle(L10N_KEY("光圈"), optional(&Options::darkroomShowsAperture, false)),
             toggle(L10N_KEY("地点"), optional(&Options::darkroomShowsLocation, false))}},
           {QStringLiteral("copy-position"),
            L10N_KEY("位置"),
            {position(L10N_KEY("水平位置"), fraction(&Options::darkroomTimestampX, 50), 50),
             position(L10N_KEY("垂直位置"), fraction(&Options::darkroomTimestampY, 17), 17)},
            L10N_KEY("位置以画布百分比计算；整组文字会自动收缩并限制在安全边距内。")}},
          {colors(false, true, true), glow()},
          {typography(
              {fontFamily(), slider(L10N_KEY("字号"), &Options::fontSize, 28, 180, 1),
               whileOptions(darkroomDetails, slider(L10N_KEY("细节字号"), &Options::detailSize, 18, 100, 1))})}}},
        {P::filmEdge,
         {{{QStringLiteral("copy"),
            L10N_KEY("片边印字"),
            {{L10N_KEY("胶片名"), control::TextLine{field(&Options::label), std::nullopt, filmEdgeText}},
             frameNumber(filmEdgeFrameNumberBinding)},
            L10N_KEY("帧号为 0 时按文件名末尾数字自动编号。日期与曝光数据由上方的元数据开关控制。")}},
          {filmStock()},
          {note(L10N_KEY("片边尺寸按真实胶片比例绘制：135 含齿孔与边码，120 无齿孔、片边更宽。"))}}},
        {P::overlayMark,
         {{copy(overlayTexts(), L10N_KEY("Logo 品牌可填联名品牌（例如 Hasselblad），相机行仍显示相机品牌。"))},
          {colors(false, true, true),
           {QStringLiteral("style-shadow"),
            L10N_KEY("阴影"),
            {slider(L10N_KEY("阴影大小"), &Options::shadowSize, 0, 80, 1)}}},
          {twoLineTypography(),
           position(L10N_KEY("垂直位置"), fraction(&Options::overlayPositionY, 92), 92,
                    L10N_KEY("整组文字水平居中；放不下时会整体缩小。"))}}},
        {P::exhibitCaption,
         {{copy({text(L10N_KEY("标题"), &Options::text1, QString(L10N_KEY("留空读取照片标题"))),
                 text(L10N_KEY("相机"), &Options::text2, QString(L10N_KEY("留空读取 EXIF"))),
                 text(L10N_KEY("胶片型号"), &Options::label, QString(L10N_KEY("留空则不显示"))),
                 text(L10N_KEY("分隔符"), &Options::divider)},
                L10N_KEY("标题留空时读取照片自带的标题；相机留空时读取 EXIF；胶片型号留空时不显示。"))},
          {colors(true, true, true),
           {QStringLiteral("style-hairline"),
            L10N_KEY("细线"),
            {slider(L10N_KEY("细线宽度"), limited(&Options::exhibitHairlineWidth, 2, 0, 200), 0, 200, 1),
             color(L10N_KEY("细线颜色"),
                   [](const OptionsBinding& o) {
                       // Wrapped in a lambda because a row's accessor takes the options binding
                       // and nothing else; the member and the black default are fixed here. The
                       // binding is made when the control asks for it, not while the table is
                       // built.
                       return optionalColorBinding(o, &Options::exhibitHairlineColor, QStringLiteral("#000000"));
                   })}}},
          {typography({fontFamily(), slider(L10N_KEY("字号"), &Options::fontSize, 8, 320, 1),
                       slider(L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100),
                       slider(L10N_KEY("行距"), &Options::margin, 0, 300, 1)}),
           margins(L10N_KEY("留白"), sidesPaddings()),
           position(L10N_KEY("文字位置"), fraction(&Options::exhibitCaptionPosition, 33), 33,
                    L10N_KEY("文字中心位于照片底边到画布底边之间的位置；每行放不下时会自动缩小。"))}}},
        {P::slideMount,
         {{{QStringLiteral("copy"),
            L10N_KEY("片框印字"),
            {text(L10N_KEY("胶片名"), &Options::label, QString(L10N_KEY("E100"))),
             text(L10N_KEY("右上文字"), &Options::text2, QString(L10N_KEY("SLIDE"))),
             frameNumber(slideFrameNumberBinding)},
            L10N_KEY("帧号为 0 时按文件名末尾数字自动编号。")}},
          {backdrop(), slideMountFrame()},
          {typography({fontFamily(), slider(L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100)})}}},
        {P::blurBackdrop,
         {{tokens(overlayTexts())},
          {backdrop(),
           colors(false, true, true),
           {QStringLiteral("style-photo"),
            L10N_KEY("照片"),
            {slider(L10N_KEY("圆角"), limited(&Options::blurCornerRadius, 16, 0, 400), 0, 400, 4),
             slider(L10N_KEY("阴影大小"), &Options::shadowSize, 0, 200, 2)}}},
          {twoLineTypography(),
           margins(L10N_KEY("留白"), sidesPaddings(),
                   L10N_KEY("照片完整显示在留白之内；文字居中排在照片下方的留白里。"))}}},
    };
}

} // namespace

// Returns a reference into this editor, so it is good for as long as the editor is. For the
// editors handed out by `presetEditor` that is the rest of the program, as they sit in static
// storage.
const std::vector<EditorSection>& PresetEditor::part(EditorPart which) const
{
    // There is no default label, which lets a compiler warn here when a new part is added to the
    // enum but not handled.
    switch (which) {
    case EditorPart::copy: return copy;
    case EditorPart::style: return style;
    case EditorPart::advanced: return advanced;
    }
    // Reached only with a value outside the three enumerators; it gives every path a list to refer
    // to.
    return advanced;
}

// The first call builds the whole table, and later calls only search it. The map never changes
// after that, so callers may keep the reference, and asking twice for a preset gives the same
// object.
const PresetEditor& presetEditor(FramePreset preset)
{
    // Built by a lambda called on the spot, so that the map can be const although it is filled in
    // a loop. The language guarantees that a static local is initialised once, even if calls
    // overlap. Titles are stored untranslated, so one table serves whatever language is shown.
    static const std::map<FramePreset, PresetEditor> table = [] {
        std::map<FramePreset, PresetEditor> editors;
        // The temporary list lives until the loop ends, and its entries are not const, so each
        // editor is moved rather than copied. `emplace` keeps what is already there: with two
        // entries for one preset, the first wins and the second is lost without a message.
        for (Entry& entry : entries()) editors.emplace(entry.preset, std::move(entry.editor));
        return editors;
    }();
    // An editor with three empty parts. It is static because the function returns a reference,
    // which must not point to a local that ends with the call.
    static const PresetEditor none;
    const auto it = table.find(preset);
    // A preset without an entry stops a debug build here, with the text in the condition as its
    // message. Add the table entry together with the enumerator.
    assert(it != table.end() && "every preset has an editor");
    // With asserts compiled out, a preset that has no entry gets the empty editor, so the caller
    // sees no sections instead of following an end iterator.
    return it == table.end() ? none : it->second;
}

} // namespace borealith::framing::inspector
