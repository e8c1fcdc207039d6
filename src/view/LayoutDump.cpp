/*
 * Turns a finished LayoutResult into JSON by walking the box tree depth first, reading the boxes
 * and never laying out again. The recursive walk appends to an array that its caller owns, so a
 * box may add no entry, one entry or several, which is how modifiers that get no node of their own
 * vanish from the output. Opacity travels down as a running product, while attributes are written
 * onto the entries after the recursion returns. Probes are copied beside the tree, keyed by their
 * names.
 */
#include "view/LayoutDump.h"

#include "view/Attributes.h"
#include "view/EnvironmentModifier.h"
#include "view/NodeImpl.h"
#include "view/TextBlock.h"

#include <QFontInfo>

namespace borealith::view {

namespace {

using platform::json::Json;

Json frameJson(const QRectF& r)
{
    return Json::array({r.x(), r.y(), r.width(), r.height()});
}

// `opacity` is the product of the opacities above this box, not including its own. A box without a
// node adds nothing to `out`.
void dumpBox(const LayoutBox& box, double opacity, Json& out)
{
    if (!box.node) return;
    // Pure style modifiers and attributes fold into their child.
    if (dynamic_cast<const EnvironmentModifierImpl*>(box.node)) {
        for (const LayoutBox& child : box.children) dumpBox(child, opacity, out);
        return;
    }
    // An opacity of 0.5 inside another of 0.5 is reported as 0.25.
    opacity *= ownOpacity(box.node);
    if (const AttributeImpl* a = box.node->asAttribute(); a && !box.children.empty()) {
        // Attributes annotate the node they wrap.
        Json inner = Json::array();
        // `inner` can come back empty or with several entries, because a folded modifier passes on
        // all its children; the attributes then go on each entry.
        dumpBox(box.children.front(), opacity, inner);
        for (Json& node : inner) {
            // The wrapped node has already been dumped, so an inner attribute wins: label "a"
            // wrapped by label "b" stays "a". Actions accumulate instead, innermost first.
            if (a->identifier && !node.contains("identifier")) node["identifier"] = a->identifier->toStdString();
            if (a->label && !node.contains("label")) node["label"] = a->label->toStdString();
            if (a->hint && !node.contains("hint")) node["hint"] = a->hint->toStdString();
            if (a->help && !node.contains("help")) node["help"] = a->help->toStdString();
            for (const AccessibilityAction& action : a->actions) node["actions"].push_back(action.name.toStdString());
            out.push_back(std::move(node));
        }
        return;
    }
    Json node;
    node["kind"] = box.node->kind();
    node["frame"] = frameJson(box.frame);
    node["opacity"] = opacity;
    if (box.text) {
        const TextBlock& t = *box.text;
        // Needs at least one run, since the first supplies the main style fields.
        const StyledRun& run = t.runs().front();
        QString source;
        for (const StyledRun& r : t.runs()) source += r.text;
        node["text"] = t.displayText().toStdString();
        node["sourceText"] = source.toStdString();
        node["fontFamily"] = (run.font.family.isEmpty() ? defaultLatinFamily() : run.font.family).toStdString();
        // The size as drawn: 20 points at a scale of 0.5 gives 10.
        node["pointSize"] = run.font.resolvedSize() * t.scale();
        node["weight"] = run.font.weight;
        node["italic"] = run.font.italic;
        node["color"] = colourText(run.colour).toStdString();
        node["scale"] = t.scale();
        node["tightening"] = t.tightening();
        node["lines"] = t.lineCount();
        node["truncated"] = t.truncated();
        if (t.runs().size() > 1) {
            // Concatenated texts keep each run's own style; the fields above describe the first.
            Json runs = Json::array();
            for (const StyledRun& r : t.runs()) {
                Json item;
                item["text"] = r.text.toStdString();
                item["fontFamily"] = (r.font.family.isEmpty() ? defaultLatinFamily() : r.font.family).toStdString();
                item["pointSize"] = r.font.resolvedSize() * t.scale();
                item["weight"] = r.font.weight;
                item["italic"] = r.font.italic;
                item["color"] = colourText(r.colour).toStdString();
                runs.push_back(std::move(item));
            }
            node["runs"] = std::move(runs);
        }
    } else if (box.foreground.isValid() && box.children.empty()) {
        // Reached only without a text, and limited to leaves, so a container never reports a
        // colour.
        node["color"] = colourText(box.foreground).toStdString();
    }
    Json children = Json::array();
    for (const LayoutBox& child : box.children) dumpBox(child, opacity, children);
    if (!children.empty()) node["children"] = std::move(children);
    out.push_back(std::move(node));
}

} // namespace

QString colourText(const QColor& colour)
{
    // Converts first, so that a colour given in another model, such as HSV, yields its RGB
    // channels. Opaque (255, 128, 0) becomes "#ff8000", and with alpha 128 "#ff800080".
    const QColor c = colour.toRgb();
    QString text = QStringLiteral("#%1%2%3")
                       .arg(c.red(), 2, 16, QLatin1Char('0'))
                       .arg(c.green(), 2, 16, QLatin1Char('0'))
                       .arg(c.blue(), 2, 16, QLatin1Char('0'));
    if (c.alpha() != 255) text += QStringLiteral("%1").arg(c.alpha(), 2, 16, QLatin1Char('0'));
    return text;
}

Json layoutDump(const LayoutResult& layout)
{
    Json nodes = Json::array();
    dumpBox(layout.root, 1, nodes);
    Json root;
    root["canvas"] = Json::array({layout.canvasSize.width(), layout.canvasSize.height()});
    root["nodes"] = std::move(nodes);
    Json probes = Json::object();
    for (auto it = layout.probes.cbegin(); it != layout.probes.cend(); ++it)
        probes[it.key().toStdString()] = frameJson(*it);
    root["probes"] = std::move(probes);
    return root;
}

} // namespace borealith::view
