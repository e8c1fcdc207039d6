/*
 * Finds what lies under a root point in a laid-out tree. One recursive search goes down to the
 * front-most hit and records the chain of boxes on its way back up, each with its mapping from the
 * root. Both public functions read that chain from the leaf outwards, one offering boxes to a
 * visitor, the other looking for accepted handlers.
 */
#include "view/HitTest.h"

#include "view/Attributes.h"
#include "view/NodeImpl.h"

#include <cstring>

namespace borealith::view {

namespace {

struct Step {
    const LayoutBox* box;
    QTransform rootToLayout; // root point → this box's layout coordinates
};

// Appends the path from the hit leaf up to `box` (leaf first); false when nothing is hit.
bool hit(const LayoutBox& box, QPointF rootPoint, const QTransform& toLayout, std::vector<Step>& path)
{
    if (!box.node) return false;
    const AttributeImpl* attrs = box.node->asAttribute();
    if (attrs && attrs->hitTesting && !*attrs->hitTesting) return false;
    QTransform t = toLayout;
    // In Qt the left factor applies first: the point passes through the ancestors' mapping, then
    // this box's drawing is undone. Children inherit the result.
    if (auto drawing = drawingTransform(box)) t = t * drawing->inverted();
    const QPointF p = t.map(rootPoint);
    // Tested before the children, so that parts of them outside the clip cannot be hit.
    if (std::strcmp(box.node->kind(), "clip") == 0 && !box.frame.contains(p)) return false;

    // Front-most first: the reverse of painting order (a background paints its layer first).
    const bool background = std::strcmp(box.node->kind(), "background") == 0;
    const int n = int(box.children.size());
    for (int k = 0; k < n; ++k) {
        // Three children are tried as 2, 1, 0, but as 0, 1, 2 in a background.
        const int i = background ? k : n - 1 - k;
        if (hit(box.children[size_t(i)], rootPoint, t, path)) {
            path.push_back({&box, t});
            return true;
        }
    }
    // The box itself is asked only after its children have missed.
    if (box.node->hitsContent(box, p) || (attrs && attrs->contentShape && box.frame.contains(p))) {
        path.push_back({&box, t});
        return true;
    }
    return false;
}

} // namespace

bool hitTestPath(const LayoutResult& layout, QPointF point, const std::function<bool(const LayoutBox&)>& visit)
{
    std::vector<Step> path;
    if (!hit(layout.root, point, QTransform(), path)) return false;
    for (const Step& step : path)
        if (visit(*step.box)) return true;
    return false;
}

std::optional<PointerHit> hitTest(const LayoutResult& layout, QPointF point,
                                  const std::function<bool(const PointerHandlers&)>& wants)
{
    std::vector<Step> path;
    if (!hit(layout.root, point, QTransform(), path)) return std::nullopt;
    for (const Step& step : path) {
        const AttributeImpl* attrs = step.box->node->asAttribute();
        // Boxes whose handlers are not wanted are passed over, which lets an ancestor receive the
        // event.
        if (!attrs || !attrs->handlers || !wants(*attrs->handlers)) continue;
        PointerHit result;
        result.box = step.box;
        result.handlers = *attrs->handlers;
        // Moves the origin to the frame's corner: with no drawing transforms, root point (35, 60)
        // in a frame at (30, 40) becomes (5, 20).
        result.rootToLocal = step.rootToLayout * QTransform::fromTranslate(-step.box->frame.x(), -step.box->frame.y());
        result.location = result.rootToLocal.map(point);
        return result;
    }
    return std::nullopt;
}

} // namespace borealith::view
