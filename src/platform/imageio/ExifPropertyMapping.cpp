/*
 * Copies a fixed set of Exif, IPTC and XMP entries from Exiv2's containers into ImageProperties.
 * For each entry fill() finds the value and passes it to the converter its field needs: scalar(),
 * numbers() or coordinate(), which fetch numeric components through numberAt(). A value that is
 * absent or of an unsuitable kind becomes an empty PropertyValue instead of an error, so one odd
 * entry does not cost the others.
 */
#include "platform/imageio/ExifPropertyMapping_p.h"

#include "platform/imageio/ExifPropertyMappingShapes_p.h"


namespace borealith::platform::exifmapping {

namespace {

// Both parts become doubles before any division, so 1/125 does not shrink to 0 and an unsigned
// 4294967295 stays exact.
template <class Pair>
PropertyValue pairRatio(const Pair& pair)
{
    return ratio(double(pair.first), double(pair.second));
}

// Component `i` of a numeric value as a double, read at the value's own width so that large
// unsigned rationals are not wrapped through a signed type.
PropertyValue numberAt(const Exiv2::Value& value, long i)
{
    // Checked before the switch, so the at() calls below do not throw for an index past the end.
    if (i < 0 || i >= value.count()) return {};
    switch (value.typeId()) {
    case Exiv2::unsignedRational:
        // The type id selects the case and the cast confirms the class; if they disagree the
        // component is missing.
        if (auto* typed = dynamic_cast<const Exiv2::URationalValue*>(&value))
            return pairRatio(typed->value_.at(size_t(i)));
        return {};
    case Exiv2::signedRational:
        if (auto* typed = dynamic_cast<const Exiv2::RationalValue*>(&value))
            return pairRatio(typed->value_.at(size_t(i)));
        return {};
    case Exiv2::unsignedByte:
    case Exiv2::unsignedShort:
    case Exiv2::unsignedLong:
    case Exiv2::signedByte:
    case Exiv2::signedShort:
    case Exiv2::signedLong: return finite(double(value.toLong(i)));
    case Exiv2::tiffFloat: return finite(double(value.toFloat(i)));
    case Exiv2::tiffDouble:
        if (auto* typed = dynamic_cast<const Exiv2::DoubleValue*>(&value)) return finite(typed->value_.at(size_t(i)));
        return {};
    default: return {};
    }
}

bool isText(const Exiv2::Value& value)
{
    switch (value.typeId()) {
    case Exiv2::asciiString:
    case Exiv2::string:
    case Exiv2::xmpText: return true;
    default: return false;
    }
}

// A text as a text, a number as a number; lists and other kinds are missing.
PropertyValue scalar(const Exiv2::Value& value)
{
    // Texts are taken first because numberAt() has no case for them and would report them as
    // missing.
    if (isText(value)) return QString::fromStdString(value.toString());
    if (value.count() < 1) return {};
    return numberAt(value, 0);
}

PropertyValue numbers(const Exiv2::Value& value)
{
    if (isText(value)) return QString::fromStdString(value.toString());
    return numberList(value.count(), [&](long i) { return numberAt(value, i); });
}

// GPS positions are normally three rationals: degrees, minutes and seconds. The hemisphere is not
// applied here; fill() stores its letter separately in latitudeRef and longitudeRef.
PropertyValue coordinate(const Exiv2::Value& value)
{
    if (isText(value)) return {};
    return degrees(value.count(), [&](long i) { return numberAt(value, i); });
}

// The result points into `data` and is valid only while that container lives unchanged. Key cannot
// be deduced from the arguments, so callers name both types.
template <class Data, class Key>
const Exiv2::Value* find(const Data& data, const char* key)
{
    auto it = data.findKey(Key(key));
    if (it == data.end()) return nullptr;
    return &it->value();
}

// Exiv2's findKey builds and compares a key text for every datum; the tag number and its IFD
// name the same entry without an allocation per comparison (this runs for every indexed photo).
const Exiv2::Value* exifValue(const Exiv2::ExifData& exif, const Exiv2::ExifKey& key)
{
    const uint16_t tag = key.tag();
    const int ifd = key.ifdId();
    // The tag alone is not enough: 0x0002 is the latitude in the GPS directory but a version in
    // the interoperability one. With duplicates the first entry wins.
    for (const auto& datum : exif)
        if (datum.tag() == tag && datum.ifdId() == ifd) return &datum.value();
    return nullptr;
}

// Building an ExifKey parses its name and throws on an unknown one, so the keys are made once and
// reused for every photo.
struct MappedKeys {
    Exiv2::ExifKey make{"Exif.Image.Make"};
    Exiv2::ExifKey model{"Exif.Image.Model"};
    Exiv2::ExifKey orientation{"Exif.Image.Orientation"};
    Exiv2::ExifKey lensModel{"Exif.Photo.LensModel"};
    Exiv2::ExifKey iso{"Exif.Photo.ISOSpeedRatings"};
    Exiv2::ExifKey fNumber{"Exif.Photo.FNumber"};
    Exiv2::ExifKey focalLength{"Exif.Photo.FocalLength"};
    Exiv2::ExifKey exposureTime{"Exif.Photo.ExposureTime"};
    Exiv2::ExifKey dateTimeOriginal{"Exif.Photo.DateTimeOriginal"};
    Exiv2::ExifKey latitude{"Exif.GPSInfo.GPSLatitude"};
    Exiv2::ExifKey longitude{"Exif.GPSInfo.GPSLongitude"};
    Exiv2::ExifKey latitudeRef{"Exif.GPSInfo.GPSLatitudeRef"};
    Exiv2::ExifKey longitudeRef{"Exif.GPSInfo.GPSLongitudeRef"};
};

const MappedKeys& mappedKeys()
{
    // Built on the first call, and C++ guarantees that threads arriving together wait for one
    // construction. The keys are only read afterwards.
    static const MappedKeys keys;
    return keys;
}

// A title with language alternatives goes to firstTitle and a plain text to title; without a
// title, `out` is left as it was.
void fillXmpTitle(ImageProperties::Xmp& out, const Exiv2::XmpData& xmp)
{
    const Exiv2::Value* title = find<Exiv2::XmpData, Exiv2::XmpKey>(xmp, "Xmp.dc.title");
    if (!title) return;
    if (auto* alternatives = dynamic_cast<const Exiv2::LangAltValue*>(title)) {
        // Needed before the fallback below, which dereferences begin().
        if (alternatives->value_.empty()) return;
        auto preferred = alternatives->value_.find("x-default");
        // Without a default language the first alternative in the map's order is used.
        if (preferred == alternatives->value_.end()) preferred = alternatives->value_.begin();
        out.firstTitle = QString::fromStdString(preferred->second);
    } else if (title->typeId() == Exiv2::xmpText) {
        out.title = QString::fromStdString(title->toString());
    }
}

} // namespace

// The Exif fields are assigned even when their entry is absent, which empties them. The IPTC and
// XMP fields are written only when an entry is found, and otherwise keep what the caller passed
// in.
void fill(ImageProperties& properties, const Exiv2::ExifData& exif, const Exiv2::IptcData& iptc,
          const Exiv2::XmpData& xmp)
{
    const MappedKeys& keys = mappedKeys();
    // `convert` is called only for a value that exists, so the converters can take a reference and
    // need no null check.
    auto read = [&](const Exiv2::ExifKey& key, auto convert) -> PropertyValue {
        const Exiv2::Value* value = exifValue(exif, key);
        return value ? convert(*value) : PropertyValue{};
    };
    properties.tiff.make = read(keys.make, scalar);
    properties.tiff.model = read(keys.model, scalar);
    properties.tiff.orientation = read(keys.orientation, scalar);

    properties.exif.lensModel = read(keys.lensModel, scalar);
    // Read as a list because this tag may hold more than one number.
    properties.exif.isoSpeedRatings = read(keys.iso, numbers);
    properties.exif.fNumber = read(keys.fNumber, scalar);
    properties.exif.focalLength = read(keys.focalLength, scalar);
    properties.exif.exposureTime = read(keys.exposureTime, scalar);
    properties.exif.dateTimeOriginal = read(keys.dateTimeOriginal, scalar);

    properties.gps.latitude = read(keys.latitude, coordinate);
    properties.gps.longitude = read(keys.longitude, coordinate);
    properties.gps.latitudeRef = read(keys.latitudeRef, scalar);
    properties.gps.longitudeRef = read(keys.longitudeRef, scalar);

    if (auto* objectName = find<Exiv2::IptcData, Exiv2::IptcKey>(iptc, "Iptc.Application2.ObjectName"))
        properties.iptc.objectName = scalar(*objectName);
    fillXmpTitle(properties.xmp, xmp);
}

} // namespace borealith::platform::exifmapping
