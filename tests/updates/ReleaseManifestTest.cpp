/*
 * Checks how a release manifest is read from JSON bytes. One complete document serves as the base:
 * it must decode field by field and survive being encoded and decoded again, while altered copies
 * of it must be refused with ManifestDecodingError. The last test reads the manifest bundled with
 * the app, so a bad edit to that resource fails here.
 */
#include "updates/ReleaseManifest.h"

#include "platform/files/FileIO.h"
#include "platform/files/ResourceLocator.h"

#include <gtest/gtest.h>

using namespace borealith::updates;

namespace {

// The cases below cut and replace pieces of this text by exact match, so its spacing and
// punctuation matter as much as its values.
const char* kComplete = R"({
  "product": "borealith-app", "channel": "stable", "latestVersion": "1.4.2", "build": 42,
  "minimumIOS": "17.0", "minimumMacOS": "15.0", "releaseNotes": ["Faster export", "New film edges"],
  "extra": {"ignored": true}
})";

// kComplete with one key's text replaced (or removed when `to` is empty).
QByteArray edited(const char* from, const char* to)
{
    // A `from` that does not occur leaves the copy complete. It then decodes, and the EXPECT_THROW
    // using it fails instead of passing unnoticed.
    QByteArray bytes(kComplete);
    bytes.replace(from, to);
    return bytes;
}

} // namespace

TEST(ReleaseManifest, DecodesEveryFieldAndIgnoresOtherKeys)
{
    const ReleaseManifest manifest = decodeReleaseManifest(kComplete);
    EXPECT_EQ(manifest.product, "borealith-app");
    EXPECT_EQ(manifest.channel, "stable");
    EXPECT_EQ(manifest.latestVersion, "1.4.2");
    EXPECT_EQ(manifest.build, 42);
    EXPECT_EQ(manifest.minimumIOS, "17.0");
    EXPECT_EQ(manifest.minimumMacOS, "15.0");
    EXPECT_EQ(manifest.releaseNotes, QStringList({"Faster export", "New film edges"}));
    // The round trip compares manifests, not bytes, since the "extra" key is not carried along.
    EXPECT_EQ(decodeReleaseManifest(encodeReleaseManifest(manifest)), manifest);
}

TEST(ReleaseManifest, RefusesMissingKeysWrongTypesAndMalformedFiles)
{
    // Each entry breaks one thing. 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit
    // integer, and the first 60 bytes end inside the "latestVersion" key.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"missing build", edited(R"("build": 42,)", "")},
        {"missing notes", edited(R"(, "releaseNotes": ["Faster export", "New film edges"])", "")},
        {"missing product", edited(R"("product": "borealith-app",)", "")},
        {"build as text", edited(R"("build": 42)", R"("build": "42")")},
        {"build with a fraction", edited(R"("build": 42)", R"("build": 42.5)")},
        {"build beyond 64 bits", edited(R"("build": 42)", R"("build": 18446744073709551615)")},
        {"version as a number", edited(R"("latestVersion": "1.4.2")", R"("latestVersion": 1.4)")},
        {"notes as text", edited(R"(["Faster export", "New film edges"])", R"("Faster export")")},
        {"a note that is not text", edited(R"("New film edges")", "7")},
        {"null channel", edited(R"("channel": "stable")", R"("channel": null)")},
        {"an array", "[]"},
        {"truncated", QByteArray(kComplete).left(60)},
        {"empty", ""},
        {"not JSON", "borealith-app 1.4.2"},
    };
    for (const auto& [name, bytes] : cases) EXPECT_THROW(decodeReleaseManifest(bytes), ManifestDecodingError) << name;
}

TEST(ReleaseManifest, TheShippedManifestDecodesForThisProduct)
{
    const auto bytes = borealith::platform::files::readFile(
        borealith::platform::ResourceLocator::path(QStringLiteral("UpdateManifest.json")));
    // Stops here when the resource cannot be read, because the next line dereferences the
    // optional.
    ASSERT_TRUE(bytes.has_value());
    const ReleaseManifest manifest = decodeReleaseManifest(*bytes);
    EXPECT_EQ(manifest.product, kManifestProduct);
    EXPECT_TRUE(manifest.channel == "stable" || manifest.channel == "beta");
}
