#pragma once

// Internal: the modifier that carries identity, input and geometry attributes. It never changes
// layout; the hit tester, the dump and probes read it.

#include "view/NodeImpl.h"

namespace borealith::view {

class AttributeImpl final : public ModifierImpl {
public:
    using ModifierImpl::ModifierImpl;
    const char* kind() const override { return "attribute"; }
    const AttributeImpl* asAttribute() const override { return this; }
    void place(LayoutBox& box, LayoutContext& ctx) const override;

    std::optional<QString> label;
    std::optional<QString> identifier;
    std::optional<QString> hint;
    std::optional<QString> help;
    std::vector<AccessibilityAction> actions;
    std::optional<bool> hitTesting;
    std::optional<PointerHandlers> handlers;
    bool contentShape = false;
    std::optional<QString> spaceName;
    std::optional<QString> probeKey;
    QString probeSpace;
};

} // namespace borealith::view
