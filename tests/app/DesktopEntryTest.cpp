// What the desktop finds the app by: the desktop entry offers it for every format the library
// reads (and for folders) and passes the chosen files on; the metainfo names the same formats.
// A format added to the library without its MIME type here is a file the file manager never
// offers to open with the app.

#include "photo/PhotoFormat.h"
#include "platform/launch/ApplicationInstance.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QString kDesktop = QStringLiteral(BOREALITH_SOURCE_DIR "/resources/desktop/");

// The MIME type the shared MIME database (or the app's own package for the four RAW formats
// Debian's lacks) gives each extension the library reads.
const std::vector<std::pair<const char*, const char*>> kTypes = {
    {"jpg", "image/jpeg"},           {"jpeg", "image/jpeg"},          {"png", "image/png"},
    {"tif", "image/tiff"},           {"tiff", "image/tiff"},          {"heic", "image/heif"},
    {"heif", "image/heif"},          {"dng", "image/x-adobe-dng"},    {"cr2", "image/x-canon-cr2"},
    {"cr3", "image/x-canon-cr3"},    {"raf", "image/x-fuji-raf"},     {"nef", "image/x-nikon-nef"},
    {"nrw", "image/x-nikon-nrw"},    {"orf", "image/x-olympus-orf"},  {"rw2", "image/x-panasonic-rw2"},
    {"pef", "image/x-pentax-pef"},   {"arw", "image/x-sony-arw"},     {"sr2", "image/x-sony-sr2"},
    {"srw", "image/x-samsung-srw"},  {"rwl", "image/x-leica-rwl"},    {"3fr", "image/x-hasselblad-3fr"},
    {"iiq", "image/x-phaseone-iiq"},
};

QString read(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

QSet<QString> listed(const QString& text, const QString& pattern)
{
    QSet<QString> found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) found.insert(it.next().captured(1));
    return found;
}

} // namespace

TEST(DesktopEntry, OpensEveryFormatTheLibraryReadsAndFolders)
{
    const QString id = borealith::platform::ApplicationInstance::applicationID;
    const QString entry = read(kDesktop + id + ".desktop");
    const auto value = [&entry](const char* key) {
        return QRegularExpression(QStringLiteral("^%1=(.*)$").arg(key), QRegularExpression::MultilineOption)
            .match(entry)
            .captured(1);
    };
    EXPECT_EQ(value("Exec"), "borealith %F");
    EXPECT_EQ(value("Icon"), id);
    const QStringList mimeTypes = value("MimeType").split(';', Qt::SkipEmptyParts);
    const QSet<QString> offered(mimeTypes.begin(), mimeTypes.end());

    QSet<QString> extensions, types;
    for (const auto& [extension, type] : kTypes) {
        extensions.insert(extension);
        types.insert(type);
        EXPECT_TRUE(offered.contains(type)) << extension << " → " << type;
    }
    EXPECT_EQ(extensions, borealith::photo::PhotoFormats::supportedExtensions()) << "a format without its MIME type";
    EXPECT_TRUE(offered.contains("inode/directory"));

    // The software centres are told the same formats.
    const QSet<QString> provided = listed(read(kDesktop + id + ".metainfo.xml"), "<mediatype>([^<]+)</mediatype>");
    QSet<QString> files = offered;
    files.remove("inode/directory");
    EXPECT_EQ(provided, files);
    // Every type the shared database may lack is defined by the app's own MIME package.
    const QSet<QString> defined = listed(read(kDesktop + id + ".xml"), "<mime-type type=\"([^\"]+)\">");
    EXPECT_EQ(defined, (QSet<QString>{"image/x-leica-rwl", "image/x-hasselblad-3fr", "image/x-phaseone-iiq",
                                      "image/x-samsung-srw"}));
}
