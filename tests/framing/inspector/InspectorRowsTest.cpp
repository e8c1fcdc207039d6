// Every row of the framing inspector per preset, and the accessible names of its controls.

#include "../FramingFakes.h"

#include "framing/inspector/FramingInspector.h"
#include "framing/inspector/InspectorStack.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include <functional>

namespace borealith::framing::testing {
namespace {

using framemodel::FramePreset;
using inspector::FramingInspector;

// Fixture for the rows and names of the inspector. It does not show the window: the tests read the
// section keys, row keys and child widgets, and the one that measures widths shows the inspector
// itself.
class InspectorRowsTest : public FramingTest {
protected:
    // Declared before the inspector, which is built from it, and so destroyed after it.
    std::shared_ptr<FramingSession> session = makeSession();
    // Built without hooks, as no test here opens a panel or a menu.
    std::unique_ptr<FramingInspector> inspector = std::make_unique<FramingInspector>(session);

    // Switches the template and brings the rows up to date. It changes the preset and nothing
    // else, so the options, the ratio and the advanced part stay as the test left them. Tests also
    // call it with the preset already chosen, to refresh the rows after another edit.
    void choose(FramePreset preset)
    {
        session->editConfiguration([preset](auto& c) { c.preset = preset; });
        // Lets whatever the edit has posted run first, so that refresh() works on a settled
        // session and the widgets looked up afterwards belong to the new preset.
        processEvents();
        inspector->refresh();
    }
    // One line per section: its key, then the keys of its rows.
    QString rows() const
    {
        QString text;
        // mid(8) drops the eight characters that stand before the key in a section's object name,
        // so a name of eight characters followed by "ratio" gives "ratio". A section without rows
        // still gets its line, with nothing after the colon. A change to the length of that prefix
        // breaks the expected texts below.
        for (auto* section : inspector->stack()->sections())
            text += section->objectName().mid(8) + QStringLiteral(": ") + section->rows()->keys().join(", ") + '\n';
        return text;
    }
};

// With the advanced part open and the default options of each preset.
TEST_F(InspectorRowsTest, EachPresetShowsItsRowsInOrder)
{
    // The expected text of rows() for each preset, compared as a whole: the order of sections, the
    // order of rows, the separators and the line break after the last line all count. Most row
    // keys are a kind and a title, such as "slider:字号"; others, such as "paper", are a bare key.
    // The part before a slash, as in "advanced-editor/reset", belongs to the section's key. The
    // test sets no language, so the titles are in the one the fixture starts with, and renaming a
    // title in the interface means changing it here too.
    const std::vector<std::pair<FramePreset, QString>> cases{
        {FramePreset::original,
         "display-info: chips:metadata, button:EXIF\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-note: note:原图模板没有额外参数。\n"},
        {FramePreset::border,
         "display-info: chips:metadata, button:EXIF\n"
         "picture: slider:frame-width, paper\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-border-width: slider:四边宽度, quick-widths\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::sequence,
         "display-info: chips:metadata, button:EXIF\n"
         "picture: slider:frame-width, paper\n"
         "ratio: toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-border-width: slider:四边宽度, quick-widths\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::galleryLabel,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "signature: signature, font:signature-font-picker\n"
         "picture: slider:frame-width\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体\n"
         "advanced-editor/advanced-margins: toggle:文字叠加在照片上（不加留白）, slider:顶部, slider:底部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::info,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "signature: signature, font:signature-font-picker\n"
         "copy-editor/copy: text:曝光行, text:相机行, text:日期行, text:镜头行\n"
         "style-editor/style-color: toggle:深色信息条（黑底白字）\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:次要文字字重\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:底部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::single,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "copy-editor/copy: text:眉题, text:分隔符, text:元数据行\n"
         "picture: slider:frame-width, paper\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, picker:字形, picker:对齐, slider:字号, slider:字重\n"
         "advanced-editor/advanced-margins: toggle:文字叠加在照片上（不加留白）, slider:顶部, slider:底部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::double_,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "copy-editor/copy: text:眉题, text:分隔符, text:相机行, text:曝光行\n"
         "picture: slider:frame-width, paper\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, picker:字形, picker:对齐, slider:字号, slider:字重\n"
         "advanced-editor/advanced-second-line: toggle:曝光行单独样式\n"
         "advanced-editor/advanced-margins: toggle:文字叠加在照片上（不加留白）, slider:顶部, slider:底部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::shotLine,
         "display-info: chips:metadata, button:EXIF\n"
         "copy-editor/copy: text:Shot on 文案\n"
         "picture: paper\n"
         "style-editor/style-color: color:文字\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:底部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::shotStack,
         "display-info: chips:metadata, button:EXIF\n"
         "copy-editor/copy: text:眉题\n"
         "picture: slider:frame-width, paper\n"
         "style-editor/style-color: color:文字\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:底部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::film,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "signature: signature, font:signature-font-picker\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:曝光数值字号, slider:曝光标签字号, slider:相机信息字号, slider:文字边距\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::filmGlow,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "signature: signature, font:signature-font-picker\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "style-editor/style-glow: color:辉光颜色, slider:辉光半径\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:曝光数值字号, slider:曝光标签字号, slider:相机信息字号, slider:文字边距\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::filmBorder,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "copy-editor/copy: text:曝光, text:相机, text:镜头, text:分隔符\n"
         "picture: slider:frame-width, paper\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:字号, slider:两侧文字边距\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::dataBar,
         "display-info: chips:metadata, button:EXIF\n"
         "picture: slider:frame-width, paper\n"
         "style-editor/style-color: color:文字\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: toggle:紧凑布局, picker:字体, picker:字形, slider:字号, slider:字重\n"
         "advanced-editor/advanced-margins: toggle:文字叠加在照片上（不加留白）, slider:顶部, slider:底部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::metadataBar,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "picture: slider:frame-width, paper\n"
         "style-editor/style-color: color:文字\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, picker:字形, slider:字号, slider:字重\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:底部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::captionLine,
         "display-info: chips:metadata, button:EXIF\n"
         "copy-editor/copy: text:说明文字, font:caption-font-picker\n"
         "picture: paper\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, picker:字形, picker:对齐, slider:字号, slider:字重\n"
         "advanced-editor/advanced-margins: toggle:文字叠加在照片上（不加留白）, slider:文字距底部\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::captionStack,
         "display-info: chips:metadata, button:EXIF\n"
         "copy-editor/copy: text:第一行, text:第二行, font:caption-font-picker\n"
         "picture: paper\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, picker:字形, picker:对齐, slider:字号, slider:字重\n"
         "advanced-editor/advanced-margins: toggle:文字叠加在照片上（不加留白）, slider:文字距底部\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::poster,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "copy-editor/copy: text:日期, text:标题, text:副标题, text:地点, text:说明, font:caption-font-picker\n"
         "style-editor/style-color: toggle:浅色版式（白底黑字）\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:日期字号, slider:日期字重, slider:标题字号, slider:标题字重, slider:副标题字号, slider:副标题字重, slider:地点字号, slider:地点字重, slider:说明字号, slider:说明字重, slider:阴影\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:底部, slider:左侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::editorialNote,
         "display-info: chips:metadata, button:EXIF\n"
         "copy-editor/copy: text:标签, text:标题, text:说明一, text:说明二, toggle:隐藏文案（保留曝光参数）\n"
         "style-editor/style-color: toggle:浅色版式（白底黑字）\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:标签字号, slider:标签字重, slider:标题字号, slider:标题字重, slider:说明字号, slider:说明字重, slider:参数字号, slider:参数字重, slider:阴影\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:底部\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::cinema,
         "display-info: chips:metadata, button:EXIF\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-note: note:电影宽幅固定使用 2.35:1 画面与上下电影黑边。\n"},
        {FramePreset::filmRecord,
         "display-info: chips:metadata, button:EXIF\n"
         "copy-editor/copy: text:相机, text:镜头, text:胶片型号\n"
         "picture: slider:frame-width, paper\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, picker:字形, slider:主标题字号, slider:主标题字重, slider:副文字字号, slider:副文字字重, slider:行距\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::nightSky,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "copy-editor/copy: text:眉题, text:观测编号\n"
         "style-editor/style-color: color:背景, color:文字\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:参数字号, slider:字重\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:底部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::lunarSilver,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "copy-editor/copy: text:眉题, text:观测编号\n"
         "style-editor/style-color: color:背景, color:文字\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:参数字号, slider:字重\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:底部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::nocturne,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "style-editor/style-color: color:背景, color:文字\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:参数字号, slider:字重\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:底部, slider:左侧, slider:右侧\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::darkroomTimestamp,
         "display-info: picker:日期格式, button:EXIF\n"
         "copy-editor/copy: toggle:拍摄时间, toggle:快门, toggle:光圈, toggle:地点\n"
         "copy-editor/copy-position: slider:水平位置, slider:垂直位置\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "style-editor/style-glow: color:辉光颜色, slider:辉光半径\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:字号\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::filmEdge,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "copy-editor/copy: text:胶片名, slider:帧号\n"
         "style-editor/style-film: picker:胶片型号, picker:画幅, backlight, toggle:显示背景, slider:片窗光晕\n"
         "ratio: picker:比例\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-note: note:片边尺寸按真实胶片比例绘制：135 含齿孔与边码，120 无齿孔、片边更宽。\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::overlayMark,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "copy-editor/copy: text:相机行, text:曝光行, toggle:显示品牌 Logo, text:Logo 品牌, text:Logo 分隔符\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "style-editor/style-shadow: slider:阴影大小\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:相机行字号, slider:相机行字重, slider:曝光行字号, slider:曝光行字重, slider:行距\n"
         "advanced-editor/advanced-position: slider:垂直位置\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::exhibitCaption,
         "display-info: chips:metadata, button:EXIF\n"
         "copy-editor/copy: text:标题, text:相机, text:胶片型号, text:分隔符\n"
         "picture: paper\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "style-editor/style-hairline: slider:细线宽度, color:细线颜色\n"
         "ratio: picker:比例, toggle:完整显示，不裁切\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:字号, slider:字重, slider:行距\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:底部, slider:两侧\n"
         "advanced-editor/advanced-position: slider:文字位置\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::slideMount,
         "display-info: button:EXIF\n"
         "copy-editor/copy: text:胶片名, text:右上文字, slider:帧号\n"
         "style-editor/style-backdrop: backdrop-style, slider:模糊程度, slider:背景压暗\n"
         "style-editor/style-mount: toggle:显示片框印字, color:印字颜色, slider:文字不透明度, toggle:方形片窗, slider:片框大小\n"
         "ratio: picker:比例\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:字重\n"
         "advanced-editor/reset: reset-button\n"},
        {FramePreset::blurBackdrop,
         "display-info: chips:metadata, picker:日期格式, button:EXIF\n"
         "copy-editor/copy: text:相机行, text:曝光行, toggle:显示品牌 Logo, text:Logo 品牌, text:Logo 分隔符\n"
         "style-editor/style-backdrop: backdrop-style, slider:模糊程度, slider:背景压暗\n"
         "style-editor/style-color: color:文字, slider:文字不透明度\n"
         "style-editor/style-photo: slider:圆角, slider:阴影大小\n"
         "ratio: picker:比例\n"
         "advanced: advanced-toggle\n"
         "advanced-editor/advanced-typography: picker:字体, slider:相机行字号, slider:相机行字重, slider:曝光行字号, slider:曝光行字重, slider:行距\n"
         "advanced-editor/advanced-margins: slider:顶部, slider:底部, slider:两侧\n"
         "advanced-editor/reset: reset-button\n"},
    };
    // Ties the table to the list of presets: with 29 entries here, a thirtieth preset stops the
    // test at this point until its rows are written down. It compares the counts alone, so the
    // entries themselves must name different presets.
    ASSERT_EQ(cases.size(), framemodel::kAllFramePresets.size());
    // Set once for the whole table. choose() edits the configuration and leaves this flag alone,
    // so the "advanced-editor" sections are there for each preset.
    session->setShowsAdvanced(true);
    for (const auto& [preset, expected] : cases) {
        choose(preset);
        // An expectation rather than an assertion, so that one run reports each preset that
        // differs. The raw value tells which entry of the table to look at.
        EXPECT_EQ(rows(), expected) << framemodel::rawValueOf(preset).toStdString();
    }
}

// No row pushes the column wider than the narrowest inspector with its scroll bar shown, in
// either language, nor do the rows some options bring: in English the exposure line's own colour
// and a solid backdrop's colour once made the column up to 22 pixels wider than its pane, and
// every control on its right was cut off.
TEST_F(InspectorRowsTest, EveryPresetAndItsVariantsFitTheNarrowestInspector)
{
    using framemodel::FrameTemplateOptions;
    // The same width the keyboard tests give the inspector. The room for the rows is smaller
    // still, because the scroll bar is taken off below.
    constexpr int kNarrowestPane = 292;
    // Each variant is a name for the failure message and an edit made on top of the default
    // options. The first changes nothing and measures the template as it comes. The edits are
    // applied to all presets, so the list need not know which templates show a row for them; to
    // cover another option that brings rows, add an entry here.
    const std::vector<std::pair<const char*, std::function<void(FrameTemplateOptions&)>>> variants{
        {"as made", [](FrameTemplateOptions&) {}},
        {"exposure line styled", [](FrameTemplateOptions& o) { o.doubleLine2Style = true; }},
        {"solid backdrop", [](FrameTemplateOptions& o) { o.backdropStyle = framemodel::FrameBackdropStyle::color; }},
    };
    inspector->resize(kNarrowestPane, 600);
    // Shown before anything is measured, because Qt does not lay out a hidden window and the
    // widths read below would be out of date.
    inspector->show();
    session->setShowsAdvanced(true);
    // Both languages are tried because the titles differ in length, and with them the width a row
    // needs. With 29 presets and three variants that makes 2 × 29 × 3 = 174 rounds.
    for (const l10n::AppLanguage language : {l10n::AppLanguage::english, l10n::AppLanguage::simplifiedChinese}) {
        // Set ahead of the preset loop. The refresh in each round comes after it, so the rows are
        // measured with the texts of this language.
        preferences.language.set(language);
        for (FramePreset preset : framemodel::kAllFramePresets) {
            for (const auto& [variant, edit] : variants) {
                // The preset is copied into the lambda, while the variant's edit is used through a
                // reference to the current entry.
                session->editConfiguration([&, preset = preset](framemodel::FrameConfiguration& c) {
                    c.preset = preset;
                    // Starts each round from the default options of all templates, so that a
                    // variant tried before does not carry over. It has to come before the edit,
                    // which it would otherwise wipe out.
                    c.optionsByPreset = framemodel::FrameConfiguration::allDefaultOptions();
                    // The edit goes to the entry of the preset being shown; the other templates
                    // keep their defaults.
                    edit(c.optionsByPreset[preset]);
                });
                // The events are processed on both sides of the refresh: first those the edit has
                // posted, then the layout requests that the refreshed rows post. Without the
                // second pass the column could still have the width of the round before.
                processEvents();
                inspector->refresh();
                processEvents();
                const QScrollArea* scroll = inspector->scrollArea();
                // The bar's width is subtracted whether or not it is showing, so a template short
                // enough to need no scrolling is held to the same limit. If the bar asks for 12
                // pixels, the room is 292 - 12 = 280.
                const int room = kNarrowestPane - scroll->verticalScrollBar()->sizeHint().width();
                // minimumSizeHint() is the least width the rows can be squeezed to; a wider result
                // means that some row cannot shrink enough. Only the width counts, as the column
                // scrolls vertically.
                EXPECT_LE(scroll->widget()->minimumSizeHint().width(), room)
                    << l10n::rawValueOf(language).toStdString() << " " << framemodel::rawValueOf(preset).toStdString()
                    << " " << variant;
                // Checks the width the column really got against the visible part. The check above
                // is the stricter one when no bar shows: with a bar of 12 pixels, rows that need
                // 285 would fit a bare pane of 292 but exceed the room of 280.
                EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
            }
        }
    }
}

// Every control a person can reach carries a name a screen reader can say.
TEST_F(InspectorRowsTest, EveryControlHasAnAccessibleName)
{
    // Opens the advanced part so that its sliders and pickers are looked at as well.
    session->setShowsAdvanced(true);
    // Lists the controls without a name, as class and object name, so that a failure says which to
    // mend. It searches the inspector anew on each call, since choosing a preset can replace the
    // rows.
    const auto unnamed = [this] {
        QStringList names;
        for (QWidget* widget : inspector->findChildren<QWidget*>()) {
            // Asks whether the widget would be visible if the inspector were. The inspector is not
            // shown in this test, so a plain isVisible() would be false throughout and nothing
            // would be checked.
            if (!widget->isVisibleTo(inspector.get())) continue;
            // The kinds of control that count. qobject_cast accepts subclasses, so QAbstractButton
            // covers push buttons, check boxes and tool buttons as well as the app's own chips and
            // wells. A new kind of input that derives from none of these five has to be added here
            // to be checked.
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                qobject_cast<QSlider*>(widget);
            if (control && widget->accessibleName().isEmpty())
                names.append(QString::fromLatin1(widget->metaObject()->className()) + ' ' + widget->objectName());
        }
        return names;
    };
    for (FramePreset preset : framemodel::kAllFramePresets) {
        choose(preset);
        // Compared with an empty list instead of testing for emptiness, so that the failure can
        // print the controls at fault.
        EXPECT_EQ(unnamed(), QStringList()) << framemodel::rawValueOf(preset).toStdString();
    }
    // The sequence rows and the custom ratio's fields.
    session->setOutputsSequence(true);
    // The edit alone does not bring the rows up to date; the choose() that follows does, although
    // it may pick the preset already in use.
    session->editSequence([](auto& s) { s.frameMode = framemodel::SequenceFrameMode::independent; });
    choose(FramePreset::single);
    EXPECT_EQ(unnamed(), QStringList());
    // The sequence is switched off again before the ratio changes, so the custom ratio's fields
    // are checked in the single-picture inspector.
    session->setOutputsSequence(false);
    session->editConfiguration([](auto& c) { c.ratio = framemodel::AspectRatioOption::custom; });
    choose(FramePreset::single);
    EXPECT_EQ(unnamed(), QStringList());
}

TEST_F(InspectorRowsTest, RowTitlesShowTheirAmpersandsInsteadOfTakingAShortcut)
{
    // A label with a buddy reads "&" as a shortcut mark: "Perforations & Background" showed as
    // "Perforations_Background".
    session->stores().preferences.language.set(l10n::AppLanguage::english);
    // The advanced rows have titles too, so they are opened before the labels are read.
    session->setShowsAdvanced(true);
    for (FramePreset preset : framemodel::kAllFramePresets) {
        choose(preset);
        for (QLabel* label : inspector->findChildren<QLabel*>()) {
            // A label without a buddy draws a single ampersand as it is, so it needs no doubling
            // and is left out.
            if (!label->buddy()) continue;
            // A doubled ampersand is how a title shows one, so the pairs are taken out and any
            // ampersand that remains is a shortcut mark. "A && B" leaves none and passes; "A & B"
            // keeps its one and fails. The text is copied first because remove() changes the
            // string it is called on.
            const QString marks = QString(label->text()).remove(QStringLiteral("&&"));
            EXPECT_FALSE(marks.contains(u'&'))
                << framemodel::rawValueOf(preset).toStdString() << ": " << label->text().toStdString();
        }
    }
}

// The template's typeface picker lists each face by its name, never by the raw text it is
// stored as: the slide mount's read "din-alternate-bold".
TEST_F(InspectorRowsTest, TheTypefacePickerNamesEachFace)
{
    // The typeface picker sits among the advanced typography rows, so without this there would be
    // no picker to find.
    session->setShowsAdvanced(true);
    choose(FramePreset::slideMount);
    QComboBox* typeface = nullptr;
    // Found by its accessible name, which is the row's title in the language the fixture starts
    // with. The slide mount has one row with that title; if there were more, the last one found
    // would be used.
    for (QComboBox* picker : inspector->findChildren<QComboBox*>())
        if (picker->accessibleName() == QStringLiteral("字体")) typeface = picker;
    // Stops here if the title has changed, before the picker is read through a null pointer.
    ASSERT_NE(typeface, nullptr);
    QStringList faces;
    // Collects the texts a person reads in the list, in the order of the list, and not the data
    // stored behind the items.
    for (int i = 0; i < typeface->count(); ++i) faces.append(typeface->itemText(i));
    // Joined into one string, so both the names and their order are fixed. A typeface added,
    // renamed or moved has to be changed here as well.
    EXPECT_EQ(faces.join(", "), "Barlow, Figtree, Poppins, Space Mono, DIN Alternate, Digital-7, Poxel, Pretendard");
    // The face the slide mount starts with has to be selected by its display name too. This relies
    // on the test leaving the template's options at their defaults.
    EXPECT_EQ(typeface->currentText(), "DIN Alternate");
}

} // namespace
} // namespace borealith::framing::testing
