/*
 * Carries text style down the tree and turns runs of text into fitted blocks. Environment
 * modifiers change `ctx.env` before their child is laid out; a text then resolves its runs against
 * that environment, fits them, and keeps the block in `ctx.textFits` for `place` to find. Joining
 * two texts happens before layout: the style modifiers around each operand are folded into its
 * runs.
 */
#include "view/Text.h"

#include "view/EnvironmentModifier.h"
#include "view/Painter.h"
#include "view/TextBlock.h"

#include <QPainter>

namespace borealith::view {

// Unset fields keep the value from further out, so when modifiers nest, the innermost one that
// sets a field wins.
void EnvironmentChange::applyTo(Environment& env) const
{
    if (font) env.font = *font;
    if (foreground) env.foreground = *foreground;
    if (lineLimit) env.lineLimit = *lineLimit;
    if (minimumScaleFactor) env.minimumScaleFactor = *minimumScaleFactor;
    if (allowsTightening) env.allowsTightening = *allowsTightening;
    if (truncationMode) env.truncationMode = *truncationMode;
    if (multilineTextAlignment) env.multilineTextAlignment = *multilineTextAlignment;
    if (tracking) env.tracking = *tracking;
    if (monospacedDigit) env.monospacedDigit = *monospacedDigit;
    if (lineSpacing) env.lineSpacing = *lineSpacing;
}

void EnvironmentModifierImpl::place(LayoutBox& box, LayoutContext& ctx) const
{
    // `place` and `computeSize` must apply the same change, or the text would be placed in another
    // style than it was measured in.
    EnvironmentScope scope(ctx, this);
    change_.applyTo(ctx.env);
    ModifierImpl::place(box, ctx);
}

QSizeF EnvironmentModifierImpl::computeSize(const ProposedSize& p, LayoutContext& ctx) const
{
    EnvironmentScope scope(ctx, this);
    change_.applyTo(ctx.env);
    return ModifierImpl::computeSize(p, ctx);
}

namespace {

// A run as written, with the style set directly on it (absent: inherited from the environment).
struct TextRun {
    QString text;
    EnvironmentChange style;
};

class TextImpl final : public NodeImpl {
public:
    explicit TextImpl(std::vector<TextRun> runs) : runs_(std::move(runs)) {}
    const char* kind() const override { return "text"; }
    const std::vector<TextRun>& runs() const { return runs_; }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        // The frame is the size chosen for the parent's proposal; fitting again to that size (plus
        // a hair for rounding) reproduces the same lines, scale and truncation.
        constexpr double hair = 1e-6;
        // Matches the key written by `computeSize` when the frame has exactly the measured size;
        // any other frame size leads to a new fit.
        const LayoutContext::MemoKey key{this, ctx.envKey, 0, box.frame.width(), box.frame.height()};
        if (auto it = ctx.textFits.find(key); it != ctx.textFits.end())
            box.text = it->second;
        else
            box.text = TextBlock::fit(resolve(ctx.env), fitting(ctx.env),
                                      ProposedSize{box.frame.width() + hair, box.frame.height() + hair});
        box.foreground = ctx.env.foreground;
    }

    void paint(const LayoutBox& box, Painter& painter) const override
    {
        if (!box.text) return;
        // Glyphs may reach beyond their line box, so the drawn area is widened on every side: by
        // 12 for a frame 20 high.
        const double slack = box.frame.height() * 0.5 + 2;
        painter.drawLeaf(box, box.frame.adjusted(-slack, -slack, slack, slack),
                         [&](QPainter& p) { box.text->draw(p, box.frame.topLeft()); });
    }

    // The whole frame counts as a hit, including gaps between glyphs.
    bool hitsContent(const LayoutBox& box, QPointF point) const override { return box.frame.contains(point); }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext& ctx) const override
    {
        auto block = TextBlock::fit(resolve(ctx.env), fitting(ctx.env), p);
        const QSizeF size = block->size();
        // Filed under the resulting size, not the proposal, because the frame is all that `place`
        // knows.
        ctx.textFits[LayoutContext::MemoKey{this, ctx.envKey, 0, size.width(), size.height()}] = block;
        return size;
    }

private:
    std::vector<StyledRun> resolve(const Environment& env) const
    {
        std::vector<StyledRun> out;
        out.reserve(runs_.size());
        for (const TextRun& run : runs_) {
            // A fresh copy for each run keeps one run's style from leaking into the next.
            Environment e = env;
            run.style.applyTo(e);
            out.push_back(StyledRun{run.text, e.font, e.foreground, e.tracking, e.monospacedDigit});
        }
        return out;
    }

    // These settings apply to the text as a whole, so they come from the environment and never
    // from a single run.
    static TextFitting fitting(const Environment& env)
    {
        return TextFitting{env.lineLimit,      env.minimumScaleFactor,     env.allowsTightening,
                           env.truncationMode, env.multilineTextAlignment, env.lineSpacing};
    }

    std::vector<TextRun> runs_;
};

// The runs of a text wrapped in style modifiers, the outer style filling what the inner leaves.
bool collectRuns(const NodeImpl* node, const EnvironmentChange& outer, std::vector<TextRun>& out)
{
    // An absent operand adds no runs, so joining it to a text leaves just that text.
    if (!node) return false;
    if (const auto* text = dynamic_cast<const TextImpl*>(node)) {
        for (TextRun run : text->runs()) {
            EnvironmentChange& s = run.style;
            // Style set directly on the run wins over that of the surrounding modifiers.
            if (!s.font) s.font = outer.font;
            if (!s.foreground) s.foreground = outer.foreground;
            if (!s.tracking) s.tracking = outer.tracking;
            if (!s.monospacedDigit) s.monospacedDigit = outer.monospacedDigit;
            out.push_back(std::move(run));
        }
        return true;
    }
    if (const auto* env = dynamic_cast<const EnvironmentModifierImpl*>(node)) {
        // The walk goes from the outside in, so nearer modifiers overwrite: a text coloured red
        // and then blue stays red, as it does in normal layout.
        EnvironmentChange merged = outer;
        const EnvironmentChange& c = env->change();
        if (c.font) merged.font = c.font;
        if (c.foreground) merged.foreground = c.foreground;
        if (c.tracking) merged.tracking = c.tracking;
        if (c.monospacedDigit) merged.monospacedDigit = c.monospacedDigit;
        return collectRuns(&env->child(), merged, out);
    }
    // Must follow the environment check: an environment modifier is a `ModifierImpl` too and would
    // lose its style here.
    if (const auto* modifier = dynamic_cast<const ModifierImpl*>(node))
        return collectRuns(&modifier->child(), outer, out);
    return false;
}

} // namespace

Node Text(const QString& text)
{
    return Node(std::make_shared<TextImpl>(std::vector<TextRun>{TextRun{text, {}}}));
}

Node operator+(const Node& a, const Node& b)
{
    // Fields that no modifier set stay unset and are resolved at layout. In a chain a + b + c the
    // first sum is itself a text, so its runs are taken over with their styles. If neither operand
    // holds text the list is empty, which `TextBlock` fits as one empty run.
    std::vector<TextRun> runs;
    collectRuns(a.impl().get(), {}, runs);
    collectRuns(b.impl().get(), {}, runs);
    return Node(std::make_shared<TextImpl>(std::move(runs)));
}

} // namespace borealith::view
