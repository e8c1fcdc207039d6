#pragma once

// What the photo inspector lists for one photo, as texts: the file's own section (format, size,
// capture time when known, how it is decoded), the EXIF section (camera, lens, exposure,
// location) and, when the photo has a file, its path. Missing or blank values read "无可用信息".

#include "l10n/AppLanguage.h"
#include "photo/PhotoAsset.h"

#include <QString>

#include <vector>

namespace borealith::shell {

struct PhotoInfoRow {
    QString title; // translated; empty for the path row
    QString value;
    friend bool operator==(const PhotoInfoRow&, const PhotoInfoRow&) = default;
};

struct PhotoInfoSection {
    QString header; // the file name for the first section
    std::vector<PhotoInfoRow> rows;
    friend bool operator==(const PhotoInfoSection&, const PhotoInfoSection&) = default;
};

std::vector<PhotoInfoSection> photoInfoSections(const photo::PhotoAsset& photo, l10n::AppLanguage language);

// The text trimmed of white space and line breaks, or "无可用信息" (translated) when nothing is left.
QString photoInfoDisplayValue(const QString& text, l10n::AppLanguage language);
// Year, abbreviated month, day, hour and minute in the language's own order; no seconds.
QString photoInfoCaptureDateText(const QDateTime& date, l10n::AppLanguage language);
// How the photo is decoded: "系统 RAW 可解码", "使用嵌入预览", "当前系统暂不支持" or "标准图像".
QString decodeStateKey(photo::RawDecodeState state);

} // namespace borealith::shell
