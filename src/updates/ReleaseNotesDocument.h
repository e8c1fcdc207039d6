#pragma once

// The page the release-notes window shows: the notes from the update feed, wrapped in a small
// style sheet unless they bring their own, or a one-line paragraph when there are none.

#include <QString>

class QTextDocument;

namespace borealith::updates {

// "<p>Borealith <version></p>" for empty notes; the notes unchanged when they contain "<style"
// (in any letter case); otherwise the notes inside a page with the default style.
QString releaseNotesPage(const QString& version, const QString& notes);

// The fixed prefix of a wrapped page.
QString wrappedNotesPrefix();

// Gives the first-level headings of a wrapped page the 15 px its style sheet asks for: Qt's rich
// text keeps its own larger size for them (24 px) whatever the style sheet says.
void drawHeadingsAtTheirSize(QTextDocument& document);

// Draws the text of a wrapped page in the view's own text colour, light or dark: Qt's rich text
// does not know the system colour "CanvasText" the page's style sheet names and paints it black.
void drawCanvasTextInTheViewsColour(QTextDocument& document);

} // namespace borealith::updates
