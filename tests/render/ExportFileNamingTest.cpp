/*
 * Checks the names and content types given to exported files. A name is built from the last part
 * of the source's path without its final extension, a marker for the kind of export and the
 * extension of the chosen format. The photo's id stands in when no name is left, in upper case and
 * without braces.
 */
#include "render/ExportFileNaming.h"

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

using framemodel::ExportFormat;

const QUuid kPhoto("{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}");

TEST(ExportFileNaming, StemsAndSuffixes)
{
    struct Row {
        QString filename;
        ExportFormat format;
        QString framed;
    };
    // Just the last extension is cut, so "archive.tar.gif" keeps ".tar". The dot that starts
    // ".hidden" does not begin an extension, and "/" has no last part, so it is named like the
    // empty string.
    const Row rows[] = {
        {"IMG_0042.HEIC", ExportFormat::jpeg, "IMG_0042_framed.jpeg"},
        {"archive.tar.gif", ExportFormat::png, "archive.tar_framed.png"},
        {"Trip/IMG_1.CR3", ExportFormat::tiff, "IMG_1_framed.tiff"},
        {"", ExportFormat::heic, "photo-1B4E28BA-2FA1-11D2-883F-0016D3CCA427_framed.heic"},
        {"/", ExportFormat::jpeg, "photo-1B4E28BA-2FA1-11D2-883F-0016D3CCA427_framed.jpeg"},
        {"noextension", ExportFormat::jpeg, "noextension_framed.jpeg"},
        {".hidden", ExportFormat::jpeg, ".hidden_framed.jpeg"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(framedExportFilename(row.filename, kPhoto, row.format), row.framed) << row.filename.toStdString();
    EXPECT_EQ(magazineExportFilename("IMG_7.DNG", kPhoto, ExportFormat::heic), "IMG_7_magazine.heic");
    // The index counts from zero but the name from one, in two digits: 3 gives "_04".
    EXPECT_EQ(sequenceCardFilename("stem.jpg", kPhoto, 0, ExportFormat::jpeg), "stem_01.jpeg");
    EXPECT_EQ(sequenceCardFilename("stem.jpg", kPhoto, 3, ExportFormat::png), "stem_04.png");
}

TEST(ExportFileNaming, ContentTypes)
{
    EXPECT_EQ(exportContentType(ExportFormat::jpeg), "image/jpeg");
    EXPECT_EQ(exportContentType(ExportFormat::heic), "image/heic");
    EXPECT_EQ(exportContentType(ExportFormat::png), "image/png");
    EXPECT_EQ(exportContentType(ExportFormat::tiff), "image/tiff");
}

} // namespace
} // namespace borealith::render
