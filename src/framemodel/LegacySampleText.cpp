/*
 * Swaps known sample strings in a template's options for their replacements by scanning one table
 * of preset, field pointer, old text and new text.
 */
#include "framemodel/LegacySampleText.h"

namespace borealith::framemodel {

using O = FrameTemplateOptions;
using P = FramePreset;

// The count here and in the header must match the rows: too few rows still compile, but leave
// zeroed entries with a null field pointer. A field alone doesn't identify a row, as text1 is
// listed for both captionStack and poster.
const std::array<LegacySampleTextRow, 15> legacySampleTextRows{{
    {P::galleryLabel, &O::label, "@photographer", ""},
    {P::captionLine, &O::text, "A quiet moment in natural light", ""},
    {P::captionStack, &O::text1, "A quiet moment", ""},
    {P::captionStack, &O::text2, "in natural light", ""},
    {P::poster, &O::text1, "2026.06.19", "{TAKEN_AT}"},
    {P::poster, &O::text2, "Quiet Light", ""},
    {P::poster, &O::text3, "A study of stillness and texture", ""},
    {P::poster, &O::text4, "Countryside Barn", ""},
    {P::poster, &O::text5, "Morning light, natural color, and a quiet frame", ""},
    {P::editorialNote, &O::title, "01. Quiet Light", ""},
    {P::editorialNote, &O::description1, "Observe the light before the moment passes", ""},
    {P::editorialNote, &O::description2, "Keep the frame simple and intentional", ""},
    {P::filmRecord, &O::label, "FUJICOLOR 100", ""},
    {P::nightSky, &O::label, "OBS. 026", ""},
    {P::lunarSilver, &O::label, "L\u2014026", ""},
}};

void clearLegacySampleText(FrameTemplateOptions& options, FramePreset preset)
{
    for (const LegacySampleTextRow& row : legacySampleTextRows) {
        if (row.preset != preset) continue;
        QString& text = options.*row.field;
        // Both sides are compared as decoded UTF-8, so the dash in the lunarSilver sample counts
        // as one character.
        if (text == QString::fromUtf8(row.oldText)) text = QString::fromUtf8(row.replacement);
    }
}

} // namespace borealith::framemodel
