#pragma once

// The default export: format, long edge (with a custom size the export accepts), quality for the
// lossy formats, which metadata the copies keep, and whether framing starts from the last frame.

#include "settings/SettingsPage.h"

namespace borealith::settings {

class ExportSettingsPage : public SettingsPage {
public:
    explicit ExportSettingsPage(SettingsContext context, QWidget* parent = nullptr);

    // The long edges offered, in pixels; 0 is the photo's own size, -1 the custom one.
    static const std::vector<qint64>& longEdgeChoices();

private:
    QWidget* customLongEdgeControl();
    QWidget* qualityControl();
};

// A custom long edge held to the sizes the export renders (512…15000 pixels).
qint64 customLongEdgeWithinRange(qint64 pixels);

} // namespace borealith::settings
