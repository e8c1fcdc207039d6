#include "updates/ReleaseNotesDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

void drawHeadingsAtTheirSize(QTextDocument& document)
{
    constexpr int kHeadingPixelSize = 15; // the wrapped page's h1
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1) continue;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextCharFormat format = fragment.fragment().charFormat();
            format.clearProperty(QTextFormat::FontPointSize);
            format.clearProperty(QTextFormat::FontSizeAdjustment);
            format.setProperty(QTextFormat::FontPixelSize, kHeadingPixelSize);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

} // namespace borealith::updates
