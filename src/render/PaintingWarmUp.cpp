#include "render/PaintingWarmUp.h"

#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FrameConfiguration.h"
#include "framemodel/FramePreset.h"
#include "platform/tasks/ApplicationQuit.h"
#include "platform/tasks/PaintingPool.h"
#include "render/FramedRenderContent.h"
#include "render/OffscreenRender.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace borealith::render {

namespace {

// A 3 : 2 photo at the size a framing session decodes its photo at, so the photo is shrunk and
// resampled into the canvas as the stage's is.
QImage warmUpPhotoImage()
{
    QImage image(2200, 1467, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor(0x2b, 0x4a, 0x6f));
    gradient.setColorAt(1, QColor(0xd8, 0xa0, 0x62));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// Every field a template prints, so every text line is laid out and drawn.
photo::PhotoAsset warmUpPhoto(QSize pixels)
{
    photo::PhotoAsset photo;
    photo.id = QUuid::createUuid();
    photo.filename = QStringLiteral("warm-up.jpg");
    photo.format = photo::PhotoFormat::jpeg;
    photo.metadata.camera = QStringLiteral("Camera One");
    photo.metadata.cameraCode = QStringLiteral("One");
    photo.metadata.lens = QStringLiteral("35mm F2");
    photo.metadata.iso = 200;
    photo.metadata.aperture = 2.8;
    photo.metadata.shutter = QStringLiteral("1/250");
    photo.metadata.focalLength = 35;
    photo.metadata.captureDate = platform::Date::fromUnixSeconds(1700000000);
    photo.metadata.location = QStringLiteral("Harbour");
    photo.metadata.pixelWidth = pixels.width();
    photo.metadata.pixelHeight = pixels.height();
    return photo;
}

void warmUpPainting()
{
    const QImage image = warmUpPhotoImage();
    const photo::PhotoAsset photo = warmUpPhoto(image.size());
    const platform::CancellationToken quitting = platform::applicationQuitToken();
    for (const framemodel::FramePreset preset : framemodel::kAllFramePresets) {
        if (quitting.isCancelled()) return; // a quit never waits for the rest
        framemodel::FrameConfiguration configuration;
        configuration.preset = preset;
        try {
            const QSize canvas = canvasSize(image.size(), photo, configuration, kPaintingWarmUpLongEdge);
            renderContent(framedCanvas(makeFramedRenderView(image, photo, configuration), canvas), canvas);
        } catch (const std::exception&) {
            // A preset that cannot paint here warms nothing; the next one still does.
        }
    }
}

} // namespace

QFuture<void> paintingWarmUp()
{
    // One job that waits for the fonts itself: in this Qt a continuation attached with
    // QFuture::then on a pool crashes now and then as it starts.
    static const QFuture<void> warmUp = QtConcurrent::run(&platform::paintingPool(), [] {
        framemodel::waitForBundledFonts();
        warmUpPainting();
    });
    return warmUp;
}

} // namespace borealith::render
