#pragma once

// A label drawn in one of the text tones (primary, secondary, tertiary, or a fixed colour such
// as green or orange) that follows the window between light and dark.
//
//   auto* note = new ToneLabel(text, ToneLabel::Tone::secondary, 11);

#include "ui/look/DynamicColor.h"

#include <QLabel>

namespace borealith::settings {

class ToneLabel : public QLabel {
public:
    enum class Tone { primary, secondary, tertiary, destructive, positive, attention };

    ToneLabel(const QString& text, Tone tone, double pixelSize, QFont::Weight weight = QFont::Normal,
              QWidget* parent = nullptr);

    void setTone(Tone tone);
    Tone tone() const { return m_tone; }

    static ui::DynamicColor colour(Tone tone);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTone();

    Tone m_tone;
};

} // namespace borealith::settings
