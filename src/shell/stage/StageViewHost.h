/*
 * Passes the StageHost calls on to one framing stage view, so the content pane can work against
 * the interface while the view does the work. The host holds no stage state of its own: queries
 * read the view each time, and changes made directly on the view show through here too.
 */
#pragma once

// The content pane's stage: the framing stage view answering StageHost. The view is created
// hidden and belongs to whichever widget parents it (the content pane, or the framing workspace
// while it lays the stage out).

#include "framing/views/StageView.h"
#include "shell/stage/StageHost.h"

namespace borealith::shell {

class StageViewHost final : public StageHost {
public:
    // The view is made without a parent; once a widget adopts it, Qt deletes it along with that
    // widget.
    StageViewHost() : m_view(new framing::StageView) {}

    // The same object as widget(), with its own type for callers that need more than StageHost
    // offers.
    framing::StageView* view() const { return m_view; }

    QWidget* widget() override { return m_view; }
    void setCallbacks(Callbacks callbacks) override { m_view->setCallbacks(std::move(callbacks)); }
    bool isPresented() const override { return m_view->isPresented(); }
    bool isFlying() const override { return m_view->isTransitioning(); }
    Context context() const override { return m_view->context(); }
    double zoomScale() const override { return m_view->zoomScale(); }
    void setMargin(QSizeF margin) override { m_view->setMargin(margin); }
    QSizeF margin() const override { return m_view->margin(); }
    void setBottomInset(double inset) override { m_view->setBottomInset(inset); }
    double bottomInset() const override { return m_view->bottomInset(); }
    QRectF fitRect() const override { return m_view->fitRect(); }
    void present(Context context, std::optional<QRectF> from, std::optional<QImage> image) override
    {
        m_view->present(std::move(context), from, std::move(image));
    }
    void dismiss(std::function<void()> completion) override { m_view->dismiss(std::move(completion)); }
    void stepPhoto(int count) override { m_view->stepPhoto(count); }
    void setZoom(double zoom, std::optional<QPointF> anchor, bool animated) override
    {
        // The zoom goes on as given; no clamping to the range StageHost promises happens here.
        m_view->setZoom(zoom, anchor, animated);
    }
    void layoutPhoto(bool animated) override { m_view->layoutPhoto(animated); }
    bool handleKeyDown(QKeyEvent* event) override { return m_view->handleKeyDown(event); }
    void handleKeyUp(QKeyEvent* event) override { m_view->handleKeyUp(event); }
    void updateBackdropColor() override { m_view->updateBackdropColor(); }
    void setLanguage(l10n::AppLanguage language) override { m_view->setLanguage(language); }
    void setComparisonImage(std::optional<QImage> image) override { m_view->setComparisonImage(std::move(image)); }
    void setComparing(bool comparing) override { m_view->setComparing(comparing); }
    void setOverrideImage(std::optional<QImage> image) override { m_view->setOverrideImage(std::move(image)); }
    void setSelectedOutline(std::optional<QRectF> rect) override { m_view->setSelectedOutline(rect); }
    // Read back from the view's outlines, not from a copy of the last rectangle set through this
    // host.
    std::optional<QRectF> selectedOutline() const override { return m_view->outlines().selected; }

private:
    // Not deleted by the host. It is used without a null check, so the view must be alive for
    // every call made here.
    framing::StageView* m_view;
};

} // namespace borealith::shell
