#pragma once

// The generated image files behind the UI-test fixture library: one PNG per fixture photo,
// 960 pixels on its long side, kept in the temporary folder across launches.

#include <QSize>
#include <QString>

#include <array>
#include <optional>

namespace borealith::library {

// Pixel sizes of the 19 fixture photos, by position.
const std::array<QSize, 19>& uiTestFixtureSizes();

// "<temporary>/BorealithUITestImages-v2".
QString uiTestFixtureImageFolder();

// Makes (or reuses) "fixture-%02d.png" for position `n` in `folder`; none when it cannot.
std::optional<QString> makeUITestImageFile(int n, const QString& folder, const std::array<QSize, 19>& sizes);

// Creates the folder and every image; the path of each by position, none where one failed.
std::array<std::optional<QString>, 19> makeUITestImageFiles(const std::array<QSize, 19>& sizes);

} // namespace borealith::library
