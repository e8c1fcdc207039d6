/*
 * Keeps a function that builds the HTML for a given link colour and calls it again through
 * render() when the palette changes.
 */
#include "settings/form/LinkTextLabel.h"

#include "ui/look/Colors.h"
#include "updates/WebLink.h"

#include <QEvent>
#include <QUrl>

namespace borealith::settings {

LinkTextLabel::LinkTextLabel(Html html, Tone tone, double pixelSize, QWidget* parent)
    : ToneLabel(QString(), tone, pixelSize, QFont::Normal, parent),
      m_html(std::move(html))
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // If this were on, QLabel would open links itself without emitting linkActivated, and
    // openWebLink() would be bypassed.
    setOpenExternalLinks(false);
    connect(this, &QLabel::linkActivated, this, [](const QString& link) { updates::openWebLink(QUrl(link)); });
    render();
}

QString LinkTextLabel::anchor(const QUrl& address, const QString& shown, const QColor& colour)
{
    // The three-argument arg() fills all places in one pass, so a percent code such as %2F in the
    // address is not taken for a place marker.
    return QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
        .arg(address.toString(QUrl::FullyEncoded).toHtmlEscaped(), colour.name(), shown.toHtmlEscaped());
}

void LinkTextLabel::changeEvent(QEvent* event)
{
    ToneLabel::changeEvent(event);
    // Rich text takes its link colour when it is set: set it again for the new look.
    if (event->type() == QEvent::PaletteChange) render();
}

void LinkTextLabel::render()
{
    const QString html = m_html(ui::Colors::accent.resolvedFor(this));
    // A palette event that leaves the link colour as it was yields equal HTML, and the text is not
    // set again.
    if (html != text()) setText(html);
}

} // namespace borealith::settings
