#pragma once

// The file formats the library knows, classified by file extension. The raw value of a format
// is also its display label and the form in which it is stored.

#include "platform/json/Json.h"

#include <QSet>
#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace borealith::photo {

enum class PhotoFormat {
    arw,
    cr2,
    cr3,
    dng,
    nef,
    nrw,
    raf,
    orf,
    rw2,
    pef,
    rwl,
    threeFR,
    iiq,
    sr2,
    srw,
    jpeg,
    heic,
    png,
    tiff,
    unknown,
};

namespace PhotoFormats {

// The format of a file extension in any case; anything not listed (the empty text included)
// is `unknown`.
PhotoFormat fromFileExtension(const QString& extension);
// The format of a file name or path, by its last extension.
PhotoFormat fromFileName(const QString& fileName);
// Exact, case-sensitive raw value lookup.
std::optional<PhotoFormat> fromRawValue(const QString& rawValue);
QString rawValue(PhotoFormat format);

// The 15 lower-case RAW extensions (platform's list) and the 22 extensions the library accepts.
const QSet<QString>& rawExtensions();
const QSet<QString>& supportedExtensions();
// A file the library accepts: its lower-cased extension is supported.
bool isSupportedFileName(const QString& fileName);

// A RAW format: its lower-cased raw value is a RAW extension (so "3FR" counts).
bool isRaw(PhotoFormat format);
// The RAW formats in case order, and their raw values joined by " · ".
const std::vector<PhotoFormat>& rawFormats();
QString rawFormatList();

} // namespace PhotoFormats

} // namespace borealith::photo

template <>
struct borealith::platform::json::EnumTraits<borealith::photo::PhotoFormat> {
    using F = borealith::photo::PhotoFormat;
    static constexpr std::array<std::pair<F, std::string_view>, 20> values{{
        {F::arw, "ARW"},   {F::cr2, "CR2"},     {F::cr3, "CR3"}, {F::dng, "DNG"},   {F::nef, "NEF"},
        {F::nrw, "NRW"},   {F::raf, "RAF"},     {F::orf, "ORF"}, {F::rw2, "RW2"},   {F::pef, "PEF"},
        {F::rwl, "RWL"},   {F::threeFR, "3FR"}, {F::iiq, "IIQ"}, {F::sr2, "SR2"},   {F::srw, "SRW"},
        {F::jpeg, "JPEG"}, {F::heic, "HEIC"},   {F::png, "PNG"}, {F::tiff, "TIFF"}, {F::unknown, "FILE"},
    }};
};

namespace borealith::photo {
BOREALITH_JSON_ENUM(PhotoFormat)
} // namespace borealith::photo
