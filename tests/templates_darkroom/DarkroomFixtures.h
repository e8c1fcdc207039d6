#pragma once

// Small helpers of the darkroom family's tests: a capture moment in local time and the frame of a
// named node in a layout dump.

#include "support/TemplateFixtures.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace borealith::testing {

inline platform::Date localMoment(int year, int month, int day, int hour, int minute)
{
    return platform::Date::fromQDateTime(
        QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::systemTimeZone()));
}

// The frame of the first node carrying `identifier`, depth first.
inline std::optional<QRectF> identifiedFrame(const platform::json::Json& node, const std::string& identifier)
{
    if (node.is_array()) {
        for (const auto& item : node)
            if (auto found = identifiedFrame(item, identifier)) return found;
        return std::nullopt;
    }
    if (!node.is_object()) return std::nullopt;
    if (node.value("identifier", std::string()) == identifier) return frameOf(node);
    for (const char* key : {"nodes", "children"})
        if (node.contains(key))
            if (auto found = identifiedFrame(node.at(key), identifier)) return found;
    return std::nullopt;
}

inline void expectRect(const std::optional<QRectF>& actual, const QRectF& expected, double tolerance = 0.01)
{
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(actual->x(), expected.x(), tolerance);
    EXPECT_NEAR(actual->y(), expected.y(), tolerance);
    EXPECT_NEAR(actual->width(), expected.width(), tolerance);
    EXPECT_NEAR(actual->height(), expected.height(), tolerance);
}

} // namespace borealith::testing
