#include "updates/ReleaseNotesDocument.h"

namespace borealith::updates {

QString wrappedNotesPrefix()
{
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>\n"
                          ":root{color-scheme:light dark}html,body{background:transparent}\n"
                          "body{margin:0;padding:12px 16px 14px;font:13px/1.45 -apple-system,system-ui,sans-serif;"
                          "color:CanvasText}\n"
                          "h1{font-size:15px;margin:0 0 8px}ul{margin:0;padding-left:18px}li{margin:0 0 5px}\n"
                          "</style></head><body>");
}

QString releaseNotesPage(const QString& version, const QString& notes)
{
    const QString text =
        notes.isEmpty() ? QStringLiteral("<p>Borealith ") + version.toHtmlEscaped() + QStringLiteral("</p>") : notes;
    if (text.contains(QLatin1String("<style"), Qt::CaseInsensitive)) return text;
    return wrappedNotesPrefix() + text + QStringLiteral("</body></html>");
}

} // namespace borealith::updates
