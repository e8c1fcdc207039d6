/*
 * Turns a family, weight and slant into the name of a shipped font face, and lists the font files
 * to register. The weight table drives both steps of the lookup: it supplies each family's styles
 * and sets the order in which heavier weights are tried. The tables are built on first use and
 * shared afterwards. Names composed here must equal the file names in the list without their
 * extension, because registration files faces under those names.
 */
#include "framemodel/BundledFontFace.h"

#include <algorithm>

namespace borealith::framemodel {

namespace BundledFontFace {

// The order of the rows matters: postScriptName() walks forward from the requested weight, so each
// later row must be heavier.
const std::vector<std::pair<FontWeight, QString>>& weightStyleNames()
{
    static const std::vector<std::pair<FontWeight, QString>> table{
        {FontWeight::thin, QStringLiteral("Thin")},     {FontWeight::ultraLight, QStringLiteral("ExtraLight")},
        {FontWeight::light, QStringLiteral("Light")},   {FontWeight::regular, QStringLiteral("Regular")},
        {FontWeight::medium, QStringLiteral("Medium")}, {FontWeight::semibold, QStringLiteral("SemiBold")},
        {FontWeight::bold, QStringLiteral("Bold")},     {FontWeight::heavy, QStringLiteral("ExtraBold")},
        {FontWeight::black, QStringLiteral("Black")},
    };
    return table;
}

namespace {

// Keeps the weights from `lightest` up to black. Starting at light, as Figtree does, leaves out
// Thin and ExtraLight and gives seven styles.
QMap<FontWeight, QString> stylesFrom(FontWeight lightest)
{
    QMap<FontWeight, QString> styles;
    for (const auto& [weight, name] : weightStyleNames())
        if (int(weight) >= int(lightest)) styles.insert(weight, name);
    return styles;
}

} // namespace

const QMap<QString, Faces>& families()
{
    static const QMap<QString, Faces> table{
        {QStringLiteral("Barlow"), Faces{QStringLiteral("Barlow"), stylesFrom(FontWeight::thin), true}},
        {QStringLiteral("Poppins"), Faces{QStringLiteral("Poppins"), stylesFrom(FontWeight::thin), false}},
        {QStringLiteral("Figtree"), Faces{QStringLiteral("Figtree"), stylesFrom(FontWeight::light), false}},
    };
    return table;
}

// Figtree at thin starts on the Thin row, passes Thin and ExtraLight because the family lacks
// them, and returns "Figtree-Light".
std::optional<QString> postScriptName(const QString& family, FontWeight weight, bool italic)
{
    auto found = families().constFind(family);
    if (found == families().constEnd()) return std::nullopt;
    const auto& weights = weightStyleNames();
    auto start = std::find_if(weights.begin(), weights.end(), [&](const auto& row) { return row.first == weight; });
    if (start == weights.end()) return std::nullopt;
    for (auto it = start; it != weights.end(); ++it) {
        auto style = found->styles.constFind(it->first);
        if (style == found->styles.constEnd()) continue;
        if (!italic) return found->prefix + QLatin1Char('-') + *style;
        // An italic request in a family without italics ends with no name, not with the upright
        // face, so the caller has to choose the substitute.
        if (!found->hasItalics) return std::nullopt;
        // The regular italic drops the style word: Barlow gives "Barlow-Italic", as its file is
        // named, where bold gives "Barlow-BoldItalic".
        if (*style == QLatin1String("Regular")) return found->prefix + QStringLiteral("-Italic");
        return found->prefix + QLatin1Char('-') + *style + QStringLiteral("Italic");
    }
    return std::nullopt;
}

} // namespace BundledFontFace

// Files such as "poxel.ttf" or "SpaceMono-Bold.ttf" belong to no entry of families(), so
// postScriptName() does not produce their names; they are looked up by face name directly.
const QStringList& bundledFontFileNames()
{
    static const QStringList names{
        QStringLiteral("Barlow-Thin.ttf"),
        QStringLiteral("Barlow-ExtraLight.ttf"),
        QStringLiteral("Barlow-Light.ttf"),
        QStringLiteral("Barlow-Regular.ttf"),
        QStringLiteral("Barlow-Medium.ttf"),
        QStringLiteral("Barlow-SemiBold.ttf"),
        QStringLiteral("Barlow-Bold.ttf"),
        QStringLiteral("Barlow-ExtraBold.ttf"),
        QStringLiteral("Barlow-Black.ttf"),
        QStringLiteral("Barlow-ThinItalic.ttf"),
        QStringLiteral("Barlow-ExtraLightItalic.ttf"),
        QStringLiteral("Barlow-LightItalic.ttf"),
        QStringLiteral("Barlow-Italic.ttf"),
        QStringLiteral("Barlow-MediumItalic.ttf"),
        QStringLiteral("Barlow-SemiBoldItalic.ttf"),
        QStringLiteral("Barlow-BoldItalic.ttf"),
        QStringLiteral("Barlow-ExtraBoldItalic.ttf"),
        QStringLiteral("Barlow-BlackItalic.ttf"),
        QStringLiteral("NotoSansCJKsc-Regular.otf"),
        QStringLiteral("digital-7.ttf"),
        QStringLiteral("din-alternate-bold.ttf"),
        QStringLiteral("poxel.ttf"),
        QStringLiteral("pretendard.ttf"),
        QStringLiteral("Poppins-Thin.ttf"),
        QStringLiteral("Poppins-ExtraLight.ttf"),
        QStringLiteral("Poppins-Light.ttf"),
        QStringLiteral("Poppins-Regular.ttf"),
        QStringLiteral("Poppins-Medium.ttf"),
        QStringLiteral("Poppins-SemiBold.ttf"),
        QStringLiteral("Poppins-Bold.ttf"),
        QStringLiteral("Poppins-ExtraBold.ttf"),
        QStringLiteral("Poppins-Black.ttf"),
        QStringLiteral("Figtree-Light.ttf"),
        QStringLiteral("Figtree-Regular.ttf"),
        QStringLiteral("Figtree-Medium.ttf"),
        QStringLiteral("Figtree-SemiBold.ttf"),
        QStringLiteral("Figtree-Bold.ttf"),
        QStringLiteral("Figtree-ExtraBold.ttf"),
        QStringLiteral("Figtree-Black.ttf"),
        QStringLiteral("SpaceMono-Regular.ttf"),
        QStringLiteral("SpaceMono-Bold.ttf"),
    };
    return names;
}

} // namespace borealith::framemodel
