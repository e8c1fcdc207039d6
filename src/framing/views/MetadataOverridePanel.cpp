/*
 * Builds the form once, then keeps it in step with the session in both directions. A control's
 * signal edits the session's configuration, and the observation made at the end of the constructor
 * runs refresh, which writes hints, texts, dates and the preview back into the controls.
 * m_refreshing breaks the loop: while refresh sets the check box, date picker or format box, their
 * handlers return at once. The panel keeps no edited values of its own, so closing it has nothing
 * to save.
 */
#include "framing/views/MetadataOverridePanel.h"

#include "appcore/AppPreferences.h"
#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "framemodel/FrameDateFormat.h"
#include "framing/FramingSession.h"
#include "framing/views/FramingViewParts.h"
#include "platform/json/Date.h"
#include "ui/look/Colors.h"
#include "ui/look/FollowAppearance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTimeZone>

#include <cmath>

namespace borealith::framing {

using framemodel::FrameDateFormat;
using framemodel::FrameMetadataOverrides;

namespace {

// One mapping serves both ways: writeField assigns through the reference and refresh reads through
// it. A new field needs a case here, in photoValue and in the constructor's rows, and the array
// size and loop count of 8 must grow with it.
QString& overrideText(FrameMetadataOverrides& overrides, MetadataOverridePanel::Field field)
{
    using Field = MetadataOverridePanel::Field;
    switch (field) {
    case Field::maker: return overrides.maker;
    case Field::cameraModel: return overrides.cameraModel;
    case Field::lens: return overrides.lens;
    case Field::location: return overrides.location;
    case Field::iso: return overrides.iso;
    case Field::aperture: return overrides.aperture;
    case Field::shutter: return overrides.shutter;
    case Field::focalLength: return overrides.focalLength;
    }
    // Reached just for a value outside the enum, where a reference still has to name something.
    return overrides.maker;
}

// The shortest decimal that reads back as the number, in plain digits and always with a
// fractional part: 50 mm reads "50.0", f/2.8 "2.8".
QString decimal(double value)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // Whole numbers come out as "50" and get ".0". Infinity and NaN have no point either, and the
    // finite check keeps them from gaining one.
    if (std::isfinite(value) && !text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

struct FormatOption {
    std::optional<FrameDateFormat> format;
    const char* text;
};
// The position in this table is the combo box index, both when a choice is read and when refresh
// selects one, so the items must be added in this order.
const FormatOption kFormats[] = {
    {std::nullopt, nullptr},
    {FrameDateFormat::dotted, "2026.11.04"},
    {FrameDateFormat::dottedTime, "2026.11.04 21:30"},
    {FrameDateFormat::iso, "2026-11-04"},
    {FrameDateFormat::filmStamp, "胶片日期戳 '26 11 04"},
    {FrameDateFormat::english, "4 Nov 2026"},
};

} // namespace

MetadataOverridePanel::MetadataOverridePanel(std::shared_ptr<FramingSession> session, QWidget* parent)
    : QDialog(parent),
      m_session(std::move(session))
{
    setObjectName(QStringLiteral("exif-panel"));
    setWindowTitle(localized(L10N_KEY("修正 EXIF")));
    setWindowModality(Qt::WindowModal);
    setFixedSize(460, 560);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addLayout(makeSheetHeader(*this, localized(L10N_KEY("修正 EXIF")), QStringLiteral("exif-done"),
                                    m_session->stores().preferences.language()));

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(16, 0, 16, 16);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);

    const struct {
        Field field;
        QString label;
        const char* id;
    } rows[] = {
        {Field::maker, localized(L10N_KEY("厂商")), "override-maker"},
        {Field::cameraModel, localized(L10N_KEY("型号")), "override-model"},
        {Field::lens, localized(L10N_KEY("镜头")), "override-lens"},
        {Field::location, localized(L10N_KEY("地点")), "override-location"},
        {Field::iso, localized(L10N_KEY("ISO")), "override-iso"},
        {Field::aperture, localized(L10N_KEY("光圈")), "override-aperture"},
        {Field::shutter, localized(L10N_KEY("快门")), "override-shutter"},
        {Field::focalLength, localized(L10N_KEY("焦距")), "override-focal-length"},
    };
    auto* camera = new QGroupBox(localized(L10N_KEY("相机与地点")), body);
    auto* cameraForm = new QFormLayout(camera);
    auto* exposure = new QGroupBox(localized(L10N_KEY("曝光")), body);
    auto* exposureForm = new QFormLayout(exposure);
    for (const auto& row : rows) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(row.id));
        edit->setAccessibleName(row.label);
        edit->setAlignment(Qt::AlignRight);
        edit->setMinimumWidth(140);
        edit->setMaximumWidth(240);
        // Copied out of the row, because the handler outlives `rows`.
        const Field field = row.field;
        // textEdited reports typing but not setText, so refresh can fill the field without a check
        // of m_refreshing here.
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { writeField(field, text); });
        // Indexed by the enum's value, which refresh relies on when it walks the array from 0 to
        // 7.
        m_fields[int(field)] = edit;
        // The enum's order decides the group: maker to location are 0 to 3 and go into the camera
        // form, iso (4) onwards into the exposure form.
        const bool isCamera = int(field) <= int(Field::location);
        (isCamera ? cameraForm : exposureForm)->addRow(row.label, edit);
    }
    auto* footer =
        new QLabel(localized(L10N_KEY("留空使用照片原值。填写的厂商、型号、镜头也会写入导出文件的 EXIF。")), camera);
    footer->setWordWrap(true);
    ui::tintText(footer, ui::Colors::secondaryLabel);
    cameraForm->addRow(footer);
    bodyLayout->addWidget(camera);
    bodyLayout->addWidget(exposure);

    auto* dates = new QGroupBox(localized(L10N_KEY("日期")), body);
    auto* dateForm = new QFormLayout(dates);
    m_customDate = new QCheckBox(localized(L10N_KEY("自定义拍摄日期")), dates);
    m_customDate->setObjectName(QStringLiteral("override-custom-date"));
    // toggled also fires when refresh calls setChecked, hence the guard. The edit captures `on` by
    // reference, so editConfiguration has to run it before returning.
    connect(m_customDate, &QCheckBox::toggled, this, [this](bool on) {
        if (m_refreshing) return;
        m_session->editConfiguration(
            [&](framemodel::FrameConfiguration& c) { c.metadataOverrides.usesCustomCaptureDate = on; });
    });
    dateForm->addRow(m_customDate);
    m_datePicker = new QDateTimeEdit(dates);
    m_datePicker->setObjectName(QStringLiteral("override-capture-date"));
    m_datePicker->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    m_datePicker->setCalendarPopup(true);
    // setDateTime in refresh sends this signal as well; unguarded, showing a stored date would
    // write it back to the session.
    connect(m_datePicker, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        if (m_refreshing) return;
        m_session->editConfiguration([&](framemodel::FrameConfiguration& c) {
            c.metadataOverrides.captureDate = platform::Date::fromQDateTime(value);
        });
    });
    m_datePickerLabel = new QLabel(localized(L10N_KEY("拍摄日期")), dates);
    dateForm->addRow(m_datePickerLabel, m_datePicker);
    m_formatPicker = new QComboBox(dates);
    m_formatPicker->setObjectName(QStringLiteral("override-date-format"));
    m_formatPicker->setAccessibleName(localized(L10N_KEY("日期格式")));
    for (const FormatOption& option : kFormats)
        m_formatPicker->addItem(option.text ? localized(QString::fromUtf8(option.text)) : localized(L10N_KEY("跟随系统")));
    // Connected after the items are added: the first item moves an empty box from -1 to 0, and the
    // handler would take that for a choice of the system entry and write it to the session.
    connect(m_formatPicker, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_refreshing || index < 0) return;
        const std::optional<FrameDateFormat> format = kFormats[index].format;
        // Choosing the format already set sends no change to the session.
        if (m_session->configuration().dateFormat == format) return;
        framemodel::FrameConfiguration configuration = m_session->configuration();
        configuration.dateFormat = format;
        m_session->setConfiguration(std::move(configuration));
    });
    dateForm->addRow(localized(L10N_KEY("日期格式")), m_formatPicker);
    m_preview = new QLabel(dates);
    m_preview->setObjectName(QStringLiteral("override-date-preview"));
    ui::tintText(m_preview, ui::Colors::secondaryLabel);
    dateForm->addRow(localized(L10N_KEY("预览")), m_preview);
    bodyLayout->addWidget(dates);

    m_clearButton = new QPushButton(localized(L10N_KEY("清除全部修正")), body);
    m_clearButton->setObjectName(QStringLiteral("override-clear"));
    m_clearButton->setAutoDefault(false);
    connect(m_clearButton, &QPushButton::clicked, this, &MetadataOverridePanel::clearAll);
    bodyLayout->addWidget(m_clearButton);
    bodyLayout->addStretch(1);

    // Comes last, because refresh goes through the members set above, and an uninitialised pointer
    // would be followed if it ran sooner.
    m_token.emplace([this] { refresh(); });
}

// Missing metadata and a missing value both give an empty string, which placeholder turns into
// "无". Aperture and focal length go through decimal, so a photo at 50 mm gives "50.0" and the hint
// "原值：50.0".
QString MetadataOverridePanel::photoValue(Field field, const photo::PhotoMetadata* metadata)
{
    if (!metadata) return {};
    switch (field) {
    case Field::maker: return metadata->cameraMakerAndModel().first;
    case Field::cameraModel: return metadata->cameraMakerAndModel().second;
    case Field::lens: return metadata->displayLens();
    case Field::location: return metadata->location;
    case Field::iso: return metadata->iso ? QString::number(*metadata->iso) : QString();
    case Field::aperture: return metadata->aperture ? decimal(*metadata->aperture) : QString();
    case Field::shutter: return metadata->shutter.value_or(QString());
    case Field::focalLength: return metadata->focalLength ? decimal(*metadata->focalLength) : QString();
    }
    return {};
}

QString MetadataOverridePanel::placeholder(Field field, const photo::PhotoMetadata* metadata,
                                           l10n::AppLanguage language)
{
    const QString value = photoValue(field, metadata);
    if (value.isEmpty()) return l10n::AppL10n::string(QStringLiteral("无"), language);
    return l10n::AppL10n::format(QStringLiteral("原值：%@"), language, value);
}

QString MetadataOverridePanel::localized(const QString& key) const
{
    return l10n::AppL10n::string(key, m_session->stores().preferences.language());
}

void MetadataOverridePanel::refresh()
{
    // Held for the whole pass and dropped on the last line. A return in between would leave the
    // guarded handlers deaf, and the user's later choices would not be written.
    m_refreshing = true;
    const auto photo = m_session->stores().library.photo(m_session->currentPhotoID());
    // Points into the local `photo`, so it is good while that lives; null when the library finds
    // no current photo.
    const photo::PhotoMetadata* metadata = photo ? &photo->metadata : nullptr;
    const framemodel::FrameConfiguration& configuration = m_session->configuration();
    const FrameMetadataOverrides& overrides = configuration.metadataOverrides;
    for (int i = 0; i < 8; ++i) {
        const Field field = Field(i);
        QLineEdit* edit = m_fields[i];
        edit->setPlaceholderText(placeholder(field, metadata, m_session->stores().preferences.language()));
        FrameMetadataOverrides copy = overrides;
        const QString text = overrideText(copy, field);
        // setText moves the cursor to the end and drops the undo history, so it is skipped while
        // the field already holds the text, as it does after the user's own typing.
        if (edit->text() != text) edit->setText(text);
    }
    m_customDate->setChecked(overrides.usesCustomCaptureDate);
    m_datePicker->setVisible(overrides.usesCustomCaptureDate);
    m_datePickerLabel->setVisible(overrides.usesCustomCaptureDate);
    m_datePicker->setDateTime(overrides.captureDate.toQDateTime().toLocalTime());
    int formatIndex = 0;
    for (int i = 0; i < int(std::size(kFormats)); ++i)
        if (kFormats[i].format == configuration.dateFormat) formatIndex = i;
    m_formatPicker->setCurrentIndex(formatIndex);

    std::optional<platform::Date> date;
    // The preview takes the custom date when that is switched on, otherwise the photo's own.
    if (overrides.usesCustomCaptureDate)
        date = overrides.captureDate;
    else if (metadata)
        date = metadata->captureDate;
    // Without a chosen format the locale writes the date in local time; with one, formatDate
    // writes it in the system time zone, so both describe the same clock time.
    if (!date)
        m_preview->setText(localized(L10N_KEY("没有拍摄日期")));
    else if (!configuration.dateFormat)
        m_preview->setText(QLocale().toString(date->toQDateTime().toLocalTime(), QLocale::ShortFormat));
    else
        m_preview->setText(framemodel::formatDate(*configuration.dateFormat, *date, QTimeZone::systemTimeZone()));
    m_clearButton->setEnabled(!overrides.isEmpty());
    m_refreshing = false;
}

void MetadataOverridePanel::writeField(Field field, const QString& text)
{
    // Stored exactly as typed, and always notified (also when the text did not change).
    m_session->editConfiguration(
        [&](framemodel::FrameConfiguration& c) { overrideText(c.metadataOverrides, field) = text; });
}

// Replaces the overrides as a whole, the custom date switch included. The date is then set to now,
// so the picker holds the moment of clearing when the switch is next turned on. The date format
// lies outside the overrides and keeps its value.
void MetadataOverridePanel::clearAll()
{
    m_session->editConfiguration([](framemodel::FrameConfiguration& c) {
        c.metadataOverrides = FrameMetadataOverrides{};
        c.metadataOverrides.captureDate = platform::Date::now();
    });
}

} // namespace borealith::framing
