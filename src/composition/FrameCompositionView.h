#pragma once

// One framed photo as a view tree: the photo, its record and a frame configuration, laid out
// against a reference size. The stage, the template strip, every export and the independent
// sequence cards build it. All sizes of the templates are given for a canvas whose long edge is
// 4096; the layout scale s = long side of the reference ÷ 4096 turns them into points, while
// positions and widths come from the size actually offered (W × H).
//
//   FrameCompositionView composition{image, photo, configuration};
//   QImage framed = view::renderImage(composition.body(), {W, H});

#include "framemodel/FrameConfiguration.h"
#include "l10n/AppLanguage.h"
#include "photo/PhotoAsset.h"
#include "view/View.h"

#include <QHash>
#include <QImage>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>

namespace borealith::composition {

// The host's hooks for moving the photo inside its slot (absent: the photo cannot be dragged).
struct PhotoPositionEditing {
    std::function<std::optional<framemodel::FramePhotoPosition>()> get;
    std::function<void(std::optional<framemodel::FramePhotoPosition>)> set;
    // Called after a drag or recentre that changed the position, with before and after.
    std::function<void(std::optional<framemodel::FramePhotoPosition>, std::optional<framemodel::FramePhotoPosition>)>
        onEditingEnded;
};

class PhotoSlotInteraction;

struct FrameCompositionView {
    QImage image; // null: the photo slot stays empty
    photo::PhotoAsset photo;
    framemodel::FrameConfiguration configuration;
    std::optional<QSizeF> layoutReferenceSize{};
    std::optional<PhotoPositionEditing> editablePhotoPosition{};
    // The gesture state of the photo slot, kept by the host across evaluations (guides, drag
    // start, feedback). Absent with editing hooks: a fresh one per evaluation.
    std::shared_ptr<PhotoSlotInteraction> photoInteraction{};
    // The language of what the composition tells assistive technologies: its owner's.
    l10n::AppLanguage language = l10n::AppLanguage::simplifiedChinese;

    // The whole composition: fills what it is offered, clipped without antialiasing.
    view::Node body() const;
    // The template for an offered size W × H.
    view::Node geometryContent(QSizeF offered) const;
    // The preset's template at layout scale s filling W × H, from the builders registered by preset.
    view::Node presetContent(double s, double W, double H) const;
    // The options of the configuration's preset: its stored entry, else the preset's defaults.
    // Looked up afresh at every call.
    framemodel::FrameTemplateOptions templateOptions() const;

    static double layoutScale(QSizeF reference);

    // ---- Shared helpers of every template ------------------------------------------------------
    // The font of a template text: an optional override family, a size in 4096-canvas units
    // (multiplied by `scale`, floored at 1 point), a numeric weight; italic from the options.
    view::Font templateFont(std::optional<framemodel::TextFontFamily> overrideFamily, double size, double numericWeight,
                            double scale) const;

    framemodel::ResolvedFrameMetadata resolvedMetadata() const;
    QString isoText() const;
    QString apertureValueText() const;
    QString focalLengthValueText() const;
    QString focalLengthText() const;
    QString exposureText(const QString& separator) const;
    QStringList exposureParts() const;
    QString cameraText() const;
    QString cameraAndLensText() const;
    QString locationText() const;
    QString takenAtText() const;
    // "MAKER", "BODY", "LENS", "ISO", "MM", "F", "SEC", "TAKEN_AT".
    QHash<QString, QString> metadataTokenValues() const;

    // ---- The photo slot -------------------------------------------------------------------------
    // The background colour filling the stack and the photo slot padded by the four insets.
    std::vector<view::Node> photoSlot(const QColor& background, double top, double leading, double bottom,
                                      double trailing) const;
    // The slot alone; `fitsPhoto` overrides the configuration's choice for templates whose photo
    // always fills its window.
    view::Node photoSlotImage(std::optional<bool> fitsPhoto = std::nullopt) const;
    // Width over height of the decoded photo, else of its recorded pixel size, else 3:2.
    double photoAspectRatio() const;

    // The `single` and `double` info bars, which the composition registers itself.
    std::vector<view::Node> infoLineTemplate(bool twoLines, double s, double W, double H) const;
};

// A decimal number with at most one fraction digit in the current locale ("2", "1.8", "1,200");
// empty for a missing or non-finite value.
QString formattedOneDecimal(std::optional<double> value);

} // namespace borealith::composition
