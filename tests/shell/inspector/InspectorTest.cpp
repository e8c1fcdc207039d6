/*
 * Checks what the inspector pane tells about a photo, the library or a framing session, and when
 * it switches between them. The PhotoInfo tests pass hand-made values to free functions and
 * compare the rows and texts returned. The panel tests change the model, run settle() so that the
 * inspector can follow, and then read its current content or its notice. In the framing tests the
 * fake services are declared before the inspector, so the inspector is destroyed first.
 */
#include "shell/FakeFramingServices.h"
#include "shell/ShellFixture.h"
#include "support/BusyGlobalPool.h"

#include "shell/inspector/InspectorViewController.h"
#include "shell/inspector/LibraryInfoInspector.h"
#include "shell/inspector/PhotoInfo.h"
#include "shell/inspector/PhotoInfoInspector.h"
#include "ui/look/Colors.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QImage>

#include <ctime>

using namespace borealith;
using namespace borealith::shell;

namespace {

// A JPEG with a name, a file and a size, but no capture date, camera, lens, exposure or location.
// Tests add the values they need, and the rest stands for missing metadata.
photo::PhotoAsset samplePhoto()
{
    photo::PhotoAsset asset;
    asset.id = QUuid::createUuid();
    asset.filename = QStringLiteral("IMG_0001.JPG");
    asset.fileURL = QUrl::fromLocalFile(QStringLiteral("/photos/IMG_0001.JPG"));
    asset.format = photo::PhotoFormat::jpeg;
    asset.metadata.pixelWidth = 6000;
    asset.metadata.pixelHeight = 4000;
    return asset;
}

// Row titles in order, so one comparison covers which rows exist and how they are sorted.
QStringList titles(const PhotoInfoSection& section)
{
    QStringList list;
    for (const auto& row : section.rows) list << row.title;
    return list;
}

} // namespace

TEST(PhotoInfo, SectionsRowsAndMissingValues)
{
    const auto zh = l10n::AppLanguage::simplifiedChinese;
    photo::PhotoAsset asset = samplePhoto();
    asset.metadata.location = QStringLiteral("   ");
    auto sections = photoInfoSections(asset, zh);
    // The sections are the photo itself, its camera data and its source file, in that order; the
    // indexes below rely on it.
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].header, QStringLiteral("IMG_0001.JPG"));
    EXPECT_EQ(titles(sections[0]), (QStringList{"格式", "尺寸", "解码"})); // no date row without a date
    EXPECT_EQ(sections[0].rows[0].value, QStringLiteral("JPEG"));
    EXPECT_EQ(sections[0].rows[1].value, QStringLiteral("6000 × 4000"));
    EXPECT_EQ(sections[0].rows[2].value, QStringLiteral("标准图像"));
    EXPECT_EQ(titles(sections[1]), (QStringList{"相机", "镜头", "曝光", "地点"}));
    EXPECT_EQ(sections[1].rows[3].value, QStringLiteral("无可用信息")); // a location of spaces
    // Missing exposure has a wording of its own, while the blank location above gets the general
    // "no information" text. Both rows stay in the section instead of being dropped.
    EXPECT_EQ(sections[1].rows[2].value, QStringLiteral("暂无曝光数据"));
    EXPECT_EQ(sections[2].rows[0].value, QStringLiteral("/photos/IMG_0001.JPG"));

    asset.fileURL.reset();
    asset.format = photo::PhotoFormat::unknown;
    asset.metadata.captureDate = platform::Date::fromUnixSeconds(1700000000);
    sections = photoInfoSections(asset, zh);
    EXPECT_EQ(sections.size(), 2u); // no source without a file
    // Once there is a date, its row stands between the size and the decoding rows, so indexes
    // after the size shift by one.
    EXPECT_EQ(titles(sections[0]), (QStringList{"格式", "尺寸", "拍摄时间", "解码"}));
    // An unknown format still gets a row, with the plain word FILE as its value.
    EXPECT_EQ(sections[0].rows[0].value, QStringLiteral("FILE"));
}

TEST(PhotoInfo, CaptureTimeHasMinutesButNoSeconds)
{
    // The seconds are 33 because those digits occur nowhere else in this date and time. Finding
    // them in the text can only mean that seconds were written.
    const QDateTime when(QDate(2024, 3, 9), QTime(14, 5, 33));
    const QString english = photoInfoCaptureDateText(when, l10n::AppLanguage::english);
    EXPECT_TRUE(english.contains(QStringLiteral("Mar"))) << english.toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("2024")));
    EXPECT_TRUE(english.contains(QStringLiteral("2:05")));
    EXPECT_FALSE(english.contains(QStringLiteral("33")));
}

TEST(PhotoInfo, CaptureTimeIsReadOnTheMachinesClock)
{
    // A null result means that TZ was not set at all. That case is put back by unsetting the
    // variable, not by setting it to an empty string.
    const QByteArray zone = qgetenv("TZ");
    // A POSIX zone string gives what is added to local time to reach UTC, so a clock ahead of UTC
    // has a negative offset.
    qputenv("TZ", "XST-8"); // eight hours ahead of UTC, no time-zone database needed
    // The C library keeps the zone it has read, so it must be told to read TZ again after each
    // change, here and after the restore.
    tzset();
    // 2028-03-19 11:00 UTC is 19:00 on that clock.
    const QDateTime when = platform::Date::fromUnixSeconds(1837076400).toQDateTime();
    // The text is made while the changed zone is in force. After the restore only the finished
    // string is compared, so later tests run on the machine's own zone.
    const QString english = photoInfoCaptureDateText(when, l10n::AppLanguage::english);
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
    EXPECT_TRUE(english.contains(QStringLiteral("Mar 19, 2028"))) << english.toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("7:00"))) << english.toStdString();
}

class InspectorPanelTest : public borealith::testing::ShellTest {};

TEST_F(InspectorPanelTest, LibraryInfoShowsTheFolderPathAndItsRevealButton)
{
    makeModel();
    LibraryInfoInspector info(*model);
    settle();
    // An empty library has no folder path, so there is nothing to reveal and the button stays
    // hidden.
    EXPECT_TRUE(info.revealButton()->isHidden());
    const QUuid trip = addFolder("Trip", 3);
    EXPECT_FALSE(info.revealButton()->isHidden());
    EXPECT_EQ(info.sourceLabel()->text(), store->directories()[0].path);
    EXPECT_EQ(info.countLabel(0)->text(), QStringLiteral("3"));
    info.revealButton()->click();
    // The fixture records the paths asked for instead of a file manager opening. One click must
    // give exactly one entry, the same path as the label shows.
    EXPECT_EQ(revealed, QStringList{store->directories()[0].path});
    EXPECT_EQ(LibraryInfoInspector::currentDirectoryPath(*store), store->directories()[0].path);
    Q_UNUSED(trip);
}

TEST_F(InspectorPanelTest, ContentFollowsTheStagedPhoto)
{
    makeModel();
    addFolder("Trip", 2);
    InspectorViewController inspector(*model);
    settle();
    EXPECT_EQ(inspector.currentContent(), inspector.libraryInfo());
    const QUuid staged = store->photos()[0].id;
    model->setStagePhotoID(staged);
    settle();
    EXPECT_EQ(inspector.currentContent(), inspector.photoInfo());
    EXPECT_EQ(inspector.photoInfo()->photoID(), staged);
    model->setStagePhotoID(std::nullopt);
    settle();
    // The photo is still in the store. It is the staged ID alone that decides, and without one the
    // library's information returns.
    EXPECT_EQ(inspector.currentContent(), inspector.libraryInfo());
}

// The pane's background lies around its page's opaque parts: a fill clipped that way is many
// spans, which Qt would hand to its pool and wait for.
TEST_F(InspectorPanelTest, PaintsItsBackgroundWithoutWaitingForThePool)
{
    using namespace std::chrono_literals;
    makeModel();
    InspectorViewController inspector(*model);
    inspector.resize(280, 900);
    settle();
    // A frame 24 wide at the sides and 60 high at top and bottom. In the 280 by 900 pane the point
    // (10, 10) lies in it, (0, 450) lies on its left edge and (140, 450) in the hole.
    const QRegion aroundThePage = QRegion(inspector.rect()) - QRegion(inspector.rect().adjusted(24, 60, -24, -60));
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // At ratio 2 the image is 560 by 1800 pixels while the pane still paints in its own 280 by
        // 900 coordinates, so the pixel positions read below are multiplied by the ratio.
        QImage image(inspector.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // White marks what was not painted; the last check relies on it to show that the fill
        // stayed inside the region.
        image.fill(Qt::white);
        // Must exist before render() starts and still be there when paintingWaited() is asked,
        // hence a fresh one for each ratio.
        borealith::testing::BusyGlobalPool pool(3s);
        // DrawWindowBackground without DrawChildren leaves the child widgets out, so the pixels
        // show the pane's own painting only.
        inspector.render(&image, QPoint(), aroundThePage, QWidget::DrawWindowBackground);
        EXPECT_FALSE(pool.paintingWaited());
        const QRgb background = ui::Colors::sidebarBackground.resolvedFor(&inspector).rgb();
        EXPECT_EQ(image.pixel(int(10 * ratio), int(10 * ratio)), background);
        EXPECT_LT(qGray(image.pixel(0, int(450 * ratio))), qGray(background)); // the separator
        EXPECT_EQ(image.pixel(int(140 * ratio), int(450 * ratio)), qRgb(255, 255, 255)); // outside the region
    }
}

namespace {

// The texts of the labels a widget holds now (those deleted later left out).
QStringList labelTexts(QWidget& widget)
{
    // A widget given up with deleteLater() stays a child until this event is delivered. Without
    // the call, findChildren() would still list the labels of rows already replaced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>()) texts << label->text();
    return texts;
}

} // namespace

// Pages turned behind a closed pane build no rows; the pane shown later tells the last photo, with
// the metadata read meanwhile and in the language chosen meanwhile.
TEST_F(InspectorPanelTest, PhotoInfoIsBuiltWhenThePaneShowsIt)
{
    // Set before addFolder(), so that the folder's photos are made with it. The same text is
    // expected as the camera once the pane is shown.
    photoContent = "Pane Camera\n";
    makeModel();
    addFolder("Trip", 3);
    QWidget window;
    // Owned by the window, its parent, which deletes it at the end of the test.
    auto* inspector = new InspectorViewController(*model, &window);
    window.show();
    inspector->hide(); // the pane is closed
    settle();
    for (const photo::PhotoAsset& photo : store->photos()) {
        model->setStagePhotoID(photo.id);
        settle();
    }
    // A copy, so the checks below do not depend on the store keeping its list of photos unchanged.
    const photo::PhotoAsset last = store->photos().back();
    // The photo's ID is followed even while the pane is hidden; only the building of rows is put
    // off.
    EXPECT_EQ(inspector->photoInfo()->photoID(), last.id);
    EXPECT_TRUE(labelTexts(*inspector->photoInfo()).isEmpty());
    preferences->language.set(l10n::AppLanguage::english);
    settle();
    EXPECT_TRUE(labelTexts(*inspector->photoInfo()).isEmpty());

    inspector->show();
    settle();
    const QStringList shown = labelTexts(*inspector->photoInfo());
    EXPECT_TRUE(shown.contains(last.filename)) << shown.join(", ").toStdString();
    // The title is English although the language was changed while the pane was hidden, so the
    // rows are built with the language in force when the pane is shown.
    EXPECT_TRUE(shown.contains(QStringLiteral("Format"))) << shown.join(", ").toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Pane Camera"))) << shown.join(", ").toStdString();

    // Shown, the rows follow the language again.
    preferences->language.set(l10n::AppLanguage::simplifiedChinese);
    settle();
    EXPECT_TRUE(labelTexts(*inspector->photoInfo()).contains(QStringLiteral("格式")));
}

// Framing ends as its pane slides shut: the framing inspector stays until the pane is hidden, and
// the photo's information takes its place at once when the pane stays open.
TEST_F(InspectorPanelTest, FramingEndingBehindAClosingPaneSwitchesPagesOnceItIsHidden)
{
    makeModel();
    addFolder("Trip", 2);
    borealith::testing::FakeFramingServices services(*store, *preferences, *recipes);
    InspectorViewController inspector(*model);
    // A plain widget is enough, since the test compares only which widget is current.
    inspector.setFramingInspectorFactory([](auto) { return new QWidget; });
    inspector.show();
    const QUuid id = store->photos()[0].id;
    // Stays staged through both rounds, so the photo's information is what follows when framing
    // ends.
    model->setStagePhotoID(id);
    // The first round ends with the pane hidden, so each round shows it again and opens a new
    // session before its checks.
    for (const bool paneStaysOpen : {false, true}) {
        SCOPED_TRACE(paneStaysOpen ? "the pane stays open" : "the pane slides shut");
        inspector.show();
        model->setInspectorVisible(true);
        model->setFraming(services.session({id}, id));
        settle();
        QWidget* framing = inspector.currentContent();
        ASSERT_NE(framing, inspector.photoInfo());

        // Both changes are made before settle(), so by the time queued work runs the pane is
        // already known to be closing or staying open.
        model->setInspectorVisible(paneStaysOpen);
        model->setFraming(nullptr);
        settle();
        if (!paneStaysOpen) {
            EXPECT_EQ(inspector.currentContent(), framing);
            inspector.hide(); // the slide ends
        }
        // No settle() comes between hide() and this check, so in the closing case the switch has
        // to happen as the pane is hidden.
        EXPECT_EQ(inspector.currentContent(), inspector.photoInfo());
        EXPECT_EQ(inspector.photoInfo()->photoID(), id);
    }
}

// Framing opens on a turn that already lays out and paints its workspace: its inspector is built
// on a later turn, and a framing that ends first builds none.
TEST_F(InspectorPanelTest, TheFramingInspectorIsBuiltOnATurnAfterFramingOpens)
{
    makeModel();
    addFolder("Trip", 2);
    borealith::testing::FakeFramingServices services(*store, *preferences, *recipes);
    InspectorViewController inspector(*model);
    // One counts the factory's calls, the other the signal sent when an inspector is built, so a
    // signal without a build, or the reverse, would show.
    int built = 0, told = 0;
    QWidget* framing = nullptr;
    inspector.setFramingInspectorFactory([&](auto) {
        ++built;
        return framing = new QWidget;
    });
    QObject::connect(&inspector, &InspectorViewController::framingInspectorBuilt, [&] { ++told; });
    const QUuid id = store->photos()[0].id;
    EXPECT_FALSE(inspector.buildsFramingInspectorLater());

    model->setFraming(services.session({id}, id));
    // Delivers the events already posted without running an event loop, so timers do not fire and
    // work put off to a later turn is still waiting.
    QCoreApplication::sendPostedEvents(); // the observers run on the turn framing opens on
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(inspector.buildsFramingInspectorLater());
    settle();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(inspector.currentContent(), framing);
    EXPECT_FALSE(inspector.buildsFramingInspectorLater());

    // This session ends before settle() gives the waiting build its turn. Both counts must stay at
    // 1, and the wait itself must be cancelled, not just ignored.
    model->setFraming(services.session({id}, id));
    QCoreApplication::sendPostedEvents();
    model->setFraming(nullptr);
    settle();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(inspector.buildsFramingInspectorLater());
    // No photo was staged in this test, so the library's information takes over when framing ends.
    EXPECT_EQ(inspector.currentContent(), inspector.libraryInfo());
}

TEST_F(InspectorPanelTest, TheExportNoticeIsAnAlertThatRevealsWhatWasWritten)
{
    makeModel();
    addFolder("Trip", 2);
    borealith::testing::FakeFramingServices services(*store, *preferences, *recipes);
    InspectorViewController inspector(*model);
    const QUuid id = store->photos()[0].id;
    auto session = services.session({id}, id);
    model->setFraming(session);
    settle();
    EXPECT_FALSE(inspector.noticeAlert());
    // Starts an export and waits up to five seconds for both conditions: the session may stop
    // exporting before the inspector has put up its alert.
    const auto exportAndWaitForAlert = [&] {
        session->startExport(false);
        return QTest::qWaitFor([&] { return !session->isExporting() && inspector.noticeAlert(); }, 5000);
    };

    // A written file: its name, and the button that shows it in the file manager.
    const QString chosen = temp.path() + QStringLiteral("/chosen.jpeg");
    services.savePanel.answer = chosen;
    ASSERT_TRUE(exportAndWaitForAlert());
    EXPECT_EQ(inspector.noticeAlert()->text(), QStringLiteral("已导出到 chosen.jpeg"));
    auto* reveal = inspector.noticeAlert()->findChild<QPushButton*>(QStringLiteral("export-notice-reveal"));
    ASSERT_TRUE(reveal);
    EXPECT_EQ(reveal->text(), QStringLiteral("在文件管理器中显示"));
    QTest::mouseClick(reveal, Qt::LeftButton);
    EXPECT_EQ(services.revealer.revealed, QStringList{chosen});
    // Read before settle(), so the click itself must clear the notice and the file it points to.
    // The alert goes on a later turn, after the settle() below.
    EXPECT_EQ(session->notice(), std::nullopt);
    EXPECT_EQ(session->revealURL(), std::nullopt);
    settle();
    EXPECT_FALSE(inspector.noticeAlert());

    // A failure: why, and nothing to show.
    services.writer.failAt = services.writer.attempts + 1;
    ASSERT_TRUE(exportAndWaitForAlert());
    EXPECT_EQ(inspector.noticeAlert()->text(), QStringLiteral("无法写入“chosen.jpeg”：磁盘空间不足。"));
    EXPECT_FALSE(inspector.noticeAlert()->findChild<QPushButton*>(QStringLiteral("export-notice-reveal")));
    // Confirming a failure clears the session's notice too, just as revealing a written file does.
    QTest::mouseClick(inspector.noticeAlert()->findChild<QPushButton*>(QStringLiteral("export-notice-ok")),
                      Qt::LeftButton);
    EXPECT_EQ(session->notice(), std::nullopt);
    settle();
    EXPECT_FALSE(inspector.noticeAlert());

    // Framing ends: its notice goes with it.
    services.writer.failAt.reset();
    ASSERT_TRUE(exportAndWaitForAlert());
    // The alert is left unanswered here, so it is the end of the session that has to take it down.
    model->setFraming(nullptr);
    settle();
    EXPECT_FALSE(inspector.noticeAlert());
}
