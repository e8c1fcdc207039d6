// Picture width, background, sequence output, export destinations and output sizes of a
// framing session.

#include "framing/FramingSession.h"

#include "render/ExportSizing.h"
#include "render/FrameRenderError.h"
#include "render/FramedRenderContent.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cmath>

namespace borealith::framing {

using framemodel::EditorMode;
using framemodel::FramePreset;
using framemodel::FrameTemplateOptions;
using framemodel::FrameWidthControl;

namespace {

// Paddings are lengths on a reference canvas whose long side is 4096 units.
constexpr double kReferenceLongSide = 4096;
// Equals 737.28 units on the reference canvas.
constexpr double kBorderMaximumPercent = 18;
// The bar's range is 81.92 to 901.12 units; unlike a border, it cannot be reduced to nothing.
constexpr double kBottomBarMinimumPercent = 2;
constexpr double kBottomBarMaximumPercent = 22;

// A padding of 512 units gives 512 / 4096 * 100 = 12.5 %; toPadding() turns 12.5 back into 512.
double toPercent(double padding)
{
    return padding / kReferenceLongSide * 100;
}

double toPadding(double percent)
{
    return percent / 100 * kReferenceLongSide;
}

// With unequal sides, the widest one stands for the border's width, both when it is shown and when
// it is scaled.
double widestPadding(const FrameTemplateOptions& options)
{
    return std::max({options.paddingTop, options.paddingBottom, options.paddingLeft, options.paddingRight});
}

// A border width in units: none at or below 0 %, at most 18 %.
double borderWidth(double percent)
{
    // For example, 25 is cut to 18 and gives 737.28 units, while -3 gives 0.
    return percent <= 0 ? 0 : toPadding(std::min(percent, kBorderMaximumPercent));
}

} // namespace

FrameWidthControl FramingSession::frameWidthKind() const
{
    if (m_mode.get() == EditorMode::magazine) return FrameWidthControl::none;
    const framemodel::FrameConfiguration& configuration = m_configuration.get();
    const FrameWidthControl kind = framemodel::templateTraits(configuration.preset).widthControl;
    // With the padding inside, a scaled border has no width to set, so setFrameWidthPercent()
    // changes nothing.
    if (kind == FrameWidthControl::scaledBorder && configuration.currentOptions().paddingInside)
        return FrameWidthControl::none;
    return kind;
}

// Reports a value within the control's range without changing the stored paddings. A kind of none
// takes the border branch too, so callers ask frameWidthKind() whether the number applies.
double FramingSession::frameWidthPercent() const
{
    const FrameTemplateOptions options = m_configuration.get().currentOptions();
    // A bottom padding of 40 units is about 0.98 % and is reported as 2.
    if (frameWidthKind() == FrameWidthControl::bottomBar)
        return std::clamp(toPercent(options.paddingBottom), kBottomBarMinimumPercent, kBottomBarMaximumPercent);
    return std::clamp(toPercent(widestPadding(options)), 0.0, kBorderMaximumPercent);
}

// Edits a copy of the current preset's options and stores it whole at the end. The paths that
// return early store nothing and so notify nobody.
void FramingSession::setFrameWidthPercent(double percent)
{
    const FramePreset preset = m_configuration.peek().preset;
    FrameTemplateOptions options = m_configuration.peek().currentOptions();
    switch (frameWidthKind()) {
    case FrameWidthControl::none: return;
    case FrameWidthControl::uniformBorder: {
        const double width = borderWidth(percent);
        options.paddingTop = options.paddingBottom = options.paddingLeft = options.paddingRight = width;
        break;
    }
    case FrameWidthControl::scaledBorder: {
        // The sides keep their proportions. With 300 units at the bottom and 100 on the other
        // sides, 10 % asks for 409.6, a scale of about 1.365: the bottom becomes 409.6 and the
        // others about 136.5.
        double widest = widestPadding(options);
        // Setting 0 % scales all four sides to zero, which loses their proportions and would make
        // the division below one by zero.
        if (widest <= 0) {
            // Nothing to keep the proportions of: start again from the template's own paddings.
            const FrameTemplateOptions defaults = FrameTemplateOptions::defaults(preset);
            options.paddingTop = defaults.paddingTop;
            options.paddingBottom = defaults.paddingBottom;
            options.paddingLeft = defaults.paddingLeft;
            options.paddingRight = defaults.paddingRight;
            widest = widestPadding(options);
            // The template has no paddings of its own either, so there is nothing to scale.
            if (widest <= 0) return;
        }
        const double scale = borderWidth(percent) / widest;
        options.paddingTop *= scale;
        options.paddingBottom *= scale;
        options.paddingLeft *= scale;
        options.paddingRight *= scale;
        break;
    }
    case FrameWidthControl::bottomBar:
        // Only the bottom side changes: 1 gives the 2 % minimum of 81.92 units, and 30 gives the
        // 22 % maximum of 901.12.
        options.paddingBottom = percent <= kBottomBarMinimumPercent
            ? toPadding(kBottomBarMinimumPercent)
            : toPadding(std::min(percent, kBottomBarMaximumPercent));
        break;
    }
    // Stored under the preset read at the start, so the options of other presets stay as they are.
    m_configuration.mutate([&](framemodel::FrameConfiguration& configuration) {
        configuration.optionsByPreset[preset] = std::move(options);
    });
}

void FramingSession::setBackgroundColorHex(const QString& hex)
{
    const FramePreset preset = m_configuration.peek().preset;
    FrameTemplateOptions options = m_configuration.peek().currentOptions();
    options.backgroundColor = hex;
    // The whole option set is stored, so the preset's paddings and other options are kept along
    // with the new colour.
    m_configuration.mutate([&](framemodel::FrameConfiguration& configuration) {
        configuration.optionsByPreset[preset] = std::move(options);
    });
}

// Looks at the sequence settings alone. The mode can be magazine while this is true, so code that
// sizes or counts outputs tests the mode first.
bool FramingSession::outputsSequence() const
{
    return m_sequence.get().outputMode == framemodel::SequenceOutputMode::sequence;
}

void FramingSession::setOutputsSequence(bool on)
{
    m_sequence.mutate([on](framemodel::SequenceConfiguration& sequence) {
        sequence.outputMode = on ? framemodel::SequenceOutputMode::sequence : framemodel::SequenceOutputMode::single;
    });
    // The sequence preset cannot stay once sequence output is off: applyLegacySequenceFix() would
    // switch the output back on when the draft is next opened. Switching on leaves the preset
    // alone.
    if (!on && m_configuration.peek().preset == FramePreset::sequence)
        m_configuration.mutate(
            [](framemodel::FrameConfiguration& configuration) { configuration.preset = FramePreset::border; });
}

bool FramingSession::allowsRatio() const
{
    return m_mode.get() == EditorMode::frame && framemodel::templateTraits(m_configuration.get().preset).allowsRatio;
}

std::optional<ExportDestination> FramingSession::selectedExportDestination() const
{
    // Where the ratio does not apply, the stored one is ignored and original is compared instead,
    // so a ratio left from another template cannot prevent a match.
    const bool ratioApplies = allowsRatio();
    const qint64 longEdge = m_export.get().longEdge;
    const framemodel::AspectRatioOption ratio =
        ratioApplies ? m_configuration.get().ratio : framemodel::AspectRatioOption::original;
    for (const ExportDestination& destination : ExportDestination::all())
        if (destination.longEdge == longEdge && destination.ratio == ratio) return destination;
    // A long edge and ratio that no destination combines, such as after a manual change of one of
    // them, select nothing.
    return std::nullopt;
}

void FramingSession::applyExportDestination(const ExportDestination& destination)
{
    m_export.mutate([&](framemodel::ExportConfiguration& settings) { settings.longEdge = destination.longEdge; });
    // The long edge applies in every mode, but the ratio is written only where the template uses
    // it.
    if (allowsRatio())
        m_configuration.mutate(
            [&](framemodel::FrameConfiguration& configuration) { configuration.ratio = destination.ratio; });
    // Needed here because export settings are not in the preview signature: a change of the long
    // edge alone would not schedule a save.
    scheduleDraftSave();
}

std::optional<QSize> FramingSession::outputPixelSize() const
{
    const auto photo = m_stores.library.photo(m_currentPhotoID.get());
    const std::optional<QImage>& image = m_sourceImage.get();
    if (!photo || !image) return std::nullopt;

    qint64 sourceLongEdge = std::max(photo->metadata.pixelWidth, photo->metadata.pixelHeight);
    // Without a recorded size, the preview's longer side stands in, which is at most
    // kSourceImagePixelSize.
    if (sourceLongEdge < 1) sourceLongEdge = std::max(image->width(), image->height());
    const framemodel::ExportConfiguration& settings = m_export.get();
    qint64 longEdge = 0;
    if (settings.longEdge == framemodel::ExportConfiguration::kCustomLongEdge)
        longEdge = std::clamp(settings.customLongEdge, render::kMinimumOutputLongEdge, render::kMaximumOutputLongEdge);
    else if (settings.longEdge == framemodel::ExportConfiguration::kPhotoSizeLongEdge)
        longEdge = std::max<qint64>(sourceLongEdge, 1);
    else
        longEdge = std::clamp(settings.longEdge, render::kMinimumOutputLongEdge, render::kMaximumOutputLongEdge);

    // Tested before sequence output, which may still be switched on from frame mode. A cover's
    // size depends on its own ratio and the long edge, not on the photo's shape.
    if (m_mode.get() == EditorMode::magazine) return render::magazineCoverSize(m_magazine.get().outputRatio, longEdge);
    if (outputsSequence()) return std::nullopt;
    if (settings.longEdge == framemodel::ExportConfiguration::kPhotoSizeLongEdge) {
        // Until an estimate exists, the photo's own longer side is used.
        if (auto estimate = m_originalSizeLongEdge.get()) longEdge = *estimate;
    }
    // The photo's own shape, from its recorded size when there is one: the source image is a
    // preview whose rounded height would stretch the canvas a pixel off the file's own size.
    // A recorded size turned the other way than the image (a raw file's sensor size) is not used.
    const photo::PhotoMetadata& metadata = photo->metadata;
    const QSize recorded(int(std::clamp<qint64>(metadata.pixelWidth, 0, INT_MAX)),
                         int(std::clamp<qint64>(metadata.pixelHeight, 0, INT_MAX)));
    const bool sameTurn = (recorded.width() >= recorded.height()) == (image->width() >= image->height());
    // A recorded 6000 x 4000 with a 2200 x 1467 preview is used as it is. With a 1467 x 2200
    // preview the turns differ, and the preview's shape is taken. One recorded side of zero is
    // enough to make the recorded size empty.
    const QSize shape = !recorded.isEmpty() && sameTurn ? recorded : image->size();
    return render::canvasSize(shape, *photo, m_configuration.get(), longEdge);
}

void FramingSession::updateOriginalSizeEstimate()
{
    // Measures only where outputPixelSize() would use the result: frame mode, single output, at
    // the photo's own size. Returning here leaves the last estimate in place.
    if (m_mode.peek() == EditorMode::magazine || outputsSequence() ||
        m_export.peek().longEdge != framemodel::ExportConfiguration::kPhotoSizeLongEdge)
        return;
    const auto photo = m_stores.library.photo(m_currentPhotoID.peek());
    const std::optional<QImage> image = m_sourceImage.peek();
    if (!photo || !image) return;

    QSizeF sourceSize(double(photo->metadata.pixelWidth), double(photo->metadata.pixelHeight));
    if (photo->metadata.pixelWidth < 1 || photo->metadata.pixelHeight < 1) sourceSize = QSizeF(image->size());
    // The source size is part of the key because newly loaded metadata can change it while the
    // signature stays the same.
    const quint64 key = qHashMulti(0, previewSignature(), sourceSize.width(), sourceSize.height());
    if (m_originalSizeKey == key) return; // running or done for this state
    m_originalSizeKey = key;
    // The photo, image and configuration are captured by value, so the measurement describes the
    // state the key was made from, even if the settings change during the delay. The weak pointer
    // lets the session go in the meantime.
    m_originalSizeTask = m_services.clock.schedule(platform::seconds(kOriginalSizeEstimateDelay),
                                                   [weak = weak_from_this(), photo = *photo, image = *image,
                                                    configuration = m_configuration.peek(), sourceSize, key] {
                                                       auto session = weak.lock();
                                                       if (!session) return;
                                                       std::optional<qint64> estimate;
                                                       try {
                                                           estimate =
                                                               session->m_services.renderer.nativeResolutionLongEdge(
                                                                   image, photo, configuration, sourceSize);
                                                       } catch (const std::exception&) {
                                                           estimate.reset(); // a failed measurement is no estimate
                                                       }
                                                       // A later call for another state has replaced the
                                                       // key, and this result must not overwrite that
                                                       // state's estimate. An empty result is stored too,
                                                       // which returns outputPixelSize() to the photo's
                                                       // longer side.
                                                       if (session->m_originalSizeKey == key)
                                                           session->m_originalSizeLongEdge.set(estimate);
                                                   });
}

} // namespace borealith::framing
