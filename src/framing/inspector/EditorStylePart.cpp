/*
 * Builds the style sections of the inspector for the preset being edited. stylePart switches on
 * the preset and puts sections together from the small helpers above it. Each row gets a binding
 * to a field of the context's options, so this code sets up controls and stores no value itself. A
 * few rows depend on what other options hold at the moment; that is read once while the rows are
 * built, so such rows come and go only when stylePart runs again.
 */
#include "framing/inspector/EditorParts.h"

#include "framemodel/filmedge/FilmEdgeFilm.h"
#include "framemodel/filmedge/FilmEdgeFormat.h"

namespace borealith::framing::inspector {

using framemodel::FramePreset;
using Options = framemodel::FrameTemplateOptions;

namespace {

using Rows = std::vector<ViewSpec>;

// The three flags go straight to colorRows and say which colour rows the preset gets. The empty
// third field is the place where slideMount puts its explanatory text.
SectionSpec colorSection(const EditorContext& c, bool background, bool text, bool opacity)
{
    return {QStringLiteral("style-color"), c.tr(L10N_KEY("颜色")), QString(), colorRows(c, background, text, opacity)};
}

// Stands in for colorSection in presets that offer one switch instead of free colours. It has the
// same "style-color" id, so a preset should use one or the other, not both. The caption comes from
// the caller, while the field behind it is darkMode in each case.
SectionSpec toggleColorSection(const EditorContext& c, const QString& titleKey)
{
    return {QStringLiteral("style-color"),
            c.tr(L10N_KEY("颜色")),
            QString(),
            {optionToggle(c, titleKey, optionField(c.options, &Options::darkMode))}};
}

SectionSpec glowSection(const EditorContext& c)
{
    return {QStringLiteral("style-glow"),
            c.tr(L10N_KEY("辉光")),
            QString(),
            {colorRow(c, L10N_KEY("辉光颜色"), optionField(c.options, &Options::glowColor)),
             plainSliderRow(c, L10N_KEY("辉光半径"), optionField(c.options, &Options::glowSize), 0, 80, 1)}};
}

SectionSpec backdropSection(const EditorContext& c)
{
    return {QStringLiteral("style-backdrop"), c.tr(L10N_KEY("背景")), QString(), backdropControls(c)};
}

// Builds the film strip rows: film model, format, then stock for the generic film only, then
// backlight, background and glow. Enum values travel through the pickers as int, so the item
// values and the enumBinding of a row must be of the same enum.
Rows filmEdgeControls(const EditorContext& c)
{
    using namespace framemodel;
    const OptionsBinding& o = c.options;
    // The generic film comes first and stands outside the brand groups.
    std::vector<ChoiceItem> films{{c.tr(L10N_KEY("通用胶片")), int(FilmEdgeFilm::generic)}};
    const std::pair<FilmEdgeFilmBrand, const char*> brands[] = {{FilmEdgeFilmBrand::kodak, "Kodak"},
                                                                {FilmEdgeFilmBrand::kodakCine, "Kodak Vision3"},
                                                                {FilmEdgeFilmBrand::fujifilm, "Fujifilm"},
                                                                {FilmEdgeFilmBrand::ilford, "Ilford"},
                                                                {FilmEdgeFilmBrand::cineStill, "CineStill"}};
    // Each brand adds a separator, a header and then its films. The brand names are Latin-1
    // literals and are not translated.
    for (const auto& [brand, title] : brands) {
        films.push_back(choiceSeparator());
        films.push_back(choiceHeader(QString::fromLatin1(title)));
        // The local vector films hides the function of the same name, so the call has to be
        // qualified.
        for (FilmEdgeFilm film : framemodel::films(brand)) films.push_back({displayName(film), int(film)});
    }
    std::vector<ChoiceItem> formats;
    for (FilmEdgeFormat format : allCasesOf<FilmEdgeFormat>()) {
        // The separator goes in just before f645, so the grouping follows the order in which
        // allCasesOf yields the formats.
        if (format == FilmEdgeFormat::f645) formats.push_back(choiceSeparator());
        formats.push_back({c.tr(displayName(format)), int(format)});
    }

    // An unset format shows as f135, the fallback given to optionalField.
    Rows rows{pickerRow(c.tr(L10N_KEY("胶片型号")), films, enumBinding(filmEdgeFilmBinding(o)),
                        QStringLiteral("film-edge-film-picker")),
              pickerRow(c.tr(L10N_KEY("画幅")), formats,
                        enumBinding(optionalField(o, &Options::filmEdgeFormat, FilmEdgeFormat::f135)),
                        QStringLiteral("film-edge-format-picker"))};
    // The stock can be picked only for the generic film. An unset film counts as generic here, so
    // a fresh strip shows this row too.
    if (c.current().filmEdgeFilm.value_or(FilmEdgeFilm::generic) == FilmEdgeFilm::generic)
        rows.push_back(pickerRow(c.tr(L10N_KEY("片种")),
                                 {{c.tr(L10N_KEY("彩色负片")), int(FilmEdgeStock::colorNegative)},
                                  {c.tr(L10N_KEY("反转片")), int(FilmEdgeStock::slide)},
                                  {c.tr(L10N_KEY("黑白负片")), int(FilmEdgeStock::blackAndWhite)}},
                                 enumBinding(filmEdgeStockBinding(o))));
    rows.push_back(inkPickerRow(QStringLiteral("backlight"), c.tr(L10N_KEY("齿孔与背景")), c.tr(L10N_KEY("齿孔与背景")),
                                {{c.tr(L10N_KEY("透光（白）")), int(FilmEdgeBacklight::white)},
                                 {c.tr(L10N_KEY("背板（黑）")), int(FilmEdgeBacklight::black)}},
                                enumBinding(filmEdgeBacklightBinding(o)), 24));
    rows.push_back(optionToggle(c, L10N_KEY("显示背景"), optionalField(o, &Options::filmEdgeShowsBackground, true),
                                QStringLiteral("film-edge-background-toggle")));
    // The option is a fraction from 0 to 1 and the slider runs from 0 to 100; an unset glow of
    // 0.35 therefore shows as 35.
    rows.push_back(sliderRow({c.tr(L10N_KEY("片窗光晕")), 0, 100, 1, 0, QString(), QString()},
                             percentBinding(limitedOptionalNumber(o, &Options::filmEdgeGlow, 0.35, 0, 1))));
    return rows;
}

// The colour and opacity of the markings are offered only while the markings are shown.
Rows slideMountControls(const EditorContext& c)
{
    const OptionsBinding& o = c.options;
    // The fallback true must match the value_or(true) in the condition below, or an unset option
    // would show the switch on with its dependent rows missing.
    Rows rows{optionToggle(c, L10N_KEY("显示片框印字"), optionalField(o, &Options::slideShowsMarkings, true))};
    if (c.current().slideShowsMarkings.value_or(true)) {
        rows.push_back(colorRow(c, L10N_KEY("印字颜色"), optionField(o, &Options::textColor)));
        rows.push_back(sliderRow({c.tr(L10N_KEY("文字不透明度")), 0, 100, 5, 0, QStringLiteral("%"), QString()},
                                 textAlphaPercentBinding(o)));
    }
    rows.push_back(optionToggle(c, L10N_KEY("方形片窗"), optionalField(o, &Options::slideSquareWindow, true)));
    // The limits 30 and 100 appear in both the slider and the clamped binding; change them
    // together.
    rows.push_back(sliderRow({c.tr(L10N_KEY("片框大小")), 30, 100, 1, 0, QStringLiteral("%"), QString()},
                             clampedBinding(slideMountScalePercentBinding(o), 30, 100)));
    return rows;
}

} // namespace

// Returns the sections in the order they are listed. An empty vector means that the preset has no
// style controls.
std::vector<SectionSpec> stylePart(const EditorContext& c)
{
    const OptionsBinding& o = c.options;
    // There is no default label: a preset without a case reaches the empty return at the end and
    // gets no sections.
    switch (c.preset()) {
    case FramePreset::original:
    case FramePreset::galleryLabel:
    case FramePreset::cinema: return {};
    case FramePreset::border:
    case FramePreset::sequence: return {colorSection(c, true, false, false)};
    case FramePreset::info: return {toggleColorSection(c, L10N_KEY("深色信息条（黑底白字）"))};
    case FramePreset::single:
    case FramePreset::double_:
    case FramePreset::filmBorder:
    case FramePreset::captionLine:
    case FramePreset::captionStack:
    case FramePreset::filmRecord: return {colorSection(c, true, true, true)};
    case FramePreset::shotLine:
    case FramePreset::shotStack:
    case FramePreset::dataBar:
    case FramePreset::metadataBar:
    case FramePreset::nightSky:
    case FramePreset::lunarSilver:
    // Same as the group above but without the opacity row.
    case FramePreset::nocturne: return {colorSection(c, true, true, false)};
    case FramePreset::film: return {colorSection(c, false, true, true)};
    case FramePreset::filmGlow:
    case FramePreset::darkroomTimestamp: return {colorSection(c, false, true, true), glowSection(c)};
    case FramePreset::poster:
    case FramePreset::editorialNote: return {toggleColorSection(c, L10N_KEY("浅色版式（白底黑字）"))};
    case FramePreset::filmEdge: {
        // The notes are attached after construction, as a footer view, which leaves the section's
        // own text field empty.
        SectionSpec film{QStringLiteral("style-film"), c.tr(L10N_KEY("胶片")), QString(), filmEdgeControls(c)};
        film.footerView = notesView(
            QStringLiteral("film-notes"),
            {c.tr(L10N_KEY("胶片型号决定片边版式、印字颜色和胶片名；胶片名可在片边印字中修改。")),
             c.tr(L10N_KEY("画面按所选画幅的片窗裁切，竖拍照片会自动竖放胶片。拖动预览中的照片可调整裁切位置。")),
             c.tr(L10N_KEY("显示背景时可在「比例」里选画幅，胶片条居中，四周铺齿孔颜色；关闭后画面只剩胶片条。"))});
        return {film};
    }
    // shadowSize is shared with blurBackdrop, which offers it up to 200 in steps of 2 rather than
    // up to 80 in steps of 1.
    case FramePreset::overlayMark:
        return {colorSection(c, false, true, true),
                {QStringLiteral("style-shadow"),
                 c.tr(L10N_KEY("阴影")),
                 QString(),
                 {plainSliderRow(c, L10N_KEY("阴影大小"), optionField(o, &Options::shadowSize), 0, 80, 1)}}};
    // An unset hairline is shown as 2 wide and black. The range 0 to 200 is given to the binding
    // as well as to the slider.
    case FramePreset::exhibitCaption:
        return {colorSection(c, true, true, true),
                {QStringLiteral("style-hairline"),
                 c.tr(L10N_KEY("细线")),
                 QString(),
                 {plainSliderRow(c, L10N_KEY("细线宽度"),
                                 limitedOptionalNumber(o, &Options::exhibitHairlineWidth, 2, 0, 200), 0, 200, 1),
                  colorRow(c, L10N_KEY("细线颜色"),
                           optionalColorBinding(o, &Options::exhibitHairlineColor, QStringLiteral("#000000")))}}};
    case FramePreset::slideMount:
        return {backdropSection(c),
                {QStringLiteral("style-mount"), c.tr(L10N_KEY("片框")),
                 c.tr(L10N_KEY("关闭方形片窗后片窗按照片比例显示。拖动预览中的照片可调整裁切位置。")),
                 slideMountControls(c)}};
    // The corner radius moves in steps of 4, and its fallback 16 lies on one of them.
    case FramePreset::blurBackdrop:
        return {backdropSection(c),
                colorSection(c, false, true, true),
                {QStringLiteral("style-photo"),
                 c.tr(L10N_KEY("照片")),
                 QString(),
                 {plainSliderRow(c, L10N_KEY("圆角"), limitedOptionalNumber(o, &Options::blurCornerRadius, 16, 0, 400),
                                 0, 400, 4),
                  plainSliderRow(c, L10N_KEY("阴影大小"), optionField(o, &Options::shadowSize), 0, 200, 2)}}};
    }
    return {};
}

} // namespace borealith::framing::inspector
