/*
 * Builds the sections for the metadata a frame shows and for its signature. The template's traits
 * and the preset decide which rows appear, and each row edits the session's configuration through
 * a binding. Several settings are optional, where none means the default or the template's choice;
 * the bindings here translate between that and the plain value a control shows. The sections are
 * descriptions made from the current context, so titles and placeholders worked out here are as
 * old as the last build.
 */
#include "framing/inspector/FrameSections.h"

#include "framemodel/FrameTemplateTraits.h"
#include "ui/controls/InspectorRows.h"
#include "framing/inspector/Rows.h"
#include "framing/inspector/SessionBindings.h"
#include "framing/inspector/TemplateOptionsRules.h"

namespace borealith::framing::inspector {

using framemodel::FrameConfiguration;
using framemodel::FrameMetadataField;
using framemodel::FramePreset;

// Both conditions count: a template that edits its own background gets no paper control even if
// its traits ask for one.
bool showsPaper(FramePreset preset)
{
    const framemodel::FrameTemplateTraits traits = framemodel::templateTraits(preset);
    return traits.showsPaperControl && !traits.editsOwnBackground;
}

// None reads as on. Switching on stores none and switching off stores false, so this binding never
// writes true, and a logo switched off and on again ends as the default, not as an explicit
// choice.
ui::Binding<bool> makerLogoBinding(FramingSession* session)
{
    auto field = configurationField(session, &FrameConfiguration::showsMakerLogo);
    return {[field] { return field.get().value_or(true); },
            [field](bool on) { field.set(on ? std::nullopt : std::optional(false)); }};
}

SectionSpec displayInfoSection(const InspectorContext& context)
{
    FramingSession* session = context.session;
    const FramePreset preset = context.preset();
    const framemodel::FrameMetadataFields fields = framemodel::templateTraits(preset).metadataFields;
    const bool isInfo = preset == FramePreset::info;

    SectionSpec section{QStringLiteral("display-info"), context.tr(L10N_KEY("显示信息"))};
    if (fields.isEmpty()) section.footer = context.tr(L10N_KEY("此模板在下方“显示内容”里单独设置。"));

    // The info preset gets chips even without metadata fields, because its logo chip depends on
    // none.
    if (!fields.isEmpty() || isInfo) {
        struct Chip {
            FrameMetadataField field;
            QString title;
            const char* identifier;
            bool FrameConfiguration::*flag;
        };
        // The order here is the order on screen. The titles are keys, translated below only for
        // the chips that are shown. A template with just date and maker gets two chips, maker
        // first.
        const Chip chips[] = {
            {FrameMetadataField::maker, L10N_KEY("厂商"), "metadata-toggle-maker",
             &FrameConfiguration::showsCameraMaker},
            {FrameMetadataField::model, L10N_KEY("机型"), "metadata-toggle-model",
             &FrameConfiguration::showsCameraModel},
            {FrameMetadataField::lens, L10N_KEY("镜头"), "metadata-toggle-lens", &FrameConfiguration::showsLensModel},
            {FrameMetadataField::exposure, L10N_KEY("曝光"), "metadata-toggle-exposure",
             &FrameConfiguration::showsExposure},
            {FrameMetadataField::date, L10N_KEY("日期"), "metadata-toggle-date", &FrameConfiguration::showsDate},
            {FrameMetadataField::location, L10N_KEY("地点"), "metadata-toggle-location",
             &FrameConfiguration::showsLocation},
        };
        std::vector<ChipSpec> specs;
        // Each flag is a pointer to a member of the configuration, so one loop can bind all the
        // chips.
        for (const Chip& chip : chips)
            if (fields.contains(chip.field))
                specs.push_back({context.tr(chip.title), QString::fromLatin1(chip.identifier),
                                 configurationField(session, chip.flag)});
        if (isInfo)
            specs.push_back(
                {context.tr(L10N_KEY("品牌 Logo")), QStringLiteral("metadata-toggle-logo"), makerLogoBinding(session)});
        section.rows.push_back(chipFlowRow(QStringLiteral("metadata"), std::move(specs)));
    }

    // The darkroomTimestamp preset is named separately so that it gets a date format even when its
    // fields do not list the date.
    if (fields.contains(FrameMetadataField::date) || preset == FramePreset::darkroomTimestamp) {
        using framemodel::FrameDateFormat;
        // The tag -1 is what optionalEnumBinding() uses for none, so the first item clears the
        // stored format. The other items show one and the same day, 4 November 2026, each in its
        // own format.
        const std::vector<ChoiceItem> items{
            {context.tr(L10N_KEY("跟随系统")), -1},
            {QStringLiteral("2026.11.04"), int(FrameDateFormat::dotted)},
            {QStringLiteral("2026.11.04 21:30"), int(FrameDateFormat::dottedTime)},
            {QStringLiteral("2026-11-04"), int(FrameDateFormat::iso)},
            {context.tr(L10N_KEY("胶片日期戳 '26 11 04")), int(FrameDateFormat::filmStamp)},
            {QStringLiteral("4 Nov 2026"), int(FrameDateFormat::english)},
        };
        section.rows.push_back(
            pickerRow(context.tr(L10N_KEY("日期格式")), items,
                      optionalEnumBinding(configurationField(session, &FrameConfiguration::dateFormat)),
                      QStringLiteral("metadata-date-format")));
    }

    // The title tells whether corrections exist, so the section has to be built again after they
    // change for it to be right.
    const QString correctTitle = context.configuration().metadataOverrides.isEmpty()
        ? context.tr(L10N_KEY("修正 EXIF…"))
        : context.tr(L10N_KEY("修正 EXIF（已修改）…"));
    // The callback is copied into the row because the context is only borrowed for this call. If
    // it is empty, a click does nothing.
    section.rows.push_back(buttonRow(QStringLiteral("EXIF"), correctTitle,
                                     context.tr(L10N_KEY("转接镜头、胶片扫描等缺少或有误的信息，在这里补上")),
                                     QStringLiteral("open-exif-overrides"), [show = context.showOverrides] {
                                         if (show) show();
                                     }));
    return section;
}

// An emptied field stores none instead of an empty text, so clearing it returns to the state of a
// signature that was never set. The getter turns none into an empty text, which lets the
// placeholder show.
ui::Binding<QString> signatureBinding(FramingSession* session)
{
    auto field = configurationField(session, &FrameConfiguration::signature);
    return {[field] { return field.get().value_or(QString()); },
            [field](const QString& text) { field.set(text.isEmpty() ? std::nullopt : std::optional(text)); }};
}

// Gives no section for a preset outside signaturePresets(), so a caller has to check the result
// before using it.
std::optional<SectionSpec> signatureSection(const InspectorContext& context)
{
    const FramePreset preset = context.preset();
    if (!signaturePresets().contains(preset)) return std::nullopt;
    const auto options = context.options();
    // The galleryLabel preset falls back on the template's label, the others on its artist. The
    // same fallback serves the placeholder and the font row below.
    const QString fallback = preset == FramePreset::galleryLabel ? options.label : options.artist;
    FramingSession* session = context.session;

    SectionSpec section{QStringLiteral("signature")};
    section.footer = context.tr(L10N_KEY("署名对所有带署名位置的模板生效。"));
    const QString title = context.tr(L10N_KEY("署名"));
    section.rows.push_back(labeledRow(
        QStringLiteral("signature"), title,
        [] {
            auto* field = new ui::BoundLineEdit;
            field->setObjectName(QStringLiteral("recipe-signature"));
            return field;
        },
        [session, fallback, title](QWidget* w) {
            auto* field = static_cast<ui::BoundLineEdit*>(w);
            field->setAccessibleName(title);
            // Only a hint in the empty field, never written to the configuration. If the template
            // has no fallback either, "@photographer" stands there.
            field->setPlaceholderText(fallback.isEmpty() ? QStringLiteral("@photographer") : fallback);
            field->setBinding(signatureBinding(session));
        }));
    // The text passed last is worked out now, from the signature of this build, and not read again
    // through a binding.
    section.rows.push_back(fontPickerRow(context.tr(L10N_KEY("署名字体")), context.tr(L10N_KEY("跟随模板")),
                                         QStringLiteral("signature-font-picker"), context.language,
                                         configurationField(session, &FrameConfiguration::signatureFont),
                                         context.configuration().signatureText(fallback)));
    return section;
}

} // namespace borealith::framing::inspector
