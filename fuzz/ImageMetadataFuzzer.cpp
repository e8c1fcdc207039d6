// libFuzzer harness for the metadata wrapper: any bytes must come back as properties (usually
// empty) without a crash, a hang or an exception, and the library's reading of those
// properties must hold up too. Built by fuzz/build.sh, not by the project build.

#include "library/PhotoMetadataReader.h"
#include "platform/imageio/ImageMetadataReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto properties = borealith::platform::ImageMetadataReader::readProperties(QByteArray(bytes));
    borealith::photo::PhotoMetadata base;
    (void)borealith::library::PhotoMetadataReader::metadataFromProperties(properties);
    (void)borealith::library::PhotoMetadataReader::mergedMetadata(properties, base, std::nullopt);
    return 0;
}
