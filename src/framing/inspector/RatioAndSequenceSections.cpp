/*
 * Builds two inspector sections from the session's state, and the sequence output mode decides
 * which can appear: the ratio section steps aside in that mode and the sequence section exists
 * only in it. Both read the current values to choose rows and footers, then return a description
 * of rows rather than live widgets. Edits travel back to the session through the bindings given to
 * the rows. Because the choice of rows is fixed when a section is built, a change of ratio, fit
 * mode or frame mode shows its dependent rows only once the section is built again.
 */
#include "framing/inspector/FrameSections.h"

#include "framemodel/AspectRatioOption.h"
#include "framemodel/FrameTemplateTraits.h"
#include "ui/look/InspectorStyle.h"
#include "ui/controls/InspectorRows.h"
#include "framing/inspector/Rows.h"
#include "framing/inspector/SessionBindings.h"
#include "ui/controls/KeptTextLabel.h"

#include <QHBoxLayout>
#include <QLabel>

namespace borealith::framing::inspector {

using framemodel::AspectRatioOption;
using framemodel::FrameConfiguration;
using framemodel::FramePreset;
using framemodel::SequenceConfiguration;

// False in just one case: the film edge preset with its background explicitly switched off. An
// unset background option counts as shown, so film edge with no stored value still gives true.
bool ratioApplies(const FrameConfiguration& configuration)
{
    if (configuration.preset != FramePreset::filmEdge) return true;
    return configuration.currentOptions().filmEdgeShowsBackground.value_or(true);
}

// Returns a localization key for titles containing words and the bare text for plain ratios;
// ratioSection passes both kinds through context.tr. The switch has no default, so a compiler can
// warn when a new enumerator lacks a title; a value outside the list falls through to an empty
// string.
QString ratioTitle(AspectRatioOption ratio)
{
    switch (ratio) {
    case AspectRatioOption::original: return L10N_KEY("原始");
    case AspectRatioOption::portrait45: return L10N_KEY("4:5 帖子");
    case AspectRatioOption::portrait34: return QStringLiteral("3:4");
    case AspectRatioOption::square: return L10N_KEY("1:1 方形");
    case AspectRatioOption::landscape54: return QStringLiteral("5:4");
    case AspectRatioOption::landscape43: return QStringLiteral("4:3");
    case AspectRatioOption::landscape32: return QStringLiteral("3:2");
    case AspectRatioOption::wide169: return QStringLiteral("16:9");
    case AspectRatioOption::cinema235: return L10N_KEY("2.35:1 电影");
    case AspectRatioOption::story916: return L10N_KEY("9:16 故事");
    case AspectRatioOption::print23: return L10N_KEY("2:3 打印");
    case AspectRatioOption::print57: return L10N_KEY("5:7 打印");
    case AspectRatioOption::print810: return L10N_KEY("8×10 打印");
    case AspectRatioOption::printA: return L10N_KEY("A 系列（1:√2）");
    case AspectRatioOption::custom: return L10N_KEY("自定义…");
    }
    return {};
}

namespace {

// Decided by whether the ratio turns with the photo, not by a list of print formats, so the footer
// about automatic rotation in ratioSection follows the same rule as the framing itself.
bool isPrintRatio(AspectRatioOption ratio)
{
    return framemodel::matchesPhotoOrientation(ratio);
}

// The two number fields of the custom ratio, each held to 0.1 … 100.
class CustomRatioFields : public QWidget {
public:
    // Takes no arguments because the row's factory creates it without any context. The fields have
    // no binding until apply() runs.
    CustomRatioFields()
        : m_width(new ui::NumberField(0.1, 100, 2, QString(), 56, this)),
          m_height(new ui::NumberField(0.1, 100, 2, QString(), 56, this))
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        for (ui::NumberField* field : {m_width, m_height}) {
            ui::InspectorStyle::applyFieldChrome(field->field());
            field->field()->setFont(ui::InspectorStyle::rowFont());
        }
        row->addWidget(m_width);
        row->addWidget(new ui::KeptTextLabel(QStringLiteral(":"), this));
        row->addWidget(m_height);
    }

    // Connects the fields to the session. Each field needs its own accessible name, since the
    // visible row title covers both and only a colon stands between them.
    void apply(FramingSession* session, const QString& widthName, const QString& heightName)
    {
        m_width->field()->setAccessibleName(widthName);
        m_height->field()->setAccessibleName(heightName);
        m_width->setBinding(configurationField(session, &FrameConfiguration::customRatioWidth));
        m_height->setBinding(configurationField(session, &FrameConfiguration::customRatioHeight));
    }

private:
    // Both fields are Qt children of this widget and are deleted with it, so these pointers need
    // no cleanup.
    ui::NumberField* m_width;
    ui::NumberField* m_height;
};

} // namespace

// Returns nothing in sequence mode or when the template supports neither ratio nor fit. A template
// with fit alone gets a section holding just that toggle; one with ratio gets the picker, then the
// custom fields if needed, then the toggle if fit is offered too.
std::optional<SectionSpec> ratioSection(const InspectorContext& context)
{
    FramingSession* session = context.session;
    const FramePreset preset = context.preset();
    if (session->sequence().outputMode == framemodel::SequenceOutputMode::sequence) return std::nullopt;
    const framemodel::FrameTemplateTraits traits = framemodel::templateTraits(preset);
    const bool fullSection = traits.allowsRatio;
    if (!fullSection && !traits.offersFit) return std::nullopt;

    SectionSpec section{QStringLiteral("ratio"), context.tr(L10N_KEY("比例"))};
    const ViewSpec fit = toggleRow(context.tr(L10N_KEY("完整显示，不裁切")),
                                   configurationField(session, &FrameConfiguration::fitsPhoto));
    if (!fullSection) {
        section.rows.push_back(fit);
        return section;
    }

    const FrameConfiguration configuration = context.configuration();
    // The picker row is added either way and is handed this flag; the custom fields and the footer
    // depend on it as well.
    const bool applies = ratioApplies(configuration);
    std::vector<ChoiceItem> items;
    for (AspectRatioOption option : framemodel::allCasesOf<AspectRatioOption>()) {
        // The separators are tied to these two enumerators, so the grouping relies on the order of
        // allCasesOf: print23 must open the print group, and custom must come after it.
        if (option == AspectRatioOption::print23 || option == AspectRatioOption::custom)
            items.push_back(choiceSeparator());
        // The tag is the enumerator's integer value, which is what enumBinding reads and writes
        // for the picker below.
        items.push_back({context.tr(ratioTitle(option)), int(option)});
    }
    section.rows.push_back(pickerRow(context.tr(L10N_KEY("比例")), items,
                                     enumBinding(configurationField(session, &FrameConfiguration::ratio)),
                                     QStringLiteral("framing-ratio-picker"), applies));
    if (configuration.ratio == AspectRatioOption::custom && applies) {
        const QString widthName = context.tr(L10N_KEY("宽")), heightName = context.tr(L10N_KEY("高"));
        // The second lambda leaves this function inside the returned section, so it captures the
        // names by value; references to these locals would dangle. Its static_cast holds only as
        // long as the factory beside it creates a CustomRatioFields.
        section.rows.push_back(labeledRow(
            QStringLiteral("custom-ratio"), context.tr(L10N_KEY("宽 : 高")), [] { return new CustomRatioFields; },
            [session, widthName, heightName](QWidget* w) {
                static_cast<CustomRatioFields*>(w)->apply(session, widthName, heightName);
            }));
    }
    if (traits.offersFit) section.rows.push_back(fit);
    // The notice that the ratio has no effect wins over the print hint, so a print ratio on a film
    // edge without background shows the first text.
    if (!applies)
        section.footer = context.tr(L10N_KEY("关闭片边背景后画面只剩胶片条，比例不起作用。"));
    else if (isPrintRatio(configuration.ratio))
        section.footer = context.tr(L10N_KEY("打印比例随照片横竖自动旋转。"));
    return section;
}

// Binds one card's caption by zero-based index into a list that may be shorter than the number of
// cards. Reading never grows the list: a missing entry or a negative index reads as an empty
// string. Writing to a negative index does nothing.
ui::Binding<QString> captionBinding(FramingSession* session, int index)
{
    return {[session, index] { return index >= 0 ? session->sequence().captions.value(index) : QString(); },
            [session, index](const QString& text) {
                if (index < 0) return;
                // Pads the list so that captions[index] exists before it is read or assigned. With
                // one stored caption and index 2, two empty entries are appended and the third is
                // then written. The size is read from the session on each pass, so the loop ends
                // only because editSequence has applied the append by the time it returns.
                while (session->sequence().captions.size() <= index)
                    session->editSequence([](SequenceConfiguration& s) { s.captions.append(QString()); });
                // Skips the edit when the text is unchanged, so the session gets no needless
                // change.
                if (session->sequence().captions[index] == text) return;
                session->editSequence([&](SequenceConfiguration& s) { s.captions[index] = text; });
            }};
}

// Returns nothing outside sequence mode. Four pickers are unconditional; the card ratio depends on
// filling, while metadata placement, captions and caption font need independent cards.
std::optional<SectionSpec> sequenceSection(const InspectorContext& context)
{
    using namespace framemodel;
    FramingSession* session = context.session;
    const SequenceConfiguration sequence = session->sequence();
    if (sequence.outputMode != SequenceOutputMode::sequence) return std::nullopt;

    SectionSpec section{QStringLiteral("sequence"), context.tr(L10N_KEY("连续图组"))};
    section.footer = sequence.frameMode == SequenceFrameMode::continuous
        ? context.tr(L10N_KEY("无边框衔接时边框不绘制，只输出连续切片。"))
        : context.tr(L10N_KEY("每张卡片使用当前模板。"));
    auto& rows = section.rows;
    rows.push_back(pickerRow(context.tr(L10N_KEY("方向")),
                             {{context.tr(L10N_KEY("左右滑动")), int(SequenceDirection::horizontal)},
                              {context.tr(L10N_KEY("上下顺序")), int(SequenceDirection::vertical)}},
                             enumBinding(sequenceField(session, &SequenceConfiguration::direction))));
    rows.push_back(pickerRow(context.tr(L10N_KEY("张数")),
                             {{context.tr(L10N_KEY("3 张")), int(SequencePieceCount::three)},
                              {context.tr(L10N_KEY("4 张")), int(SequencePieceCount::four)}},
                             enumBinding(sequenceField(session, &SequenceConfiguration::pieceCount))));
    rows.push_back(pickerRow(context.tr(L10N_KEY("衔接")),
                             {{context.tr(L10N_KEY("无边框")), int(SequenceFrameMode::continuous)},
                              {context.tr(L10N_KEY("独立卡片")), int(SequenceFrameMode::independent)}},
                             enumBinding(sequenceField(session, &SequenceConfiguration::frameMode))));
    rows.push_back(pickerRow(context.tr(L10N_KEY("适配")),
                             {{context.tr(L10N_KEY("保留完整画面")), int(SequenceFitMode::fullImage)},
                              {context.tr(L10N_KEY("填满并裁切")), int(SequenceFitMode::fill)}},
                             enumBinding(sequenceField(session, &SequenceConfiguration::fitMode))));
    // Only filling crops to a card shape, so the ratio row is left out while the whole picture is
    // kept.
    if (sequence.fitMode == SequenceFitMode::fill)
        rows.push_back(pickerRow(context.tr(L10N_KEY("卡片比例")),
                                 {{QStringLiteral("3:4"), int(SequenceCardRatio::portrait34)},
                                  {QStringLiteral("4:5"), int(SequenceCardRatio::portrait45)}},
                                 enumBinding(sequenceField(session, &SequenceConfiguration::cardRatio))));
    if (sequence.frameMode == SequenceFrameMode::independent) {
        rows.push_back(pickerRow(context.tr(L10N_KEY("信息位置")),
                                 {{context.tr(L10N_KEY("第 1 张")), int(SequenceMetadataPlacement::first)},
                                  {context.tr(L10N_KEY("最后一张")), int(SequenceMetadataPlacement::last)},
                                  {context.tr(L10N_KEY("每一张")), int(SequenceMetadataPlacement::every)},
                                  {context.tr(L10N_KEY("隐藏")), int(SequenceMetadataPlacement::hidden)}},
                                 enumBinding(sequenceField(session, &SequenceConfiguration::metadataPlacement))));
        const QString prompt = context.tr(L10N_KEY("可留空"));
        for (int index = 0; index < sequence.cardCount(); ++index) {
            // Titles count from one while identifiers and bindings count from zero: index 0 is
            // titled as card 1 but has the identifier "caption:0".
            const QString title = l10n::AppL10n::format(L10N_KEY("第 %lld 张说明"), context.language, index + 1);
            rows.push_back(labeledRow(
                QStringLiteral("caption:%1").arg(index), title, [] { return new ui::BoundLineEdit; },
                [session, index, prompt, title](QWidget* w) {
                    auto* field = static_cast<ui::BoundLineEdit*>(w);
                    field->setAccessibleName(title);
                    field->setPlaceholderText(prompt);
                    field->setBinding(captionBinding(session, index));
                }));
        }
        // The empty check must come first, because first() may not be called on an empty list. A
        // first caption of nothing but spaces gives an empty sample.
        const QString sample = sequence.captions.isEmpty() ? QString() : sequence.captions.first().trimmed();
        // The caption font is stored in the frame configuration, not in the sequence configuration
        // like the captions, hence configurationField here.
        rows.push_back(fontPickerRow(context.tr(L10N_KEY("文案字体")), context.tr(L10N_KEY("跟随模板")),
                                     QStringLiteral("caption-font-picker"), context.language,
                                     configurationField(session, &FrameConfiguration::captionFont), sample));
    }
    return section;
}

} // namespace borealith::framing::inspector
