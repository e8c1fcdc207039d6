/*
 * Walks a layout dump depth first and flattens the nodes that carry a source text into plain
 * records. The width of the enclosing frame travels down as an argument, so one branch never
 * changes what a sibling sees. Both queries share this walk, and a search flattens the whole dump
 * before it compares.
 */
#include "LayoutQueries.h"

namespace borealith::testing {

namespace {
void collect(const platform::json::Json& node, std::vector<DumpedText>& out, double parentWidth = 0)
{
    if (node.is_array()) {
        for (const auto& item : node) collect(item, out, parentWidth);
        return;
    }
    if (!node.is_object()) return;
    if (node.contains("sourceText")) {
        // A frame is x, y, width, height: [10, 20, 100, 40] gives the centre (60, 40).
        const auto& frame = node.at("frame");
        DumpedText text;
        text.text = QString::fromStdString(node.at("sourceText").get<std::string>());
        const double x = frame[0].get<double>(), y = frame[1].get<double>();
        text.width = frame[2].get<double>();
        text.height = frame[3].get<double>();
        text.centre = QPointF(x + text.width / 2, y + text.height / 2);
        text.pointSize = node.value("pointSize", 0.0);
        text.opacity = node.value("opacity", 1.0);
        text.containerWidth = parentWidth;
        text.colour = QString::fromStdString(node.value("color", std::string()));
        out.push_back(text);
    }
    // The width of the nearest enclosing frame modifier: the box a text is aligned in.
    const bool isFrame = node.value("kind", std::string()) == "frame";
    // Applies below this node, not to it: a text inside a 300 wide frame within a 500 wide one
    // gets 300. At the top, with no frame around it, the width is 0.
    const double width = isFrame ? node.at("frame")[2].get<double>() : parentWidth;
    if (node.contains("nodes"))
        for (const auto& child : node.at("nodes")) collect(child, out, width);
    if (node.contains("children"))
        for (const auto& child : node.at("children")) collect(child, out, width);
}
} // namespace

std::vector<DumpedText> dumpedTexts(const platform::json::Json& dump)
{
    std::vector<DumpedText> texts;
    collect(dump, texts);
    return texts;
}

std::optional<DumpedText> findText(const platform::json::Json& dump, const QString& sourceText)
{
    for (const auto& text : dumpedTexts(dump))
        if (text.text == sourceText) return text;
    return std::nullopt;
}

} // namespace borealith::testing
