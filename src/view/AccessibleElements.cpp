#include "view/AccessibleElements.h"

#include "view/Attributes.h"
#include "view/HitTest.h"

namespace borealith::view {

namespace {

// Merges a chain of attribute modifiers: the outermost value of each field wins, as a modifier
// applied later overrides one applied earlier.
const LayoutBox* mergeChain(const LayoutBox& box, AccessibleElement& element)
{
    const LayoutBox* current = &box;
    while (const AttributeImpl* a = current->node ? current->node->asAttribute() : nullptr) {
        if (a->label && element.label.isEmpty()) element.label = *a->label;
        if (a->hint && element.hint.isEmpty()) element.hint = *a->hint;
        if (a->help && element.help.isEmpty()) element.help = *a->help;
        for (const AccessibilityAction& action : a->actions) element.actions.push_back(action);
        if (current->children.empty()) break;
        current = &current->children.front();
    }
    return current;
}

void collect(const LayoutBox& box, std::vector<AccessibleElement>& out)
{
    if (!box.node) return;
    const LayoutBox* next = &box;
    if (box.node->asAttribute()) {
        AccessibleElement element;
        next = mergeChain(box, element);
        element.frame = box.frame;
        if (!element.label.isEmpty() || !element.hint.isEmpty() || !element.help.isEmpty() || !element.actions.empty())
            out.push_back(std::move(element));
        if (next->node && next->node->asAttribute()) return; // a chain that ends without content
    }
    for (const LayoutBox& child : next->children) collect(child, out);
}

} // namespace

std::vector<AccessibleElement> accessibleElements(const LayoutResult& layout)
{
    std::vector<AccessibleElement> elements;
    collect(layout.root, elements);
    return elements;
}

std::optional<QString> helpTextAt(const LayoutResult& layout, QPointF point)
{
    std::optional<QString> text;
    // Reuse the pointer hit test: any node on the hit path may carry help, handlers or not.
    hitTestPath(layout, point, [&](const LayoutBox& box) {
        const AttributeImpl* a = box.node->asAttribute();
        if (!a || !a->help) return false;
        text = *a->help;
        return true;
    });
    return text;
}

} // namespace borealith::view
