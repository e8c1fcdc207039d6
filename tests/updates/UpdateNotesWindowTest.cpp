/*
 * Drives the update notes window through its real Qt widgets, and the page builder through plain
 * string comparisons. A window opened by UpdateNotesWindow::show is reached through current(),
 * which tests share, so each one has to finish that window before another can open. Other tests
 * build a window directly on the stack to look into its document, links and geometry. The layout
 * tests also show that window and wait until it is exposed before they measure anything.
 */
#include "updates/UpdateNotesWindow.h"

#include "updates/ReleaseNotesDocument.h"
#include "updates/WebLink.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <map>

using namespace borealith::updates;

namespace {

// Answers are kept as one list per show call, so a callback that runs twice, or for the wrong
// call, can be seen.
struct Outcomes {
    std::vector<bool> first;
    std::vector<bool> second;
};

// Looks in the window that is current at the time of the call, since each case has a window of its
// own. Null when no window is open or no child has that object name.
QPushButton* button(const char* name)
{
    auto* window = UpdateNotesWindow::current();
    return window ? window->findChild<QPushButton*>(name) : nullptr;
}

} // namespace

TEST(UpdateNotesWindow, ReportsTheChoiceOnceAndASecondShowOnlyBringsItForward)
{
    struct Case {
        const char* name;
        // Run only after the window is open, so the actions look the window or button up inside
        // the lambda and not while the table is being built.
        std::function<void()> finish;
        bool install;
    };
    const std::vector<Case> cases = {
        {"later button", [] { QTest::mouseClick(button("update-later"), Qt::LeftButton); }, false},
        {"install button", [] { QTest::mouseClick(button("update-install"), Qt::LeftButton); }, true},
        {"Escape", [] { QTest::keyClick(UpdateNotesWindow::current(), Qt::Key_Escape); }, false},
        {"Return", [] { QTest::keyClick(UpdateNotesWindow::current(), Qt::Key_Return); }, true},
        {"close box", [] { UpdateNotesWindow::current()->close(); }, false},
    };
    for (const Case& c : cases) {
        Outcomes outcomes;
        UpdateNotesWindow::show("2.0", "<p>One</p>", [&](bool install) { outcomes.first.push_back(install); },
                                borealith::l10n::AppLanguage::simplifiedChinese);
        // Arrives while the first window is still open, so its version and callback are dropped:
        // the title keeps 2.0 and the second list stays empty even once the window is finished.
        UpdateNotesWindow::show("2.1", "<p>Two</p>", [&](bool install) { outcomes.second.push_back(install); },
                                borealith::l10n::AppLanguage::simplifiedChinese);
        ASSERT_NE(UpdateNotesWindow::current(), nullptr) << c.name;
        EXPECT_EQ(UpdateNotesWindow::current()->objectName(), "update-notes-window");
        EXPECT_TRUE(UpdateNotesWindow::current()->windowTitle().contains("2.0")) << c.name;
        c.finish();
        // A one-element vector checks value and count together: for Escape {false} passes, while
        // {} and {false, false} both fail.
        EXPECT_EQ(outcomes.first, std::vector<bool>{c.install}) << c.name;
        EXPECT_TRUE(outcomes.second.empty()) << c.name;
        EXPECT_EQ(UpdateNotesWindow::current(), nullptr) << c.name;
        // No event loop is running in the test body to carry out deferred deletes, so they are
        // delivered by hand before the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Finished: the next show opens a fresh window with its own version.
    std::vector<bool> outcome;
    // Empty notes open a window as well, and closing it reports false like the close box case
    // above.
    UpdateNotesWindow::show("2.2", "", [&](bool install) { outcome.push_back(install); },
                            borealith::l10n::AppLanguage::simplifiedChinese);
    EXPECT_TRUE(UpdateNotesWindow::current()->windowTitle().contains("2.2"));
    UpdateNotesWindow::current()->close();
    EXPECT_EQ(outcome, std::vector<bool>{false});
}

TEST(UpdateNotesWindow, ShowsNotesAsTextAndLoadsNothing)
{
    UpdateNotesWindow window("3.0",
                             "<h1>Borealith 3.0</h1><img src=\"https://tracker.example/pixel.png\">"
                             "<img src=\"file:///etc/passwd\"><ul><li>Faster</li></ul>",
                             [](bool) {}, borealith::l10n::AppLanguage::simplifiedChinese);
    QTextDocument* document = window.notesView()->document();
    EXPECT_TRUE(document->toPlainText().contains("Faster"));
    // The bare path is asked for too, since a file address can also be looked up without its
    // scheme.
    for (const char* source : {"https://tracker.example/pixel.png", "file:///etc/passwd", "/etc/passwd"})
        EXPECT_TRUE(document->resource(QTextDocument::ImageResource, QUrl(source)).toByteArray().isEmpty()) << source;
    // With openLinks off, QTextBrowser does not follow a click itself but only emits
    // anchorClicked, which leaves the decision to the window.
    EXPECT_FALSE(window.notesView()->openLinks());
}

TEST(UpdateNotesWindow, OpensOnlyWebLinksFromTheNotes)
{
    std::vector<QUrl> opened;
    setWebLinkOpenerForTesting([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    UpdateNotesWindow window("3.0", "<p>x</p>", [](bool) {}, borealith::l10n::AppLanguage::simplifiedChinese);
    // The last link has a web scheme but no host, so accepting by scheme alone would let it
    // through.
    for (const char* link : {"https://example.org/notes", "http://example.org/a", "file:///etc/passwd",
                             "javascript:alert(1)", "borealith://install", "smb://server/share", "https:///nohost"})
        Q_EMIT window.notesView()->anchorClicked(QUrl(link));
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl("https://example.org/notes"), QUrl("http://example.org/a")}));
    // The opener refers to the local `opened`, so it has to be removed before that vector goes out
    // of scope. The check above is an EXPECT, which does not leave the test early.
    setWebLinkOpenerForTesting(nullptr);
}

TEST(ReleaseNotesDocument, WrapsPlainNotesAndLeavesStyledPagesAlone)
{
    const QString prefix = wrappedNotesPrefix();
    // The comparisons below are built from this same prefix and would not notice a change to it;
    // its size in UTF-8 bytes does.
    EXPECT_EQ(prefix.toUtf8().size(), 329);
    EXPECT_EQ(releaseNotesPage("2.0", "<ul><li>A</li></ul>"), prefix + "<ul><li>A</li></ul></body></html>");
    EXPECT_EQ(releaseNotesPage("2.0", ""), prefix + "<p>Borealith 2.0</p></body></html>");
    // The version is escaped on its way into the fallback paragraph, so its angle brackets come
    // out as text and add no markup.
    EXPECT_EQ(releaseNotesPage("2.0<b>", ""), prefix + "<p>Borealith 2.0&lt;b&gt;</p></body></html>");
    // The style tag is in upper case, so a case-sensitive search for it would miss it. The page
    // has to come back unchanged, without the prefix.
    const QString styled = "<html><head><STYLE>p{}</STYLE></head><body><p>B</p></body></html>";
    EXPECT_EQ(releaseNotesPage("2.0", styled), styled);
}

// The notes' heading is drawn at its 15 px and the text at 13 px, as the window shows them.
TEST(UpdateNotesWindow, TheHeadingIsDrawnAtItsOwnSize)
{
    UpdateNotesWindow::show("2.0", "<h1>Borealith 2.0</h1><ul><li>Faster export</li></ul>", [](bool) {},
                            borealith::l10n::AppLanguage::english);
    auto* window = UpdateNotesWindow::current();
    ASSERT_NE(window, nullptr);
    auto* notes = window->findChild<QTextBrowser*>();
    ASSERT_NE(notes, nullptr);
    QTextDocument* document = notes->document();
    // Keyed by the words of each block. A text that is missing reads as 0 through operator[],
    // which fails the comparisons below.
    std::map<QString, int> sizes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextCharFormat format = block.begin().fragment().charFormat();
        // QFontInfo tells the size of the font actually matched, not the one asked for.
        sizes[block.text()] = QFontInfo(format.font()).pixelSize();
    }
    EXPECT_EQ(sizes[QStringLiteral("Borealith 2.0")], 15);
    EXPECT_EQ(sizes[QStringLiteral("Faster export")], 13);
    // A window left open would be brought forward by the next show call in this process, and that
    // call's own notes would be dropped.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The notes stand in a box with rounded corners of radius 8, inset 12 from its top, 16 from its
// sides and 14 from its foot, as the page's own padding asks: the text once ran into a square
// frame's edge.
TEST(UpdateNotesWindow, TheNotesStandInARoundedBoxWithTheirPadding)
{
    UpdateNotesWindow window(
        "2.0", "<p>Faster export</p>", [](bool) {}, borealith::l10n::AppLanguage::english);
    // Qualified because the class's own show, which takes a version and notes, hides the one
    // inherited from QDialog.
    window.QDialog::show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* box = window.findChild<QWidget*>(QStringLiteral("update-notes-box"));
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->height(), 220);
    // Measured from the viewport and not from the text browser, so any frame or margin of the
    // browser counts towards the inset.
    const QRect text(window.notesView()->viewport()->mapTo(box, QPoint()), window.notesView()->viewport()->size());
    const int border = 1;
    EXPECT_EQ(text.left(), border + 16);
    EXPECT_EQ(text.top(), border + 12);
    // QRect::right() is the last column inside the rectangle, so the box's last column is width -
    // 1. In a box 400 wide that is 399, and text ending at 382 leaves 17: the border and 16 of
    // padding.
    EXPECT_EQ(box->width() - 1 - text.right(), border + 16);
    EXPECT_EQ(box->height() - 1 - text.bottom(), border + 14);

    // The corner is cut round: its very pixel shows the window, a pixel in from it the fill.
    const QImage image = box->grab().toImage();
    const QColor fill = box->palette().color(QPalette::Base);
    // Adds up the differences of the three channels: 3 in each gives 9 and is near, 4 in each
    // gives 12 and is not.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 12;
    };
    EXPECT_TRUE(near(image.pixelColor(image.width() / 2, image.height() / 2), fill));
    // At one image pixel per unit, the arc of radius 8 has its centre at (8, 8). The pixel (1, 1)
    // is about 9.9 away from it and so falls outside the arc.
    EXPECT_FALSE(near(image.pixelColor(1, 1), fill)) << "a square corner";
    EXPECT_TRUE(near(image.pixelColor(8, 8), fill));
}

// A list of the notes stands 18 in from their text, as the page's style asks; Qt's own indent of
// 40 once set the items far off the heading.
TEST(UpdateNotesWindow, TheNotesListsStandInAsThePageAsks)
{
    UpdateNotesWindow window(
        "2.0", "<p>Faster export</p><ul><li>Film edges</li></ul>", [](bool) {}, borealith::l10n::AppLanguage::english);
    window.QDialog::show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTextBrowser* notes = window.notesView();
    const auto textStart = [&](const QString& text) {
        for (QTextBlock block = notes->document()->begin(); block.isValid(); block = block.next())
            if (block.text() == text) {
                QTextCursor cursor(block);
                return notes->cursorRect(cursor).left();
            }
        // A fatal ASSERT needs a function returning void, so the lambda records the failure and
        // returns a number to go on with.
        ADD_FAILURE() << "no block " << text.toStdString();
        return 0;
    };
    // Both positions are in viewport coordinates, so the page's margin cancels out and only the
    // list's indent is left.
    EXPECT_EQ(textStart(QStringLiteral("Film edges")) - textStart(QStringLiteral("Faster export")), 18);
}
