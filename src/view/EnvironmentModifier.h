#pragma once

// Internal: a modifier that changes environment values for everything inside it.

#include "view/NodeImpl.h"

namespace borealith::view {

// Every field has an initializer, so a designated initializer names only the fields it changes.
struct EnvironmentChange {
    std::optional<Font> font{};
    std::optional<QColor> foreground{};
    std::optional<std::optional<int>> lineLimit{};
    std::optional<double> minimumScaleFactor{};
    std::optional<bool> allowsTightening{};
    std::optional<TruncationMode> truncationMode{};
    std::optional<TextAlignment> multilineTextAlignment{};
    std::optional<double> tracking{};
    std::optional<bool> monospacedDigit{};
    std::optional<double> lineSpacing{};

    void applyTo(Environment& env) const;
};

class EnvironmentModifierImpl final : public ModifierImpl {
public:
    EnvironmentModifierImpl(std::shared_ptr<const NodeImpl> child, EnvironmentChange change)
        : ModifierImpl(std::move(child)),
          change_(std::move(change))
    {}
    const char* kind() const override { return "environment"; }
    const EnvironmentChange& change() const { return change_; }

    void place(LayoutBox& box, LayoutContext& ctx) const override;

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext& ctx) const override;

private:
    EnvironmentChange change_;
};

} // namespace borealith::view
