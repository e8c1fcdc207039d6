/*
 * Turns a photo's data into translated titles and values, with no widgets involved.
 * photoInfoSections() assembles the sections and sends values that may be blank through
 * photoInfoDisplayValue(), so the inspector can lay out the rows without checking for gaps. The
 * language is passed in on each call and nothing is kept between calls.
 */
#include "shell/inspector/PhotoInfo.h"

#include "l10n/AppL10n.h"
#include "photo/PhotoFormat.h"

#include <QLocale>

namespace borealith::shell {

QString photoInfoDisplayValue(const QString& text, l10n::AppLanguage language)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? l10n::AppL10n::string(QStringLiteral("无可用信息"), language) : trimmed;
}

QString photoInfoCaptureDateText(const QDateTime& date, l10n::AppLanguage language)
{
    const QLocale locale = l10n::AppL10n::locale(language);
    // The locale's long date without the weekday, with the month abbreviated.
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    // "dddd, " goes before the bare "dddd", or the comma would stay behind. A pattern of "dddd,
    // MMMM d, yyyy" becomes "MMM d, yyyy".
    pattern.remove(QStringLiteral("dddd, "))
        .remove(QStringLiteral("dddd"))
        .replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    // Dates are kept in UTC; a photographer reads the time on their own clock, as the frames print it.
    return locale.toString(date.toLocalTime(),
                           pattern.trimmed() + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat));
}

QString decodeStateKey(photo::RawDecodeState state)
{
    using photo::RawDecodeState;
    switch (state) {
    case RawDecodeState::systemDecoded: return L10N_KEY("系统 RAW 可解码");
    case RawDecodeState::embeddedPreview: return L10N_KEY("使用嵌入预览");
    case RawDecodeState::unsupported: return L10N_KEY("当前系统暂不支持");
    case RawDecodeState::standardImage: return L10N_KEY("标准图像");
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new state lacks a case.
    return {};
}

std::vector<PhotoInfoSection> photoInfoSections(const photo::PhotoAsset& photo, l10n::AppLanguage language)
{
    const auto tr = [language](const QString& key) { return l10n::AppL10n::string(key, language); };
    const auto value = [language](const QString& text) { return photoInfoDisplayValue(text, language); };
    const photo::PhotoMetadata& metadata = photo.metadata;

    PhotoInfoSection file{photo.filename, {}};
    file.rows.push_back({tr(L10N_KEY("格式")), photo::PhotoFormats::rawValue(photo.format)});
    // Translation comes first and the blank check second, so a text that is blank after
    // translation still gets the fallback words.
    file.rows.push_back({tr(L10N_KEY("尺寸")), value(tr(metadata.pixelSizeText()))});
    // Without a capture date the row is left out altogether, unlike the other values, which show
    // the fallback words.
    if (metadata.captureDate)
        file.rows.push_back(
            {tr(L10N_KEY("拍摄时间")), photoInfoCaptureDateText(metadata.captureDate->toQDateTime(), language)});
    file.rows.push_back({tr(L10N_KEY("解码")), tr(decodeStateKey(photo.decodeState))});

    PhotoInfoSection exif{QStringLiteral("EXIF"), {}};
    // A camera or lens not read yet shows the library's own words for that, translated.
    exif.rows.push_back({tr(L10N_KEY("相机")), value(tr(metadata.displayCamera()))});
    exif.rows.push_back({tr(L10N_KEY("镜头")), value(tr(metadata.displayLens()))});
    exif.rows.push_back({tr(L10N_KEY("曝光")), value(tr(metadata.exposureSummary()))});
    exif.rows.push_back({tr(L10N_KEY("地点")), value(metadata.location)});

    std::vector<PhotoInfoSection> sections{file, exif};
    // The empty title is a signal to PhotoInfoInspector, which lets such a row span both columns.
    if (photo.fileURL) sections.push_back({tr(L10N_KEY("来源")), {{QString(), photo.filePath()}}});
    return sections;
}

} // namespace borealith::shell
