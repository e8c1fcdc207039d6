/*
 * Builds the list of paper swatches for a preset and compares colour texts in a normalised form,
 * so that a default paper already among the standard ones is not offered twice.
 */
#include "framemodel/FramePaperSwatch.h"

#include "framemodel/FrameTemplateOptions.h"

namespace borealith::framemodel {

namespace {

QString normalised(const QString& text)
{
    auto trimmable = [](QChar c) { return c == QLatin1Char('#') || c == QLatin1Char(' '); };
    // `end` is one past the last kept character. The bounds checks stop at a text of only "#" and
    // spaces, which becomes empty, so "#" matches "".
    qsizetype start = 0, end = text.size();
    while (start < end && trimmable(text[start])) ++start;
    while (end > start && trimmable(text[end - 1])) --end;
    return text.mid(start, end - start).toUpper();
}

} // namespace

bool hexColorsMatch(const QString& a, const QString& b)
{
    return normalised(a) == normalised(b);
}

const std::vector<FramePaperSwatch>& FramePaperSwatch::standardSwatches()
{
    // Built on first use and kept for the whole run, so the returned reference stays valid.
    static const std::vector<FramePaperSwatch> swatches{
        {QStringLiteral("白"), QStringLiteral("#FFFFFF")},
        {QStringLiteral("暖白"), QStringLiteral("#F6F4ED")},
        {QStringLiteral("灰米"), QStringLiteral("#D7D1C3")},
        {QStringLiteral("黑"), QStringLiteral("#000000")},
    };
    return swatches;
}

std::vector<FramePaperSwatch> FramePaperSwatch::swatches(FramePreset preset)
{
    const QString paper = FrameTemplateOptions::defaults(preset).backgroundColor;
    // Compares with hexColorsMatch, not ==, so a default written "ffffff" still counts as the
    // standard white and yields four swatches, not five.
    for (const auto& swatch : standardSwatches())
        if (hexColorsMatch(swatch.hex, paper)) return standardSwatches();
    std::vector<FramePaperSwatch> list{{QStringLiteral("默认"), paper.toUpper()}};
    list.insert(list.end(), standardSwatches().begin(), standardSwatches().end());
    return list;
}

} // namespace borealith::framemodel
