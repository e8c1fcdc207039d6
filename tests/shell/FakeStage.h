/*
 * Stands in for the photo stage behind StageHost: setters keep what they are given in public
 * fields, which a test reads directly or through the matching getters. present and dismiss switch
 * `presented`, while stepPhoto and setZoom call back before they return, so a caller gets the
 * stage's answer inside its own call.
 */
#pragma once

// A stage that records what the content pane asks of it and answers at once: present and
// dismiss take no time, steps report the new photo as the real stage does.

#include "shell/stage/StageHost.h"

#include <QWidget>

namespace borealith::testing {

class FakeStage final : public QWidget, public shell::StageHost {
public:
    QWidget* widget() override { return this; }
    void setCallbacks(Callbacks value) override { callbacks = std::move(value); }
    bool isPresented() const override { return presented; }
    bool isFlying() const override { return flying; }
    Context context() const override { return shown; }
    double zoomScale() const override { return zoom; }
    void setMargin(QSizeF value) override { stageMargin = value; }
    QSizeF margin() const override { return stageMargin; }
    void setBottomInset(double value) override { inset = value; }
    double bottomInset() const override { return inset; }
    QRectF fitRect() const override { return QRectF(0, 0, 400, 300); }
    void present(Context context, std::optional<QRectF> from, std::optional<QImage>) override
    {
        shown = std::move(context);
        presented = true;
        presentedFrom = from;
        ++presentations;
    }
    void dismiss(std::function<void()> completion) override
    {
        presented = false;
        // `presented` is already false when the completion runs; `shown` and `presentedFrom` keep
        // their values, so the last presentation can still be inspected.
        if (completion) completion();
    }
    void stepPhoto(int count) override
    {
        const int target = shown.index + count;
        // A step past either end is dropped, not shortened: at index 1 of 3 photos, a count of 2
        // gives target 3, so the index stays 1 and no callback runs.
        if (count == 0 || !presented || target < 0 || target >= shown.photoIDs.size()) return;
        shown.index = target;
        if (callbacks.onIndexChange) callbacks.onIndexChange(shown.photoIDs[target]);
    }
    void setZoom(double value, std::optional<QPointF>, bool) override
    {
        // 0.5 becomes 1 and 12 becomes 8; the callback reports the clamped value, even when it
        // equals the old one.
        zoom = std::clamp(value, 1.0, 8.0);
        if (callbacks.onZoomChange) callbacks.onZoomChange(zoom);
    }
    void layoutPhoto(bool) override {}
    bool handleKeyDown(QKeyEvent*) override { return true; }
    void handleKeyUp(QKeyEvent*) override {}
    void updateBackdropColor() override {}
    void setLanguage(l10n::AppLanguage value) override { language = value; }
    void setComparisonImage(std::optional<QImage> image) override { comparison = std::move(image); }
    void setComparing(bool value) override { comparing = value; }
    void setOverrideImage(std::optional<QImage> image) override
    {
        overrideImage = std::move(image);
        ++overrideImages;
        // Clearing the override image takes the outline with it; a new image leaves the outline
        // alone.
        if (!overrideImage) outline.reset();
    }
    void setSelectedOutline(std::optional<QRectF> rect) override { outline = rect; }
    std::optional<QRectF> selectedOutline() const override { return outline; }

    Callbacks callbacks;
    bool presented = false;
    // No method here changes this; a test sets it to play a stage in flight.
    bool flying = false;
    Context shown;
    std::optional<QRectF> presentedFrom;
    int presentations = 0;
    double zoom = 1;
    QSizeF stageMargin{28, 20};
    double inset = 24;
    std::optional<QImage> comparison;
    bool comparing = false;
    std::optional<QImage> overrideImage;
    int overrideImages = 0; // previews shown, each pass of each
    std::optional<QRectF> outline;
    l10n::AppLanguage language = l10n::AppLanguage::simplifiedChinese;
};

} // namespace borealith::testing
