/*
 * Supplies the parts from which preset editors are described: accessors that reach an option, rows
 * that pair a title with a control, and sections that gather rows under a fixed key. Rows wrap
 * accessors, sections wrap rows, and small modifiers such as `whileOptions` add a condition to a
 * row on its way in. Nothing reads an option while these run; the accessors, item lists and
 * conditions are stored and called later. A condition's fallback for an unset option has to match
 * the default given to the control it depends on, or the two would disagree until the user sets
 * it.
 */
#include "framing/inspector/PresetEditorPieces.h"

#include "framemodel/PluginFontFamilyNames.h"
#include "framing/inspector/EditorParts.h"

namespace borealith::framing::inspector::pieces {

using Options = framemodel::FrameTemplateOptions;

namespace {

// ---- Choices --------------------------------------------------------------------------------

std::vector<ChoiceItem> fontFamilies(const EditorContext&)
{
    std::vector<ChoiceItem> items;
    for (auto family : framemodel::allCasesOf<framemodel::PluginFontFamily>())
        items.push_back({framemodel::displayName(family), int(family)}); // its stored raw text is no name
    return items;
}

// Item lists are plain functions taking the context, so titles are translated when the list is
// asked for, not when the row is described.
std::vector<ChoiceItem> fontStyles(const EditorContext& c)
{
    using framemodel::PluginFontStyle;
    return {{c.tr(L10N_KEY("常规")), int(PluginFontStyle::normal)},
            {c.tr(L10N_KEY("斜体")), int(PluginFontStyle::italic)}};
}

// Each item carries its own enum value, so the menu order can be changed without touching what is
// stored.
std::vector<ChoiceItem> alignments(const EditorContext& c)
{
    using framemodel::PluginTextAlignment;
    return {{c.tr(L10N_KEY("居中")), int(PluginTextAlignment::center)},
            {c.tr(L10N_KEY("右对齐")), int(PluginTextAlignment::right)},
            {c.tr(L10N_KEY("左对齐")), int(PluginTextAlignment::left)}};
}

std::vector<ChoiceItem> backdropStyles(const EditorContext& c)
{
    using framemodel::FrameBackdropStyle;
    return {{c.tr(L10N_KEY("模糊照片")), int(FrameBackdropStyle::blurredPhoto)},
            {c.tr(L10N_KEY("纯色")), int(FrameBackdropStyle::color)}};
}

std::vector<ChoiceItem> filmEdgeFilms(const EditorContext& c)
{
    using namespace framemodel;
    std::vector<ChoiceItem> films{{c.tr(L10N_KEY("通用胶片")), int(FilmEdgeFilm::generic)}};
    // The array sets the order of the brands in the menu; a brand left out of it has no films on
    // offer. The titles are brand names and are not translated.
    const std::pair<FilmEdgeFilmBrand, const char*> brands[] = {{FilmEdgeFilmBrand::kodak, "Kodak"},
                                                                {FilmEdgeFilmBrand::kodakCine, "Kodak Vision3"},
                                                                {FilmEdgeFilmBrand::fujifilm, "Fujifilm"},
                                                                {FilmEdgeFilmBrand::ilford, "Ilford"},
                                                                {FilmEdgeFilmBrand::cineStill, "CineStill"}};
    for (const auto& [brand, title] : brands) {
        films.push_back(choiceSeparator());
        films.push_back(choiceHeader(QString::fromLatin1(title)));
        for (FilmEdgeFilm film : framemodel::films(brand)) films.push_back({displayName(film), int(film)});
    }
    return films;
}

std::vector<ChoiceItem> filmEdgeFormats(const EditorContext& c)
{
    using framemodel::FilmEdgeFormat;
    std::vector<ChoiceItem> formats;
    for (FilmEdgeFormat format : framemodel::allCasesOf<FilmEdgeFormat>()) {
        // Splits the menu in two: formats listed before `f645` stand above the line, it and the
        // later ones below. The split therefore follows the order of the enum's cases.
        if (format == FilmEdgeFormat::f645) formats.push_back(choiceSeparator());
        formats.push_back({c.tr(displayName(format)), int(format)});
    }
    return formats;
}

std::vector<ChoiceItem> filmEdgeStocks(const EditorContext& c)
{
    using framemodel::FilmEdgeStock;
    return {{c.tr(L10N_KEY("彩色负片")), int(FilmEdgeStock::colorNegative)},
            {c.tr(L10N_KEY("反转片")), int(FilmEdgeStock::slide)},
            {c.tr(L10N_KEY("黑白负片")), int(FilmEdgeStock::blackAndWhite)}};
}

std::vector<ChoiceItem> filmEdgeBacklights(const EditorContext& c)
{
    using framemodel::FilmEdgeBacklight;
    return {{c.tr(L10N_KEY("透光（白）")), int(FilmEdgeBacklight::white)},
            {c.tr(L10N_KEY("背板（黑）")), int(FilmEdgeBacklight::black)}};
}

// ---- Conditions on the options --------------------------------------------------------------

bool showsLogo(const Options& o)
{
    // Unset counts as shown, the same default that `overlayTexts` gives its toggle.
    return o.overlayShowsLogo.value_or(true);
}
bool genericFilm(const Options& o)
{
    // Unset counts as generic, so the choice of stock is offered until a particular film is
    // picked.
    return o.filmEdgeFilm.value_or(framemodel::FilmEdgeFilm::generic) == framemodel::FilmEdgeFilm::generic;
}
bool showsSlideMarkings(const Options& o)
{
    return o.slideShowsMarkings.value_or(true);
}
bool colorBackdrop(const Options& o)
{
    // Comparing an empty optional with a value gives false, so an unset style is not a colour
    // backdrop.
    return o.backdropStyle == framemodel::FrameBackdropStyle::color;
}
bool photoBackdrop(const Options& o)
{
    // Written as the negation so that exactly one of the two holds, unset included. That agrees
    // with `backdrop`, whose picker falls back to the blurred photo.
    return !colorBackdrop(o);
}
bool textInside(const Options& o)
{
    return o.paddingInside;
}
bool textOutside(const Options& o)
{
    return !o.paddingInside;
}
bool secondLineStyled(const Options& o)
{
    return o.doubleLine2Style.value_or(false);
}

} // namespace

// `absentPercent` is in percent, as in 17 or 92, not a fraction. The lambda copies its arguments
// since it runs long after this call has returned.
OptionAccess<double> fraction(std::optional<double> Options::*member, double absentPercent)
{
    return
        [member, absentPercent](const OptionsBinding& o) { return fractionPercentBinding(o, member, absentPercent); };
}

// Here the fallback and limits are in the option's own unit: the backdrop blur passes 0.6 with
// limits 0 and 1.
OptionAccess<double> limited(std::optional<double> Options::*member, double absent, double lower, double upper)
{
    return [=](const OptionsBinding& o) { return limitedOptionalNumber(o, member, absent, lower, upper); };
}

// Wraps another accessor, so limits are applied in the option's unit and the control sees percent:
// 0.6 shows as 60.
OptionAccess<double> percentOf(OptionAccess<double> access)
{
    return [access](const OptionsBinding& o) { return percentBinding(access(o)); };
}

// ---- Rows -----------------------------------------------------------------------------------

EditorRow text(const QString& titleKey, QString Options::*member, std::optional<QString> placeholderKey)
{
    return {titleKey, control::TextLine{field(member), std::move(placeholderKey)}};
}

EditorRow optionalText(const QString& titleKey, std::optional<QString> Options::*member, const QString& placeholderKey)
{
    return {titleKey, control::TextLine{optional(member, QString()), placeholderKey}};
}

EditorRow toggle(const QString& titleKey, OptionAccess<bool> value, const QString& identifier)
{
    return {titleKey, control::Toggle{std::move(value), identifier}};
}

EditorRow slider(const QString& titleKey, OptionAccess<double> value, double lower, double upper, double step)
{
    // The remaining fields keep their defaults: no suffix, no reset item, and writes held to the
    // range.
    return {titleKey, control::Slider{std::move(value), lower, upper, step}};
}

EditorRow slider(const QString& titleKey, double Options::*member, double lower, double upper, double step)
{
    return slider(titleKey, field(member), lower, upper, step);
}

EditorRow position(const QString& titleKey, OptionAccess<double> value, double reset)
{
    // Unlike `slider`, passes false for `clamps` and adds a reset item that goes back to `reset`.
    return {titleKey, control::Slider{std::move(value), 0, 100, 1, QStringLiteral("%"), false, reset}};
}

EditorRow percent(const QString& titleKey, OptionAccess<double> pixels, double lower, double upper)
{
    // The bounds are percentages of the 4096-pixel canvas while the accessor works in pixels: an
    // upper bound of 30 stands for 1228.8 pixels.
    return {titleKey, control::Percent{std::move(pixels), lower, upper}};
}

EditorRow percent(const QString& titleKey, double Options::*member, double lower, double upper)
{
    return percent(titleKey, field(member), lower, upper);
}

EditorRow sizeWeight(const QString& lineKey, OptionAccess<double> size, OptionAccess<double> weight)
{
    return {lineKey, control::SizeWeight{std::move(size), std::move(weight)}};
}

EditorRow sizeWeight(const QString& lineKey, double Options::*size, double Options::*weight)
{
    return sizeWeight(lineKey, field(size), field(weight));
}

EditorRow color(const QString& titleKey, OptionAccess<QString> hex)
{
    return {titleKey, control::Color{std::move(hex)}};
}

EditorRow choice(const QString& titleKey, std::vector<ChoiceItem> (*items)(const EditorContext&),
                 OptionAccess<int> value, const QString& identifier, const QString& segmentsKey)
{
    // `items` is kept as a function and called later with the editor's context. A non-empty
    // `segmentsKey` turns the menu into a segmented picker.
    return {titleKey, control::Choice{items, std::move(value), identifier, segmentsKey}};
}

EditorRow signatureFont(QString Options::*sample)
{
    // `sample` names the option whose text is shown in the typeface; the typeface itself is not a
    // template option.
    return {L10N_KEY("署名字体"), control::TextFont{control::TextFont::Role::signature, sample}};
}

EditorRow captionFont(QString Options::*sample)
{
    return {L10N_KEY("文案字体"), control::TextFont{control::TextFont::Role::caption, sample}};
}

EditorRow frameNumber(ui::Binding<double> (*number)(const OptionsBinding&))
{
    // The range starts at 0 because the footers in the preset table give 0 a meaning: number the
    // frame from the digits ending the file name.
    return slider(L10N_KEY("帧号"), number, 0, 99, 1);
}

EditorRow withSignature(EditorRow row)
{
    // Changes its own copy of the row. Each modifier sets a different field of `when`, so they can
    // be nested, and the row then needs all of the conditions to hold.
    row.when.needsSignature = true;
    return row;
}

EditorRow withBackgroundColor(EditorRow row)
{
    row.when.needsBackgroundColor = true;
    return row;
}

EditorRow whileOptions(bool (*condition)(const Options&), EditorRow row)
{
    // A row has room for one such condition: wrapping it twice keeps the outer one and loses the
    // inner.
    row.when.whileOptions = condition;
    return row;
}

EditorRow fontFamily()
{
    return choice(L10N_KEY("字体"), fontFamilies, tags(field(&Options::fontFamily)));
}

EditorRow fontStyle()
{
    return choice(L10N_KEY("字形"), fontStyles, tags(field(&Options::fontStyle)));
}

EditorRow alignment()
{
    return choice(L10N_KEY("对齐"), alignments, tags(field(&Options::textAlignment)));
}

bool weightedFace(const Options& o)
{
    return o.fontFamily != framemodel::PluginFontFamily::digital7;
}
bool darkroomDetails(const Options& o)
{
    // One detail switched on is enough. Unset counts as off, as it does for the three toggles in
    // the `darkroomTimestamp` entry; the time toggle plays no part.
    return o.darkroomShowsShutter.value_or(false) || o.darkroomShowsAperture.value_or(false) ||
        o.darkroomShowsLocation.value_or(false);
}
QString filmEdgeText(const Options& o)
{
    // Used as a placeholder, so the suggested film name follows the chosen film.
    return framemodel::defaultEdgeText(o.filmEdgeFilm.value_or(framemodel::FilmEdgeFilm::generic));
}

// ---- Copy sections --------------------------------------------------------------------------

EditorSection copy(Rows rows, const QString& footerKey)
{
    // The key is fixed, so a second section in the copy part needs a key of its own.
    return {QStringLiteral("copy"), L10N_KEY("文案"), std::move(rows), footerKey};
}

EditorSection tokens(Rows rows)
{
    EditorSection section = copy(std::move(rows));
    section.tokenChips = true;
    return section;
}

EditorSection signatureOnly(Rows rows)
{
    // The condition sits on the section, so header and rows go together; `withSignature` hides a
    // single row.
    EditorSection section = copy(std::move(rows));
    section.when.needsSignature = true;
    return section;
}

Rows overlayTexts()
{
    // The brand and divider rows depend on the logo toggle just above them, and leave when it is
    // switched off.
    return {text(L10N_KEY("相机行"), &Options::template1), text(L10N_KEY("曝光行"), &Options::template2),
            toggle(L10N_KEY("显示品牌 Logo"), optional(&Options::overlayShowsLogo, true)),
            whileOptions(showsLogo,
                         optionalText(L10N_KEY("Logo 品牌"), &Options::overlayLogoBrand, L10N_KEY("留空使用相机品牌"))),
            whileOptions(showsLogo, text(L10N_KEY("Logo 分隔符"), &Options::divider))};
}

Rows filmSignature()
{
    return {text(L10N_KEY("署名"), &Options::artist, QString(L10N_KEY("留空则显示拍摄日期"))),
            signatureFont(&Options::artist)};
}

Rows shotOnTexts(EditorRow metadataLine)
{
    // Returns rows rather than a section so that a caller can append more, as `double_` does with
    // its exposure line. `Rows` is spelled out because a bare brace list cannot be an operand of
    // `+`.
    return Rows{text(L10N_KEY("眉题"), &Options::topLabel, QString(L10N_KEY("SHOT ON"))),
                text(L10N_KEY("分隔符"), &Options::divider)} +
        Rows{std::move(metadataLine)};
}

EditorSection nightSkyCopy()
{
    return copy({text(L10N_KEY("眉题"), &Options::topLabel),
                 text(L10N_KEY("观测编号"), &Options::label, QString(L10N_KEY("例如 OBS. 026")))});
}

// ---- Style sections -------------------------------------------------------------------------

EditorSection colors(bool background, bool textColor, bool opacity)
{
    // The flags decide which rows exist: `colors(true, false, false)` has the background alone,
    // `colors(false, true, true)` text colour and opacity. The background row also needs the
    // editor to show that colour.
    Rows rows;
    if (background) rows.push_back(withBackgroundColor(color(L10N_KEY("背景"), field(&Options::backgroundColor))));
    if (textColor) rows.push_back(color(L10N_KEY("文字"), field(&Options::textColor)));
    if (opacity)
        rows.push_back({L10N_KEY("文字不透明度"),
                        control::Slider{textAlphaPercentBinding, 0, 100, 5, QStringLiteral("%"), false}});
    return {QStringLiteral("style-color"), L10N_KEY("颜色"), std::move(rows)};
}

EditorSection darkModeColors(const QString& titleKey)
{
    // Shares its key with `colors`, so an editor takes one or the other.
    return {QStringLiteral("style-color"), L10N_KEY("颜色"), {toggle(titleKey, field(&Options::darkMode))}};
}

EditorSection glow()
{
    return {QStringLiteral("style-glow"),
            L10N_KEY("辉光"),
            {color(L10N_KEY("辉光颜色"), field(&Options::glowColor)),
             slider(L10N_KEY("辉光半径"), &Options::glowSize, 0, 80, 1)}};
}

EditorSection backdrop()
{
    // Either the colour row or the two photo sliders show, never both. The colour row also needs
    // the editor's background flag. Unset, the sliders stand at 60 and 12.
    return {
        QStringLiteral("style-backdrop"),
        L10N_KEY("背景"),
        {choice(L10N_KEY("方式"), backdropStyles,
                tags(optional(&Options::backdropStyle, framemodel::FrameBackdropStyle::blurredPhoto)),
                QStringLiteral("backdrop-style-picker"), QStringLiteral("backdrop-style")),
         whileOptions(colorBackdrop,
                      withBackgroundColor(color(L10N_KEY("背景颜色"), field(&Options::backgroundColor)))),
         whileOptions(photoBackdrop,
                      {L10N_KEY("模糊程度"),
                       control::Slider{percentOf(limited(&Options::backdropBlur, 0.6, 0, 1)), 0, 100, 1, {}, false}}),
         whileOptions(photoBackdrop,
                      {L10N_KEY("背景压暗"),
                       control::Slider{percentOf(limited(&Options::backdropDim, 0.12, 0, 1)), 0, 80, 1, {}, false}})}};
}

EditorSection filmStock()
{
    // The stock row shows for the generic film only. An unset glow of 0.35 reads as 35 on its
    // slider.
    EditorSection section{
        QStringLiteral("style-film"),
        L10N_KEY("胶片"),
        {choice(L10N_KEY("胶片型号"), filmEdgeFilms, tags<framemodel::FilmEdgeFilm>(filmEdgeFilmBinding),
                QStringLiteral("film-edge-film-picker")),
         choice(L10N_KEY("画幅"), filmEdgeFormats,
                tags(optional(&Options::filmEdgeFormat, framemodel::FilmEdgeFormat::f135)),
                QStringLiteral("film-edge-format-picker")),
         whileOptions(genericFilm,
                      choice(L10N_KEY("片种"), filmEdgeStocks, tags<framemodel::FilmEdgeStock>(filmEdgeStockBinding))),
         choice(L10N_KEY("齿孔与背景"), filmEdgeBacklights,
                tags<framemodel::FilmEdgeBacklight>(filmEdgeBacklightBinding), {}, QStringLiteral("backlight")),
         toggle(L10N_KEY("显示背景"), optional(&Options::filmEdgeShowsBackground, true),
                QStringLiteral("film-edge-background-toggle")),
         {L10N_KEY("片窗光晕"),
          control::Slider{percentOf(limited(&Options::filmEdgeGlow, 0.35, 0, 1)), 0, 100, 1, {}, false}}}};
    // Set by name after construction, as these fields come behind others that keep their defaults.
    section.notesKey = QStringLiteral("film-notes");
    section.noteKeys = {L10N_KEY("胶片型号决定片边版式、印字颜色和胶片名；胶片名可在片边印字中修改。"),
                        L10N_KEY("画面按所选画幅的片窗裁切，竖拍照片会自动竖放胶片。拖动预览中的照片可调整裁切位置。"),
                        L10N_KEY("显示背景时可在「比例」里选画幅，胶片条居中，四周铺齿孔颜色；关闭后画面只剩胶片条。")};
    return section;
}

EditorSection slideMountFrame()
{
    // The colour and opacity of the markings show only while the markings do. The mount size keeps
    // the default clamping, so it cannot be written below 30 or above 100.
    return {QStringLiteral("style-mount"),
            L10N_KEY("片框"),
            {toggle(L10N_KEY("显示片框印字"), optional(&Options::slideShowsMarkings, true)),
             whileOptions(showsSlideMarkings, color(L10N_KEY("印字颜色"), field(&Options::textColor))),
             whileOptions(showsSlideMarkings,
                          {L10N_KEY("文字不透明度"),
                           control::Slider{textAlphaPercentBinding, 0, 100, 5, QStringLiteral("%"), false}}),
             toggle(L10N_KEY("方形片窗"), optional(&Options::slideSquareWindow, true)),
             {L10N_KEY("片框大小"), control::Slider{slideMountScalePercentBinding, 30, 100, 1, QStringLiteral("%")}}},
            L10N_KEY("关闭方形片窗后片窗按照片比例显示。拖动预览中的照片可调整裁切位置。")};
}

// ---- Advanced sections ----------------------------------------------------------------------

EditorSection typography(Rows rows)
{
    return {QStringLiteral("advanced-typography"), L10N_KEY("排版"), std::move(rows)};
}

EditorSection margins(const QString& headerKey, Rows rows, const QString& footerKey)
{
    // The header varies, the key does not: a section titled as position and one titled as margins
    // are the same section to the editor.
    return {QStringLiteral("advanced-margins"), headerKey, std::move(rows), footerKey};
}

Rows paddings()
{
    return {percent(L10N_KEY("顶部"), &Options::paddingTop), percent(L10N_KEY("底部"), &Options::paddingBottom),
            percent(L10N_KEY("左侧"), &Options::paddingLeft), percent(L10N_KEY("右侧"), &Options::paddingRight)};
}

EditorSection padding()
{
    return margins(L10N_KEY("留白"), paddings());
}

EditorSection overlayPadding()
{
    // Text on the photo needs one distance, from the bottom; text outside it needs all four
    // paddings. `paddingBottom` has a row in both sets, under different titles, and the opposite
    // conditions keep them from showing together.
    Rows rows{toggle(L10N_KEY("文字叠加在照片上（不加留白）"), field(&Options::paddingInside)),
              whileOptions(textInside, percent(L10N_KEY("文字距底部"), &Options::paddingBottom))};
    // Each row is a copy that can be moved on. The rows from `paddings` have no condition yet, so
    // `whileOptions` overwrites nothing.
    for (EditorRow row : paddings()) rows.push_back(whileOptions(textOutside, std::move(row)));
    return margins(L10N_KEY("留白"), rows);
}

Rows sidesPaddings()
{
    // One row edits both sides through a shared binding. The bottom goes up to 60 percent, 2457.6
    // pixels of the canvas, to leave space for text below the photo.
    return {percent(L10N_KEY("顶部"), &Options::paddingTop), percent(L10N_KEY("底部"), &Options::paddingBottom, 0, 60),
            percent(L10N_KEY("两侧"), sidesPaddingBinding)};
}

EditorSection textLayout(bool showsAlignment)
{
    // Alignment goes between style and size when asked for; `metadataBar` leaves it out.
    Rows rows{fontFamily(), fontStyle()};
    if (showsAlignment) rows.push_back(alignment());
    rows.push_back(slider(L10N_KEY("字号"), &Options::fontSize, 24, 200, 1));
    rows.push_back(slider(L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100));
    return typography(rows);
}

EditorSection secondLine()
{
    // Has no header. The size, weight and colour rows appear once the toggle is on; unset counts
    // as off.
    return {QStringLiteral("advanced-second-line"),
            {},
            {toggle(L10N_KEY("曝光行单独样式"), optional(&Options::doubleLine2Style, false)),
             whileOptions(secondLineStyled,
                          sizeWeight(L10N_KEY("曝光行"), doubleLine2SizeBinding, doubleLine2WeightBinding)),
             whileOptions(secondLineStyled, color(L10N_KEY("曝光行颜色"), doubleLine2ColorBinding))}};
}

EditorSection borderWidth()
{
    // One slider sets all four sides, up to 1000 pixels, about 24 percent of the 4096-pixel
    // canvas. The buttons' row has no title and is built by its own function.
    return {QStringLiteral("advanced-border-width"),
            L10N_KEY("边框宽度"),
            {slider(L10N_KEY("四边宽度"), fourSidePaddingBinding, 0, 1000, 10),
             {QString(), control::Custom{quickWidthButtons}}},
            L10N_KEY("快捷值采用统一的 4096 px 画布标尺。")};
}

EditorSection note(const QString& noteKey)
{
    // The note's text is the row's title; the row sets no option, so `isOption` is false for it.
    return {QStringLiteral("advanced-note"), L10N_KEY("模板参数"), {{noteKey, control::Note{}}}};
}

EditorSection position(const QString& titleKey, OptionAccess<double> value, double reset, const QString& footerKey)
{
    // The inner call has three arguments and so picks the row function of the same name. The
    // footer key must stay a required argument here, or that call would become ambiguous.
    return {QStringLiteral("advanced-position"),
            L10N_KEY("位置"),
            {position(titleKey, std::move(value), reset)},
            footerKey};
}

EditorSection twoLineTypography()
{
    // The camera line uses the main size and weight, the exposure line the detail size and
    // secondary weight. `margin` is the line spacing here.
    return typography({fontFamily(), sizeWeight(L10N_KEY("相机行"), &Options::fontSize, &Options::fontWeight),
                       sizeWeight(L10N_KEY("曝光行"), &Options::detailSize, &Options::secondaryTextFontWeight),
                       slider(L10N_KEY("行距"), &Options::margin, 0, 400, 1)});
}

EditorSection nightSkyTypography()
{
    return typography({fontFamily(), slider(L10N_KEY("参数字号"), &Options::fontSize, 24, 120, 1),
                       slider(L10N_KEY("字重"), &Options::fontWeight, 100, 900, 100)});
}

EditorSection filmTypography()
{
    // Here `margin` is the space around the text, hence a range from 20 to 900 rather than the 0
    // to 400 of `twoLineTypography`.
    return typography({fontFamily(), slider(L10N_KEY("曝光数值字号"), &Options::fontSize, 20, 300, 1),
                       slider(L10N_KEY("曝光标签字号"), &Options::labelSize, 12, 220, 1),
                       slider(L10N_KEY("相机信息字号"), &Options::detailSize, 12, 240, 1),
                       slider(L10N_KEY("文字边距"), &Options::margin, 20, 900, 1)});
}

} // namespace borealith::framing::inspector::pieces
