/*
 * Builds the HTML page for release notes and adjusts the text document loaded from such a page
 * where Qt's reading of the style differs from what is wanted. The two drawing functions edit the
 * document in place, so they must run after its HTML is set; setting it again discards their
 * changes. Both depend on the wrapped page's style sheet.
 */
#include "updates/ReleaseNotesDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace borealith::updates {

// Leaves the body open: whoever uses it appends the content and the closing tags.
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
    // The version is plain text and gets escaped, so "2<3" becomes "2&lt;3"; the notes are
    // expected to be HTML and go in unchanged.
    const QString text =
        notes.isEmpty() ? QStringLiteral("<p>Borealith ") + version.toHtmlEscaped() + QStringLiteral("</p>") : notes;
    // Notes that bring a style element, in upper or lower case, count as a finished page and are
    // not wrapped.
    if (text.contains(QLatin1String("<style"), Qt::CaseInsensitive)) return text;
    return wrappedNotesPrefix() + text + QStringLiteral("</body></html>");
}

void drawHeadingsAtTheirSize(QTextDocument& document)
{
    constexpr int kHeadingPixelSize = 15; // the wrapped page's h1
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Body text has level 0 and smaller headings 2 to 6; they keep their sizes.
        if (block.blockFormat().headingLevel() != 1) continue;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextCharFormat format = fragment.fragment().charFormat();
            // The other size properties are removed so that the pixel size alone decides.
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

void drawCanvasTextInTheViewsColour(QTextDocument& document)
{
    // What the page's body colour becomes in Qt's reading of it; a colour the notes give their
    // own text is kept.
    QTextDocument probe;
    // A one-letter paragraph under the same style sheet shows which brush Qt derives from the body
    // colour, without assuming its value.
    probe.setHtml(wrappedNotesPrefix() + QStringLiteral("<p>x</p></body></html>"));
    const QTextCharFormat probed = probe.begin().begin().fragment().charFormat();
    // Without a foreground from the style sheet there is nothing to take out.
    if (!probed.hasProperty(QTextFormat::ForegroundBrush)) return;
    const QBrush canvasText = probed.foreground();
    struct Run {
        int start, end;
        QTextCharFormat format;
    };
    std::vector<Run> runs; // gathered first: changing a format merges and splits fragments
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextCharFormat format = fragment.fragment().charFormat();
            // Text given exactly the body's colour by the notes cannot be told apart and is
            // cleared too.
            if (!format.hasProperty(QTextFormat::ForegroundBrush) || format.foreground() != canvasText) continue;
            format.clearForeground();
            const int start = fragment.fragment().position();
            // The end is exclusive: a fragment at 10 with length 5 gives 10 and 15, and the cursor
            // selects its five characters.
            runs.push_back({start, start + fragment.fragment().length(), format});
        }
    }
    for (const Run& run : runs) {
        QTextCursor cursor(&document);
        cursor.setPosition(run.start);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        // Replaces the whole format, which is why a run carries all of it; merging could not
        // remove the foreground.
        cursor.setCharFormat(run.format);
    }
}

} // namespace borealith::updates
