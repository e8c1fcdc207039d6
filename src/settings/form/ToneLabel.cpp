/*
 * Colours its text by writing the tone's colour, resolved for this widget, into the label's own
 * palette. The constructor, setTone() and changeEvent() all go through applyTone(), while colour()
 * is static so that other widgets can tint in the same tones.
 */
#include "settings/form/ToneLabel.h"

#include "ui/look/Colors.h"
#include "ui/look/Fonts.h"

#include <QEvent>

namespace borealith::settings {

ToneLabel::ToneLabel(const QString& text, Tone tone, double pixelSize, QFont::Weight weight, QWidget* parent)
    : QLabel(text, parent),
      m_tone(tone)
{
    setFont(ui::Fonts::system(pixelSize, weight));
    applyTone();
}

ui::DynamicColor ToneLabel::colour(Tone tone)
{
    switch (tone) {
    case Tone::primary: return ui::Colors::label;
    case Tone::secondary: return ui::Colors::secondaryLabel;
    case Tone::tertiary: return ui::Colors::tertiaryLabel;
    case Tone::destructive: return ui::Colors::destructiveLabel;
    case Tone::positive: return ui::Colors::positiveLabel;
    case Tone::attention: return ui::Colors::attentionLabel;
    }
    // Reached only by a value outside the enum, which gets the primary colour.
    return ui::Colors::label;
}

void ToneLabel::setTone(Tone tone)
{
    m_tone = tone;
    applyTone();
}

void ToneLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The window switched between light and dark: take this tone's colour for the new look.
    if (event->type() == QEvent::PaletteChange) applyTone();
}

void ToneLabel::applyTone()
{
    const QColor wanted = colour(m_tone).resolvedFor(this);
    // setPalette() raises PaletteChange, which leads back here through changeEvent(); this test
    // ends that loop.
    if (palette().color(QPalette::WindowText) == wanted) return;
    QPalette tinted = palette();
    tinted.setColor(QPalette::WindowText, wanted);
    tinted.setColor(QPalette::Text, wanted);
    setPalette(tinted);
}

} // namespace borealith::settings
