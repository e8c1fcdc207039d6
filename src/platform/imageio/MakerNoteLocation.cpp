#include "platform/imageio/MakerNoteLocation_p.h"

#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace borealith::platform::imageio::detail {

namespace {

const char* const kRawMakerNoteKey = "Exif.Photo.MakerNote";

// Per maker-note group of Exiv2's tables: the tags it describes, and those naming a place.
struct MakerTables {
    std::map<std::string, std::set<uint16_t>, std::less<>> described;
    std::map<std::string, std::set<uint16_t>, std::less<>> places;
};

const MakerTables& makerTables()
{
    static const MakerTables tables = [] {
        MakerTables built;
        for (const Exiv2::GroupInfo* group = Exiv2::ExifTags::groupList(); group && group->tagList_; ++group) {
            const std::string name = group->groupName_;
            if (!Exiv2::ExifTags::isMakerGroup(name)) continue;
            auto& described = built.described[name];
            auto& places = built.places[name];
            for (const Exiv2::TagInfo* tag = group->tagList_(); tag && tag->tag_ != 0xffff; ++tag) {
                described.insert(tag->tag_);
                if (tag->name_ && namesAPlace(tag->name_)) places.insert(tag->tag_);
            }
        }
        return built;
    }();
    return tables;
}

// The words of a tag name, lower-cased: a word begins at a capital after a small letter, at the
// last capital of a run followed by a small letter ("GPSTag": gps, tag), and digits and other
// signs only separate words.
std::vector<std::string> nameWords(std::string_view name)
{
    std::vector<std::string> words;
    std::string word;
    const auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    const auto isLower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (!isUpper(c) && !isLower(c)) {
            if (!word.empty()) words.push_back(std::exchange(word, {}));
            continue;
        }
        const bool startsWord = isUpper(c) && i > 0 &&
            (isLower(name[i - 1]) || (isUpper(name[i - 1]) && i + 1 < name.size() && isLower(name[i + 1])));
        if (startsWord && !word.empty()) words.push_back(std::exchange(word, {}));
        word += char(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

bool isMakerNoteDatum(const Exiv2::Exifdatum& datum)
{
    return Exiv2::ExifTags::isMakerGroup(datum.groupName());
}

// A maker-note tag that may hold a place: one named for a place, or one the tables do not know.
bool mayHoldAPlace(const Exiv2::Exifdatum& datum)
{
    const MakerTables& tables = makerTables();
    const std::string group = datum.groupName();
    const auto described = tables.described.find(group);
    if (described == tables.described.end() || !described->second.count(datum.tag())) return true;
    const auto places = tables.places.find(group);
    return places != tables.places.end() && places->second.count(datum.tag()) > 0;
}

// Whether Exiv2 took a maker's note apart into tags of its maker's groups; the "MakerNote" group
// only records where the note sat and its byte order.
bool noteWasTakenApart(const Exiv2::ExifData& exif)
{
    for (const Exiv2::Exifdatum& datum : exif)
        if (isMakerNoteDatum(datum) && datum.groupName() != "MakerNote") return true;
    return false;
}

void removeWholeNote(Exiv2::ExifData& exif)
{
    for (auto it = exif.begin(); it != exif.end();)
        it = isMakerNoteDatum(*it) || it->key() == kRawMakerNoteKey ? exif.erase(it) : std::next(it);
}

// Whether the note, written out and read back as a file would be, still holds a tag that may
// hold a place, or only the bytes of a note Exiv2 cannot take apart.
bool writtenNoteMayHoldAPlace(const Exiv2::ExifData& exif)
{
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, exif);
    if (blob.empty()) return false;
    Exiv2::ExifData reread;
    Exiv2::ExifParser::decode(reread, blob.data(), uint32_t(blob.size()));
    if (reread.findKey(Exiv2::ExifKey(kRawMakerNoteKey)) != reread.end() && !noteWasTakenApart(reread)) return true;
    for (const Exiv2::Exifdatum& datum : reread)
        if (isMakerNoteDatum(datum) && mayHoldAPlace(datum)) return true;
    return false;
}

} // namespace

bool namesAPlace(std::string_view tagName)
{
    static const std::set<std::string, std::less<>> placeWords = {
        "location", "city",  "state",  "country",  "province", "landmark", "hometown", "destination",
        "place",    "address", "region", "latitude", "longitude", "altitude", "gps",
    };
    for (const std::string& word : nameWords(tagName))
        if (placeWords.count(word)) return true;
    return false;
}

void removeMakerNoteLocation(Exiv2::ExifData& exif)
{
    const bool hasRawNote = exif.findKey(Exiv2::ExifKey(kRawMakerNoteKey)) != exif.end();
    if (!noteWasTakenApart(exif)) {
        if (hasRawNote) removeWholeNote(exif); // a maker Exiv2 cannot read: nothing in it can be vouched for
        return;
    }
    for (auto it = exif.begin(); it != exif.end();)
        it = isMakerNoteDatum(*it) && mayHoldAPlace(*it) ? exif.erase(it) : std::next(it);
    // Written again from the tags that are left, never copied as it was read.
    if (hasRawNote) exif.erase(exif.findKey(Exiv2::ExifKey(kRawMakerNoteKey)));
    if (writtenNoteMayHoldAPlace(exif)) removeWholeNote(exif);
}

} // namespace borealith::platform::imageio::detail
