/*
 * Splits a container's raw bytes at its top-level commas in one pass, tracking only bracket depth
 * and string state, so text that no longer parses as a whole can still be split.
 */
#include "platform/json/JsonSalvage.h"

namespace borealith::platform::json {

std::vector<QByteArray> containerElements(const QByteArray& bytes, qsizetype open)
{
    std::vector<QByteArray> elements;
    if (open < 0 || open >= bytes.size() || (bytes[open] != '{' && bytes[open] != '[')) return elements;
    int depth = 1;
    bool inString = false;
    bool escaped = false;
    qsizetype elementStart = open + 1;
    for (qsizetype i = open + 1; i < bytes.size() && depth > 0; ++i) {
        const char c = bytes[i];
        if (inString) {
            // An escaped character is passed over unread, so an escaped quote does not end the
            // string and expose the commas and brackets after it.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            // Both bracket kinds share one count. An empty container yields one empty element.
            if (--depth == 0) elements.push_back(bytes.mid(elementStart, i - elementStart));
        } else if (c == ',' && depth == 1) {
            elements.push_back(bytes.mid(elementStart, i - elementStart));
            elementStart = i + 1;
        }
    }
    if (depth > 0) elements.push_back(bytes.mid(elementStart)); // cut short
    return elements;
}

} // namespace borealith::platform::json
