/*
 * Checks that the bundled fonts are registered with Qt once each, carry the expected weights and
 * contain the characters that get printed. Registration is shared by the whole process, so the
 * suite waits for it once and later calls must leave the totals unchanged. One test reads the font
 * files directly, and the last one draws all registered faces and families to a PNG and then
 * checks the face rows for ink.
 */
#include "framemodel/BundledFontRegistry.h"

#include "framemodel/BundledFontFace.h"
#include "framemodel/TextFontFamily.h"
#include "platform/files/ResourceLocator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>

using namespace borealith::framemodel;

namespace {

class BundledFontRegistryTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so each test starts with registration finished.
    static void SetUpTestSuite() { waitForBundledFonts(); }
};

TEST_F(BundledFontRegistryTest, RegistersEveryShippedFileOnce)
{
    QList<RegisteredFace> faces = registeredFaces();
    ASSERT_EQ(faces.size(), bundledFontFileNames().size());
    // Faces come in the order of the file list, and a face's name is its file name up to the first
    // dot: "digital-7.ttf" gives "digital-7".
    for (int i = 0; i < faces.size(); ++i)
        EXPECT_EQ(faces[i].faceName + QLatin1Char('.'),
                  bundledFontFileNames()[i].section(QLatin1Char('.'), 0, 0) + QLatin1Char('.'));

    // Another run (from any caller) and another wait register nothing twice.
    const int familiesBefore = QFontDatabase::families().size();
    registerBundledFonts();
    waitForBundledFonts();
    EXPECT_EQ(registeredFaces().size(), faces.size());
    EXPECT_EQ(QFontDatabase::families().size(), familiesBefore);
    EXPECT_TRUE(bundledFontRegistration().isFinished());
}

TEST_F(BundledFontRegistryTest, FaceWeightsFollowTheirNames)
{
    struct Row {
        const char* face;
        int minWeight, maxWeight;
        bool italic;
    };
    // Thin is given a range of weights; the other rows must match one exact value.
    for (const Row& row : {Row{"Barlow-Thin", 100, 250, false}, Row{"Barlow-BlackItalic", 900, 900, true},
                           Row{"Poppins-SemiBold", 600, 600, false}, Row{"Figtree-Light", 300, 300, false},
                           Row{"SpaceMono-Bold", 700, 700, false}}) {
        auto face = registeredFace(QString::fromUtf8(row.face));
        ASSERT_TRUE(face.has_value()) << row.face;
        EXPECT_GE(face->weight, row.minWeight) << row.face;
        EXPECT_LE(face->weight, row.maxWeight) << row.face;
        EXPECT_EQ(face->italic, row.italic) << row.face;
    }
    EXPECT_EQ(registeredFace(QStringLiteral("Figtree-Bold"))->family, QStringLiteral("Figtree"));
}

TEST_F(BundledFontRegistryTest, MissingFilesAreSkipped)
{
    QTemporaryDir empty;
    registerBundledFonts(empty.path()); // nothing there: no throw, nothing added
    EXPECT_EQ(registeredFaces().size(), bundledFontFileNames().size());
}

// The characters templates print: digits and the exposure and location marks. The stand-in
// faces lack some marks; their alias lists supply those from fallback faces.
TEST_F(BundledFontRegistryTest, ShippedFacesCoverTheCharactersTemplatesPrint)
{
    const QString digits = QStringLiteral("0123456789");
    const QString marks = QStringLiteral("·°×");
    for (const QString& file : bundledFontFileNames()) {
        // QRawFont loads this one file, so no fallback font can stand in for a missing glyph, as
        // could happen with text drawn through QFont.
        QRawFont raw(borealith::platform::ResourceLocator::path(QStringLiteral("Fonts/") + file), 20);
        ASSERT_TRUE(raw.isValid()) << file.toStdString();
        for (QChar c : digits) EXPECT_TRUE(raw.supportsCharacter(c)) << file.toStdString() << " " << int(c.unicode());
        const bool standIn = file == QLatin1String("digital-7.ttf") || file == QLatin1String("din-alternate-bold.ttf");
        if (standIn) continue;
        for (QChar c : marks) EXPECT_TRUE(raw.supportsCharacter(c)) << file.toStdString() << " " << int(c.unicode());
        // These two families must also have the florin sign, the em dash and the prime.
        if (file.startsWith(QLatin1String("Barlow")) || file.startsWith(QLatin1String("SpaceMono"))) {
            for (QChar c : QStringLiteral("ƒ—′"))
                EXPECT_TRUE(raw.supportsCharacter(c)) << file.toStdString() << " " << int(c.unicode());
        }
    }
}

// Draws every shipped face and every family's sample to one sheet for a person to look at.
TEST_F(BundledFontRegistryTest, RendersEveryShippedFaceToOneSheet)
{
    const QString line = QStringLiteral("Aa 0123456789 ƒ/2.8 1/125s ISO 400 · 35° 12′ × — 杂志");
    const QList<RegisteredFace> faces = registeredFaces();
    const auto& families = allTextFontFamilies();
    const int rowHeight = 34;
    // Two rows more than there are lines of text: one blank row between the faces and the
    // families, and one spare at the bottom.
    QImage sheet(1500, rowHeight * int(faces.size() + families.size() + 2), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Labels use one fixed mono font, so a row can be identified even if its own face draws badly.
    QFont label = systemCTFont(TextFontFamily::systemMono, 11);
    int y = rowHeight;
    for (const RegisteredFace& face : faces) {
        painter.setPen(Qt::gray);
        painter.setFont(label);
        painter.drawText(10, y - 8, face.faceName);
        painter.setPen(Qt::black);
        painter.setFont(fontForFace(face, 20));
        painter.drawText(300, y - 6, line);
        y += rowHeight;
    }
    y += rowHeight;
    for (TextFontFamily family : families) {
        painter.setPen(Qt::darkBlue);
        painter.setFont(label);
        painter.drawText(10, y - 8, displayName(family));
        painter.setPen(Qt::black);
        painter.setFont(font(family, 20, FontWeight::regular));
        painter.drawText(300, y - 6, sampleText(family));
        painter.setFont(font(family, 20, FontWeight::bold));
        painter.drawText(620, y - 6, sampleText(family) + QStringLiteral("  0123 ƒ/2.8 1/125s '26 ·°×—"));
        y += rowHeight;
    }
    // The painter has to finish with the image before it is saved and its pixels are read.
    painter.end();
    // The sheet goes to the folder named in the environment, or beside the test program when the
    // variable is not set.
    QString folder = qEnvironmentVariable("BOREALITH_TEST_ARTIFACTS", QCoreApplication::applicationDirPath());
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/bundled-font-samples.png");
    // A sheet that can't be written ends the test here, before the ink check.
    ASSERT_TRUE(sheet.save(path));
    // Every row drew something: no face rendered as an empty line.
    for (int row = 0; row < int(faces.size()); ++row) {
        // Row r has its baseline at 34r + 28, and the scan runs along 34r + 20, eight pixels
        // higher, through the bodies of the characters. For row 2 that is y = 88 under a baseline
        // of 96. It starts at x = 300, where the sample begins, and the labels' gray is too light
        // to pass the threshold of 128.
        int inked = 0;
        for (int x = 300; x < 1500; x += 2)
            if (qGray(sheet.pixel(x, row * rowHeight + 20)) < 128) ++inked;
        EXPECT_GT(inked, 5) << faces[row].faceName.toStdString();
    }
}

} // namespace
