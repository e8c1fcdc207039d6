#pragma once

// The canvas ratio a user chooses: the photo's own, a fixed ratio, or a custom one. Print
// ratios turn to the photo's orientation.

#include "framemodel/RawValue.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace borealith::framemodel {

enum class AspectRatioOption {
    original,
    portrait45,
    portrait34,
    square,
    landscape54,
    landscape43,
    landscape32,
    wide169,
    cinema235,
    story916,
    print23,
    print57,
    print810,
    printA,
    custom,
};

struct AspectRatioOptionRow {
    AspectRatioOption option;
    std::string_view rawValue;
    std::string_view title; // a localisation key
    double fixedRatio; // width / height; 0 where the table has none (original, custom)
    bool matchesPhotoOrientation;
};

inline constexpr std::array<AspectRatioOptionRow, 15> kAspectRatioOptionTable{{
    {AspectRatioOption::original, "original", "原始", 0, false},
    {AspectRatioOption::portrait45, "portrait45", "4:5", 0.8, false},
    {AspectRatioOption::portrait34, "portrait34", "3:4", 0.75, false},
    {AspectRatioOption::square, "square", "1:1", 1, false},
    {AspectRatioOption::landscape54, "landscape54", "5:4", 1.25, false},
    {AspectRatioOption::landscape43, "landscape43", "4:3", 4.0 / 3.0, false},
    {AspectRatioOption::landscape32, "landscape32", "3:2", 1.5, false},
    {AspectRatioOption::wide169, "wide169", "16:9", 16.0 / 9.0, false},
    {AspectRatioOption::cinema235, "cinema235", "2.35:1 电影", 2.35, false},
    {AspectRatioOption::story916, "story916", "9:16 故事", 0.5625, false},
    {AspectRatioOption::print23, "print23", "2:3 打印", 2.0 / 3.0, true},
    {AspectRatioOption::print57, "print57", "5:7 打印", 5.0 / 7.0, true},
    {AspectRatioOption::print810, "print810", "8:10 打印", 0.8, true},
    {AspectRatioOption::printA, "printA", "A 系列（1:√2）", 0.7071067811865475, true},
    {AspectRatioOption::custom, "custom", "自定义…", 0, false},
}};

QString title(AspectRatioOption option);
bool matchesPhotoOrientation(AspectRatioOption option);

// The option's fixed ratio: none for `original`; for `custom` each term raised to at least 0.01.
std::optional<double> fixedAspectRatio(AspectRatioOption option, double customWidth, double customHeight);

// For ratios that follow the photo's orientation: the reciprocal when the photo is landscape or
// square and the ratio at most 1, or the photo portrait and the ratio above 1.
double orientedFixedRatio(AspectRatioOption option, double fixedRatio, double photoAspectRatio);

} // namespace borealith::framemodel

template <>
struct borealith::platform::json::EnumTraits<borealith::framemodel::AspectRatioOption> {
    static constexpr auto values = borealith::framemodel::rawValuePairs(
        borealith::framemodel::kAspectRatioOptionTable, &borealith::framemodel::AspectRatioOptionRow::option);
};

namespace borealith::framemodel {
BOREALITH_JSON_ENUM(AspectRatioOption)
} // namespace borealith::framemodel
