#include "render/SavedExportWriter.h"

#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace borealith::render {
namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SavedExportWriter, RefusesASourcePhotoUnderAnyName)
{
    testing::TempFolder folder;
    const QString source = folder.file("IMG_1.jpeg");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("original");
    file.close();
    ASSERT_EQ(::link(QFile::encodeName(source).constData(), QFile::encodeName(folder.file("hard.jpeg")).constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(source).constData(), QFile::encodeName(folder.file("soft.jpeg")).constData()),
              0);
    const RenderedExport output{"framed", "image/jpeg", "IMG_1_framed.jpeg"};
    for (const QString& target :
         {source, folder.file("hard.jpeg"), folder.file("soft.jpeg"), folder.file("./IMG_1.jpeg")})
        EXPECT_THROW(writeSavedExport(output, target, {source}), SaveTargetIsSourceError) << target.toStdString();
    EXPECT_EQ(contents(source), QByteArray("original"));

    writeSavedExport(output, folder.file("IMG_1_framed.jpeg"), {source});
    EXPECT_EQ(contents(folder.file("IMG_1_framed.jpeg")), QByteArray("framed"));
}

} // namespace
} // namespace borealith::render
