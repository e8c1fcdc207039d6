/*
 * Draws one gradient PNG for each fixture size and reports where it lies. A file that already
 * exists is reused by its name alone, so a change to the sizes or the drawing shows only once the
 * old files are gone or the folder name changes. Colours depend on the position alone, which keeps
 * the images the same from run to run.
 */
#include "library/store/UITestFixtureImages.h"

#include "platform/files/AppPaths.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace borealith::library {

const std::array<QSize, 19>& uiTestFixtureSizes()
{
    static const std::array<QSize, 19> sizes{{
        {1800, 1200}, {1600, 1200}, {1200, 1600}, {1200, 1200}, {1920, 1080}, {1400, 1050}, {1050, 1400},
        {1750, 1000}, {1500, 1000}, {1250, 1000}, {1000, 1500}, {1600, 900},  {1320, 1000}, {1000, 1320},
        {1700, 1100}, {1100, 1100}, {1900, 1200}, {1100, 1600}, {1500, 1150},
    }};
    return sizes;
}

QString uiTestFixtureImageFolder()
{
    return platform::AppPaths::privateTemporary() + QStringLiteral("/BorealithUITestImages-v2");
}

std::optional<QString> makeUITestImageFile(int n, const QString& folder, const std::array<QSize, 19>& sizes)
{
    if (n < 0 || n >= int(sizes.size())) return std::nullopt;
    // File names count from 1, so position 0 is "fixture-01.png".
    QString path = QDir(folder).filePath(QString::asprintf("fixture-%02d.png", n + 1));
    if (QFileInfo::exists(path)) return path;

    const QSize size = sizes[std::size_t(n)];
    // For 1800 × 1200 the factor is 960 / 1800, which gives 960 × 640; the cap of 1.0 keeps
    // smaller sizes from being enlarged.
    double scale = std::min(1.0, 960.0 / double(std::max(size.width(), size.height())));
    int width = std::max(96, int(std::lround(size.width() * scale)));
    int height = std::max(96, int(std::lround(size.height() * scale)));

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    // The remainders are taken on integers before the division, which keeps each channel within
    // the 0 to 1 that fromRgbF accepts: red here runs from 0.12 to about 0.41.
    QColor a = QColor::fromRgbF(float((n % 7) / 7.0 * 0.34 + 0.12), float((3 * n % 7) / 18.0 + 0.18),
                                float((5 * n % 7) * 0.0625 + 0.28));
    QColor b = QColor::fromRgbF(float((2 * n % 5) / 18.0 + 0.58), float((n % 7) / 7.0 * 0.28 + 0.34),
                                float((4 * n % 6) / 20.0 + 0.16));

    // The drawing is described with the origin at the bottom left; Qt's is at the top left.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(QPointF(0, 0), QPointF(width, height));
    gradient.setColorAt(0, a);
    gradient.setColorAt(1, b);
    gradient.setSpread(QGradient::PadSpread);
    painter.fillRect(QRect(0, 0, width, height), gradient);
    int band = height / 5;
    painter.fillRect(QRect(0, height - band, width, band), QColor::fromRgbF(0.04f, 0.04f, 0.04f, 0.24f));
    // At 960 × 640 the diameter is 640 / 7 = 91, and the disc sits one diameter from the top and
    // right edges. The two branches meet at 126 / 7 = 18.
    int d = std::min(width, height) < 126 ? 18 : std::min(width, height) / 7;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(0.96f, 0.84f, 0.42f, 0.62f));
    painter.drawEllipse(QRectF(width - 2 * d, d, d, d));
    // Painting must end before the image is saved.
    painter.end();

    if (!image.save(path, "PNG")) return std::nullopt;
    return path;
}

std::array<std::optional<QString>, 19> makeUITestImageFiles(const std::array<QSize, 19>& sizes)
{
    QString folder = uiTestFixtureImageFolder();
    // If the folder cannot be created, the saves fail and their entries stay empty.
    QDir().mkpath(folder);
    std::array<std::optional<QString>, 19> paths;
    for (int n = 0; n < 19; ++n) paths[std::size_t(n)] = makeUITestImageFile(n, folder, sizes);
    return paths;
}

} // namespace borealith::library
