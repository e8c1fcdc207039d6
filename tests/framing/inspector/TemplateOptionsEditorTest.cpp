// The template options editor: which parts have content, the sections each part shows per
// preset, the options binding with its undo steps, reset and token insertion.

#include "framing/inspector/EditorParts.h"
#include "framing/inspector/TemplateOptionsEditor.h"

#include <gtest/gtest.h>

namespace borealith::framing::inspector {
namespace {

using framemodel::FrameConfiguration;
using framemodel::FramePreset;
using framemodel::kAllFramePresets;
using Options = framemodel::FrameTemplateOptions;

// Stands in for the owner of the configuration: a test sets `configuration` directly, acts through
// an editor and reads the result back. Editors made with `editor()` share one `undo`, so
// undoCount() adds up across them within a test.
class EditorTest : public ::testing::Test {
protected:
    FrameConfiguration configuration;
    // Counts the writes that reach the owner, which tells a dropped write from one that stored an
    // equal value.
    int writes = 0;
    std::shared_ptr<UndoManager> undo = std::make_shared<UndoManager>();

    // Reading hands out a copy, so an editor changes nothing until it sets a whole configuration
    // back, and that set replaces `configuration` at once. Both lambdas hold `this`, so the
    // binding must not outlive the fixture.
    ui::Binding<FrameConfiguration> binding()
    {
        return {[this] { return configuration; },
                [this](FrameConfiguration next) {
                    ++writes;
                    configuration = std::move(next);
                }};
    }
    std::shared_ptr<TemplateOptionsEditor> editor(std::set<EditorPart> parts, bool registersUndo = false)
    {
        return TemplateOptionsEditor::create(binding(), {parts, true, true, true, registersUndo}, undo);
    }
    // "header|header|…" of the sections an editor shows for `preset`.
    QString headers(FramePreset preset, EditorPart part, bool showsBackground = true, bool showsSignature = true)
    {
        // Setting the preset here makes a call independent of the one before it, and leaves the
        // configuration on that preset afterwards.
        configuration.preset = preset;
        auto e = TemplateOptionsEditor::create(binding(), {{part}, true, showsBackground, showsSignature, false});
        QStringList list;
        // An untitled section becomes "-", so "排版|-" is a titled section followed by an untitled
        // one, while an empty string means the editor gave no sections at all.
        for (const SectionSpec& section : e->sections(QString(), l10n::AppLanguage::simplifiedChinese))
            list.append(section.header.isEmpty() ? QStringLiteral("-") : section.header);
        return list.join('|');
    }
};

TEST_F(EditorTest, PartsHaveContentExceptForTheMaskedPresets)
{
    // Bit n is the preset of tag n.
    const auto mask = [](EditorPart part, bool background, bool signature) {
        // One bit per preset in a quint32 needs the list to stay within 32 entries: shifting 1u by
        // 32 or more is undefined.
        quint32 bits = 0;
        for (size_t tag = 0; tag < kAllFramePresets.size(); ++tag)
            if (!hasContent(part, kAllFramePresets[tag], background, signature)) bits |= 1u << tag;
        return bits;
    };
    // A set bit is a preset without content: 0x443007 has bits 0, 1, 2, 12, 13, 18 and 22 set, so
    // seven presets offer no copy even with both flags on.
    EXPECT_EQ(mask(EditorPart::copy, true, true), 0x443007u);
    // Turning the signature off adds bits 3, 9 and 10 (0x608), the presets whose copy part holds
    // nothing but the signature.
    EXPECT_EQ(mask(EditorPart::copy, true, false), 0x443007u | 0x608u);
    EXPECT_EQ(mask(EditorPart::style, true, true), 0x40009u);
    // Without the background, bits 1 and 2 join bits 0, 3 and 18.
    EXPECT_EQ(mask(EditorPart::style, false, true), 0x40009u | 0x6u);
    EXPECT_EQ(mask(EditorPart::advanced, false, false), (1u << 0) | (1u << 18));
}

TEST_F(EditorTest, SectionHeadersPerPreset)
{
    struct Case {
        FramePreset preset;
        const char* copy;
        const char* style;
        const char* advanced;
    };
    // Headers are listed in the order sections() returns them, so renaming, adding or reordering a
    // section means changing its row here.
    const Case cases[] = {
        {FramePreset::original, "", "", "模板参数"},
        {FramePreset::border, "", "颜色", "边框宽度|-"},
        {FramePreset::galleryLabel, "文案", "", "排版|留白|-"},
        {FramePreset::info, "文案", "颜色", "排版|留白|-"},
        {FramePreset::single, "文案", "颜色", "排版|留白|-"},
        {FramePreset::double_, "文案", "颜色", "排版|-|留白|-"},
        {FramePreset::shotLine, "文案", "颜色", "排版|留白|-"},
        {FramePreset::film, "文案", "颜色", "排版|-"},
        {FramePreset::filmGlow, "文案", "颜色|辉光", "排版|-"},
        {FramePreset::filmBorder, "文案", "颜色", "排版|-"},
        {FramePreset::dataBar, "", "颜色", "排版|留白|-"},
        {FramePreset::metadataBar, "", "颜色", "排版|留白|-"},
        {FramePreset::poster, "文案", "颜色", "排版|位置|-"},
        {FramePreset::editorialNote, "文案", "颜色", "排版|位置|-"},
        {FramePreset::cinema, "", "", "模板参数"},
        {FramePreset::filmRecord, "文案", "颜色", "排版|留白|-"},
        {FramePreset::nocturne, "", "颜色", "排版|留白|-"},
        {FramePreset::darkroomTimestamp, "显示内容|位置", "颜色|辉光", "排版|-"},
        {FramePreset::filmEdge, "片边印字", "胶片", "模板参数|-"},
        {FramePreset::overlayMark, "文案", "颜色|阴影", "排版|位置|-"},
        {FramePreset::exhibitCaption, "文案", "颜色|细线", "排版|留白|位置|-"},
        {FramePreset::slideMount, "片框印字", "背景|片框", "排版|-"},
        {FramePreset::blurBackdrop, "文案", "背景|颜色|照片", "排版|留白|-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(framemodel::rawValueOf(c.preset).toStdString());
        EXPECT_EQ(headers(c.preset, EditorPart::copy), QString::fromUtf8(c.copy));
        EXPECT_EQ(headers(c.preset, EditorPart::style), QString::fromUtf8(c.style));
        EXPECT_EQ(headers(c.preset, EditorPart::advanced), QString::fromUtf8(c.advanced));
    }
    // The flags take away the signature-only copy and the background-only style.
    EXPECT_EQ(headers(FramePreset::film, EditorPart::copy, true, false), "");
    EXPECT_EQ(headers(FramePreset::border, EditorPart::style, false, true), "颜色");
}

TEST_F(EditorTest, ReadsStoreNothingAndWritesThatChangeNothingAreDropped)
{
    configuration.preset = FramePreset::poster;
    // With no stored entry the editor has to fall back on the preset's defaults, the state in
    // which a mere read could store them by accident.
    configuration.optionsByPreset.erase(FramePreset::poster);
    auto e = editor({EditorPart::copy});
    e->sections(QString(), l10n::AppLanguage::simplifiedChinese);
    EXPECT_EQ(writes, 0);
    e->options().set(Options::defaults(FramePreset::poster)); // the defaults while none are stored
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(configuration.optionsByPreset.count(FramePreset::poster));
    // The first real change stores a full set of options: text2 gets the new text, and text1 comes
    // from the preset's defaults.
    optionField(e->options(), &Options::text2).set(QStringLiteral("Title"));
    EXPECT_EQ(configuration.optionsByPreset.at(FramePreset::poster).text2, "Title");
    EXPECT_EQ(configuration.optionsByPreset.at(FramePreset::poster).text1,
              Options::defaults(FramePreset::poster).text1);
}

TEST_F(EditorTest, UndoRestoresTheWholeConfigurationAndRedoReappliesIt)
{
    configuration.preset = FramePreset::single;
    auto e = editor({EditorPart::advanced}, true);
    optionField(e->options(), &Options::fontSize).set(120);
    configuration.showsDate = false; // a change that registered no step of its own
    ASSERT_EQ(undo->undoCount(), 1);
    // The step holds the whole configuration from before the font size was set, so undoing it also
    // turns showsDate back to true.
    undo->undo();
    EXPECT_NE(configuration.options(FramePreset::single).fontSize, 120);
    EXPECT_TRUE(configuration.showsDate);
    // Undo keeps the state it replaces, font size 120 with showsDate false, and redo returns to
    // that. It is not the state right after the size was set, when showsDate was still true.
    undo->redo();
    EXPECT_EQ(configuration.options(FramePreset::single).fontSize, 120);
    EXPECT_FALSE(configuration.showsDate);

    // Four sides at once are one step.
    setUniformPadding(e->options(), 100);
    EXPECT_EQ(undo->undoCount(), 2);
    // Without registering, or without a manager, nothing is registered.
    optionField(editor({EditorPart::advanced}, false)->options(), &Options::fontSize).set(80);
    EXPECT_EQ(undo->undoCount(), 2);
}

TEST_F(EditorTest, ResetStoresTheDefaultsOfThePresetAlone)
{
    configuration.preset = FramePreset::poster;
    configuration.signature = QStringLiteral("Ann");
    // Another preset's options and the signature are set to values that a reset reaching too far
    // would lose.
    configuration.optionsByPreset[FramePreset::info].artist = QStringLiteral("kept");
    configuration.optionsByPreset[FramePreset::poster].text2 = QStringLiteral("changed");
    auto e = editor({EditorPart::advanced}, true);
    e->resetTemplateOptions();
    EXPECT_EQ(configuration.options(FramePreset::poster), Options::defaults(FramePreset::poster));
    EXPECT_EQ(configuration.options(FramePreset::info).artist, "kept");
    EXPECT_EQ(configuration.signature, "Ann");
    EXPECT_EQ(undo->undoCount(), 1);
    e->resetTemplateOptions(); // already the defaults: nothing
    EXPECT_EQ(undo->undoCount(), 1);
    // A reset tells absent options from stored defaults, so the undo count goes 1, 1, 2. Setting
    // the defaults through options() while none are stored writes nothing instead.
    configuration.optionsByPreset.erase(FramePreset::poster);
    e->resetTemplateOptions(); // an absent entry becomes a stored one
    EXPECT_TRUE(configuration.optionsByPreset.count(FramePreset::poster));
    EXPECT_EQ(undo->undoCount(), 2);
}

TEST_F(EditorTest, TokensGoToTheLineBeingEditedElseToTheFirstLineWithAToken)
{
    configuration.preset = FramePreset::info;
    // The reference points into the configuration's own map. A write through the binding replaces
    // the whole configuration, so the reference is used only before the first insertion.
    auto& info = configuration.optionsByPreset[FramePreset::info];
    info.template1 = QString();
    info.template2 = QStringLiteral("{BODY}");
    info.template3 = QStringLiteral("date {TAKEN_AT}");
    auto e = editor({EditorPart::copy});
    // Building the sections registers the text rows under their Chinese titles, the keys that
    // setFocusedTextField() takes, so it has to come before the insertions.
    e->sections(QString(), l10n::AppLanguage::simplifiedChinese);
    EXPECT_EQ(e->registeredTextRows(), QStringList({"署名", "曝光行", "相机行", "日期行", "镜头行"}));

    // Neither the signature row nor the empty template1 holds a token, so template2 is the first
    // match, and a space separates the new token from "{BODY}". template3 holds a token too but
    // comes later.
    e->insertToken(TemplateToken::iso); // nothing focused yet: the first line holding a token
    EXPECT_EQ(configuration.options(FramePreset::info).template2, "{BODY} {ISO}");

    e->setFocusedTextField(QStringLiteral("曝光行"));
    e->setFocusedTextField(std::nullopt); // focus left for the chip
    // The row focused last is remembered after the focus has left. template1 is empty, so the
    // token goes in without a leading space.
    e->insertToken(TemplateToken::focal);
    EXPECT_EQ(configuration.options(FramePreset::info).template1, "{MM}");

    // A row of another preset is stale: the fallback applies, and without a token line nothing.
    configuration.preset = FramePreset::shotLine;
    e->sections(QString(), l10n::AppLanguage::simplifiedChinese);
    e->insertToken(TemplateToken::maker);
    EXPECT_EQ(configuration.options(FramePreset::shotLine), Options::defaults(FramePreset::shotLine));
}

} // namespace
} // namespace borealith::framing::inspector
