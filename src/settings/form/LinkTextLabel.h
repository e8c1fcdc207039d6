#pragma once

// Text with web links in it (release notes, a photo's source page). The links are drawn in the
// accent colour of the window's current look and open in the browser; only http and https
// addresses ever leave the app.
//
//   new LinkTextLabel([note](const QColor& link) { return noteHtml(note, link); }, ToneLabel::Tone::primary, 11);

#include "settings/form/ToneLabel.h"

#include <functional>

namespace borealith::settings {

class LinkTextLabel : public ToneLabel {
public:
    using Html = std::function<QString(const QColor& linkColour)>;

    LinkTextLabel(Html html, Tone tone, double pixelSize, QWidget* parent = nullptr);

    // `<a href="…" style="color:…">…</a>` for a web address, escaped.
    static QString anchor(const QUrl& address, const QString& shown, const QColor& colour);

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();

    Html m_html;
};

} // namespace borealith::settings
