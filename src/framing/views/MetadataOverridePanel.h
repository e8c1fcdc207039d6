#pragma once

// The sheet "修正 EXIF": corrects the framed photo's maker, model, lens, location, ISO,
// aperture, shutter, focal length and capture date, and picks the date format the templates
// print. Every control writes straight into the session's configuration as it changes (text as
// typed: the templates trim and parse); grey hints show the photo's own values. No apply, no
// cancel: "完成" closes it.
//
// Main thread only.

#include "l10n/AppLanguage.h"
#include "platform/observation/ObservationToken.h"

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace borealith::framemodel {
struct FrameMetadataOverrides;
}

namespace borealith::photo {
struct PhotoMetadata;
}

namespace borealith::framing {

class FramingSession;

class MetadataOverridePanel : public QDialog {
    Q_OBJECT
public:
    enum class Field { maker, cameraModel, lens, location, iso, aperture, shutter, focalLength };

    explicit MetadataOverridePanel(std::shared_ptr<FramingSession> session, QWidget* parent = nullptr);

    QLineEdit* field(Field field) const { return m_fields[int(field)]; }
    QCheckBox* customDateToggle() const { return m_customDate; }
    QDateTimeEdit* datePicker() const { return m_datePicker; }
    QComboBox* formatPicker() const { return m_formatPicker; }
    QLabel* previewLabel() const { return m_preview; }
    QPushButton* clearButton() const { return m_clearButton; }

    // The photo's own value of a field as the hint shows it ("" when it has none).
    static QString photoValue(Field field, const photo::PhotoMetadata* metadata);
    // "原值：…" with the photo's value, else "无".
    static QString placeholder(Field field, const photo::PhotoMetadata* metadata, l10n::AppLanguage language);

    void clearAll();

private:
    // `key` in the session's language.
    QString localized(const QString& key) const;
    void refresh();
    void writeField(Field field, const QString& text);

    std::shared_ptr<FramingSession> m_session;
    QLineEdit* m_fields[8] = {};
    QCheckBox* m_customDate;
    QDateTimeEdit* m_datePicker;
    QLabel* m_datePickerLabel;
    QComboBox* m_formatPicker;
    QLabel* m_preview;
    QPushButton* m_clearButton;
    std::optional<platform::ObservationToken> m_token;
    bool m_refreshing = false;
};

} // namespace borealith::framing
