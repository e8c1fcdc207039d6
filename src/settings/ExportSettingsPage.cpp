/*
 * Builds the rows for the default export settings and ties them to AppPreferences, which holds the
 * values; the widgets only show and edit them. Pickers, switch and slider are bound through
 * bindingOf, while the custom size field parses, limits and writes its value itself. Functions
 * added to m_tokens carry preference values back to the widgets and decide which rows are visible.
 * They hold plain pointers to the widgets, so they must not run after those widgets are gone.
 */
#include "settings/ExportSettingsPage.h"

#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "ui/controls/PreferenceBinding.h"
#include "ui/controls/SectionCard.h"
#include "settings/form/ToneLabel.h"
#include "ui/controls/BoundControls.h"
#include "ui/look/Fonts.h"
#include "ui/controls/StepSlider.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cmath>

namespace borealith::settings {

using framemodel::ExportConfiguration;
using framemodel::ExportFormat;
using framemodel::MetadataExportPolicy;

namespace {

// The quality moves by whole percents.
constexpr double kQualityStep = 0.01;
// The row shows the quality as a percentage.
constexpr double kPercent = 100;

} // namespace

// Values outside the range move to the nearest limit: 300 becomes 512 and 20000 becomes 15000.
qint64 customLongEdgeWithinRange(qint64 pixels)
{
    return std::clamp(pixels, appcore::AppPreferences::kMinimumLongEdge, appcore::AppPreferences::kMaximumLongEdge);
}

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid. Its order is the order of the picker.
const std::vector<qint64>& ExportSettingsPage::longEdgeChoices()
{
    static const std::vector<qint64> choices{ExportConfiguration::kPhotoSizeLongEdge, 2048, 3840, 6000,
                                             ExportConfiguration::kCustomLongEdge};
    return choices;
}

ExportSettingsPage::ExportSettingsPage(SettingsContext context, QWidget* parent) : SettingsPage(context, parent)
{
    appcore::AppPreferences& preferences = m_context.preferences;
    ui::SectionCard* section = addSection();

    // Format names read the same in every language.
    std::vector<std::pair<ExportFormat, QString>> formats;
    // The entries follow allCases, so the picker needs no list of its own. The raw value is read
    // as a plain C string and so must end in a zero byte.
    for (const ExportFormat format : platform::json::allCases<ExportFormat>())
        formats.emplace_back(format, QString::fromLatin1(platform::json::rawValue(format).data()));
    auto* format = boundPicker<ExportFormat>(formats, ui::bindingOf(preferences.exportFormat), m_tokens);
    format->setObjectName(QStringLiteral("export-format"));
    section->addRow(text(L10N_KEY("格式")), format);

    std::vector<std::pair<qint64, QString>> edges;
    for (const qint64 edge : longEdgeChoices()) {
        // The two special values are matched first; otherwise they would read "0 px" and "-1 px".
        // A real size such as 3840 becomes "3840 px", without group separators.
        const QString shown = edge == ExportConfiguration::kPhotoSizeLongEdge ? text(L10N_KEY("原始尺寸"))
            : edge == ExportConfiguration::kCustomLongEdge                    ? text(L10N_KEY("自定义…"))
                                                                              : QStringLiteral("%1 px").arg(edge);
        edges.emplace_back(edge, shown);
    }
    auto* longEdge = boundPicker<qint64>(edges, ui::bindingOf(preferences.exportLongEdge), m_tokens);
    longEdge->setObjectName(QStringLiteral("export-long-edge"));
    section->addRow(text(L10N_KEY("长边")), longEdge);

    // The two row widgets are kept so that the function below can hide a row together with its
    // label.
    QWidget* customRow = section->addRow(text(L10N_KEY("自定义长边")), customLongEdgeControl());
    QWidget* qualityRow = section->addRow(text(L10N_KEY("图像质量")), qualityControl());

    auto* metadata = boundPicker<MetadataExportPolicy>(
        {{MetadataExportPolicy::preserve, text(L10N_KEY("保留全部"))},
         {MetadataExportPolicy::removeLocation, text(L10N_KEY("保留 EXIF，移除精确位置"))},
         {MetadataExportPolicy::removeAll, text(L10N_KEY("移除全部元数据"))}},
        ui::bindingOf(preferences.metadataExportPolicy), m_tokens);
    metadata->setObjectName(QStringLiteral("export-metadata"));
    section->addRow(text(L10N_KEY("元数据")), metadata);

    // Hidden rows keep their preference: it shows again unchanged when the row returns.
    m_tokens.emplace_back([customRow, qualityRow, &preferences] {
        // The picker writes exportLongEdge and the field writes exportCustomLongEdge, so choosing
        // 3840 hides this row without touching the custom size.
        customRow->setVisible(preferences.exportLongEdge() == ExportConfiguration::kCustomLongEdge);
        qualityRow->setVisible(framemodel::supportsQuality(preferences.exportFormat()));
    });

    addSwitchRow(*addSection(), text(L10N_KEY("记住上次使用的边框")), QStringLiteral("keep-last-frame"),
                 ui::bindingOf(preferences.keepLastFrame), m_tokens);
}

// Builds the field and its unit label. Finished text is stripped to digits, limited and stored,
// then written back in the locale's form: with English separators, "20,000" is read as 20000,
// stored as 15000 and shown as "15,000".
QWidget* ExportSettingsPage::customLongEdgeControl()
{
    appcore::AppPreferences& preferences = m_context.preferences;
    const QLocale locale = l10n::AppL10n::locale(m_language);
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("export-custom-long-edge"));
    field->setPlaceholderText(text(L10N_KEY("像素")));
    field->setAccessibleName(text(L10N_KEY("自定义长边")));
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(96);
    // Digits (and the locale's group separators) while typing; the size is held to what the
    // export accepts when editing ends, and the field shows the size that was kept.
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9") + QRegularExpression::escape(locale.groupSeparator()) +
                           QStringLiteral("]{0,12}")),
        field));
    // Captures by value because the connection and the token use it after this method has
    // returned.
    auto show = [field, locale](qint64 value) { field->setText(locale.toString(value)); };
    connect(field, &QLineEdit::editingFinished, field, [field, show, &preferences] {
        QString digits = field->text();
        // Group separators have to go before toLongLong, which would reject them.
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        bool parsed = false;
        const qint64 value = digits.toLongLong(&parsed);
        // An empty field passes the validator but does not parse, so the stored size stays. At
        // most 12 characters can be typed, which fits in 64 bits.
        if (parsed) preferences.exportCustomLongEdge.set(customLongEdgeWithinRange(value));
        // Writing the text back here also covers the case where nothing was stored: a cleared
        // field shows the kept size again.
        show(preferences.exportCustomLongEdge());
    });
    // Fills the field, which is created empty, from the preference.
    m_tokens.emplace_back([show, &preferences] { show(preferences.exportCustomLongEdge()); });

    auto* control = new QWidget;
    auto* layout = new QHBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Adding the field to the layout makes `control` its parent, so it is deleted along with the
    // row.
    layout->addWidget(field);
    layout->addWidget(new ToneLabel(QStringLiteral("px"), ToneLabel::Tone::secondary, 13));
    return control;
}

QWidget* ExportSettingsPage::qualityControl()
{
    appcore::AppPreferences& preferences = m_context.preferences;
    auto* slider = new ui::StepSlider(appcore::AppPreferences::kMinimumQuality,
                                      appcore::AppPreferences::kMaximumQuality, kQualityStep);
    slider->setObjectName(QStringLiteral("export-quality"));
    slider->setAccessibleName(text(L10N_KEY("默认图像导出质量")));
    slider->setPageStep(5);
    slider->setShownScale(kPercent);
    ui::bindStepSlider(slider, ui::bindingOf(preferences.exportQuality), m_tokens);
    auto* percent = new ToneLabel(QString(), ToneLabel::Tone::secondary, 13);
    // Digits of equal width in a label of fixed width keep the slider from shifting as the number
    // changes.
    percent->setFont(ui::Fonts::monospacedDigits(13));
    percent->setFixedWidth(42);
    percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QLocale locale = l10n::AppL10n::locale(m_language);
    m_tokens.emplace_back([percent, locale, &preferences] {
        // Rounding matters because the product can fall just below the whole number: 0.57 * 100 is
        // 56.99… in floating point, which a plain cast would show as 56.
        const int value = int(std::lround(preferences.exportQuality() * kPercent));
        percent->setText(locale.toString(value) + locale.percent());
    });

    auto* control = new QWidget;
    control->setFixedWidth(240);
    auto* layout = new QHBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // The slider takes the space the label leaves: 240 less 42 for the label and 10 for the gap,
    // so 188 pixels.
    layout->addWidget(slider, 1);
    layout->addWidget(percent);
    return control;
}

} // namespace borealith::settings
