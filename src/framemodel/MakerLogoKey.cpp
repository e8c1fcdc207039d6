/*
 * Lower-cases the camera's texts and runs them through tests in a fixed sequence: a model prefix,
 * a few short maker names, then a table searched by substring. The first hit decides, so moving a
 * test or a row can change the answer. A camera that passes none of them gets an empty string.
 */
#include "framemodel/MakerLogoKey.h"

namespace borealith::framemodel {

// Rows must be lower case, since they are compared with a lower-cased maker. The row count is
// repeated in the header's declaration and has to change with it.
const std::array<MakerLogoKeyRow, 65> makerLogoKeyTable{{
    {"om digital", "om-digital-solutions"},
    {"om system", "om-digital-solutions"},
    {"phase one", "phaseone"},
    {"phaseone", "phaseone"},
    {"konica minolta", "minolta-konica"},
    {"hewlett", "hp"},
    {"voigtländer", "voigtlander"},
    {"voigtlander", "voigtlander"},
    {"arca-swiss", "arca-swiss"},
    {"arca swiss", "arca-swiss"},
    {"insta360", "insta360"},
    {"arashi vision", "insta360"},
    {"hasselblad", "hasselblad"},
    {"lomography", "lomography"},
    {"polaroid", "polaroid"},
    {"panasonic", "panasonic"},
    {"lumix", "lumix"},
    {"fujifilm", "fujifilm"},
    {"fuji", "fujifilm"},
    {"olympus", "olympus"},
    {"pentax", "pentax"},
    {"ricoh", "ricoh"},
    {"canon", "canon"},
    {"nikon", "nikon"},
    {"sony", "sony"},
    {"leica", "leica"},
    {"sigma", "sigma"},
    {"apple", "apple"},
    {"dji", "dji"},
    {"gopro", "gopro"},
    {"kodak", "kodak"},
    {"samsung", "samsung"},
    {"casio", "casio"},
    {"epson", "epson"},
    {"minolta", "minolta"},
    {"konica", "konica"},
    {"contax", "contax"},
    {"yashica", "yashica"},
    {"zeiss", "zeiss"},
    {"mamiya", "mamiya"},
    {"rollei", "rollei"},
    {"agfa", "agfa"},
    {"kyocera", "kyocera"},
    {"minox", "minox"},
    {"leaf", "leaf"},
    {"sinar", "sinar"},
    {"linhof", "linhof"},
    {"alpa", "alpa"},
    {"cosina", "cosina"},
    {"dxo", "dxo"},
    {"ilford", "ilford"},
    {"lomo", "lomo"},
    {"seagull", "seagull"},
    {"topcon", "topcon"},
    {"bronica", "bronica"},
    {"exakta", "exakta"},
    {"pentacon", "pentacon"},
    {"jvc", "jvc"},
    {"lg electronics", "lg"},
    {"goldstar", "goldstar"},
    {"cambo", "cambo"},
    {"chamonix", "chamonix"},
    {"deardorff", "deardorff"},
    {"ebony", "ebony"},
    {"horseman", "horseman"},
}};

QString makerLogoAssetName(const QString& maker, const QString& model)
{
    // The model goes first so that a "PENTAX" model wins over its maker: maker "RICOH" would
    // otherwise match the "ricoh" row. It also works with an empty maker.
    if (model.toLower().startsWith(QLatin1String("pentax"))) return QStringLiteral("pentax");
    const QString lower = maker.toLower(); // not trimmed: " om" is not "om"
    if (lower.isEmpty()) return {};
    // Matched whole or as the first word, because a substring test for "om" would also hit
    // "lomography".
    if (lower == QLatin1String("om") || lower.startsWith(QLatin1String("om ")))
        return QStringLiteral("om-digital-solutions");
    if (lower == QLatin1String("hp") || lower.startsWith(QLatin1String("hp "))) return QStringLiteral("hp");
    // Only the bare name; "LG Electronics" is caught by its table row.
    if (lower == QLatin1String("lg")) return QStringLiteral("lg");
    for (const MakerLogoKeyRow& row : makerLogoKeyTable)
        if (lower.contains(QString::fromUtf8(row.makerText))) return QString::fromUtf8(row.key);
    return {};
}

} // namespace borealith::framemodel
