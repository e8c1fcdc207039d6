// The shooting-parameters line that "拷贝拍摄参数" copies.

#include "browser/model/ShootingParameters.h"

#include <gtest/gtest.h>

namespace {

using borealith::browser::shootingParametersText;
using borealith::photo::PhotoMetadata;

// Fills in just the fields the parameters line is made from, so that each case can leave out any
// of them and check the text that remains.
PhotoMetadata metadata(QString camera, QString code, std::optional<double> focal, std::optional<double> aperture,
                       std::optional<QString> shutter, std::optional<qint64> iso)
{
    PhotoMetadata m;
    m.camera = std::move(camera);
    m.cameraCode = std::move(code);
    m.focalLength = focal;
    m.aperture = aperture;
    m.shutter = std::move(shutter);
    m.iso = iso;
    return m;
}

TEST(ShootingParameters, Lines)
{
    struct Case {
        PhotoMetadata metadata;
        QString expected;
    };
    // A maker named twice is written once, while "FUJIFILM X-T5" keeps its maker. The focal length
    // is rounded, 23.4 to 23, and a shutter time of " 2s " is trimmed and gets no second "s". A
    // focal length or aperture of 0 is dropped like a missing one, but ISO 0 is shown. The text
    // for unread camera data counts as no camera, and without a camera the dot goes too.
    const std::vector<Case> cases = {
        {metadata("SONY ILCE-7M4", "ILCE-7M4", 35, 2.8, "1/250", 200), "SONY ILCE-7M4 · 35mm f/2.8 1/250s ISO200"},
        {metadata("Canon Canon EOS R5", "Canon EOS R5", std::nullopt, std::nullopt, std::nullopt, std::nullopt),
         "Canon EOS R5"},
        {metadata("FUJIFILM X-T5", "X-T5", 23.4, 5.6, " 2s ", 0), "FUJIFILM X-T5 · 23mm f/5.6 2s ISO0"},
        {metadata("", "", std::nullopt, 11, "1/500", std::nullopt), "f/11 1/500s"},
        {metadata("", "", 0, 0, "  ", std::nullopt), ""},
        {metadata("相机信息未读取", "", std::nullopt, std::nullopt, std::nullopt, 100), "ISO100"},
    };
    for (const Case& c : cases) EXPECT_EQ(shootingParametersText(c.metadata), c.expected);
}

} // namespace
