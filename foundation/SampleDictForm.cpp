/*
 * Builds a small fixed object graph in the .NET binary serialization layout and hands it out as
 * Base64 text. BuildDefaultForm drives a Stream that appends each value at the end, so the order
 * of the calls is itself the format. The root dictionary refers to its comparer and its pair array
 * by id, and both follow later under those same ids. Generic spells the type names, and the
 * finished bytes are padded, encoded on the first request and kept for the life of the process.
 */
#include "foundation/SampleDictForm.h"

#include "engine/core/Base64.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace foundation {
namespace {

constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Record kinds of the binary object stream.
enum class Record : std::uint8_t {
    // These values go into the stream as they stand, so they are part of the format and cannot be
    // renumbered.
    StreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    MessageEnd = 11,
};
enum class MemberType : std::uint8_t { Primitive = 0, String = 1, SystemClass = 3 };
constexpr std::uint8_t kInt32 = 8;
constexpr std::uint8_t kSingleArray = 0;

class Stream {
  public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Kind(Record record) { Byte(static_cast<std::uint8_t>(record)); }
    void Member(MemberType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        // Low byte first, whatever the byte order of the machine: -4 becomes FC FF FF FF. The
        // shifts work on the unsigned copy, so negative ids need no special case.
        for (int shift = 0; shift < 32; shift += 8)
            Byte(static_cast<std::uint8_t>(bits >> shift));
    }
    // Length in 7-bit groups, low group first, then the UTF-8 bytes.
    void Text(std::string_view text) {
        std::size_t length = text.size();
        do {
            // The high bit says that another group follows. A length of 300 gives AC 02: the low
            // seven bits are 2C, marked with 80, and the remaining 2 ends the number. The loop
            // tests at its end, so an empty text still writes its single zero length byte.
            const auto group = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            Byte(length ? group | 0x80 : group);
        } while (length);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    std::vector<unsigned char> PaddedToBufferCapacity() const {
        std::size_t capacity = 256;
        // Doubles only while the content does not fit: 600 bytes end in a buffer of 1024, and
        // exactly 256 bytes get no padding at all.
        while (capacity < bytes_.size())
            capacity *= 2;
        std::vector<unsigned char> buffer = bytes_;
        buffer.resize(capacity, 0);
        return buffer;
    }

  private:
    std::vector<unsigned char> bytes_;
};

std::string Generic(std::string_view type, std::initializer_list<std::string_view> arguments) {
    std::string name(type);
    name += '[';
    bool first = true;
    for (std::string_view argument : arguments) {
        if (!first) name += ',';
        first = false;
        // Each argument has brackets of its own inside the outer pair, because the library name
        // after it contains commas that would otherwise read as separators between arguments.
        name += '[';
        name += argument;
        name += ", ";
        name += kCoreLibrary;
        name += ']';
    }
    name += ']';
    return name;
}

std::vector<unsigned char> BuildDefaultForm() {
    const std::string dictionary =
        Generic("System.Collections.Generic.Dictionary`2", {"System.String", "System.Int32"});
    const std::string comparer =
        Generic("System.Collections.Generic.GenericEqualityComparer`1", {"System.String"});
    const std::string pair =
        Generic("System.Collections.Generic.KeyValuePair`2", {"System.String", "System.Int32"});
    constexpr std::int32_t kDictionaryId = 1, kComparerId = 2, kPairsId = 3;
    constexpr std::int32_t kVersion = 3;   // one change per added entry
    constexpr std::int32_t kHashSize = 3;  // smallest bucket count, enough for three entries

    Stream out;
    out.Kind(Record::StreamHeader);
    out.Int32(kDictionaryId);  // root object
    out.Int32(-1);             // no header object
    out.Int32(1);              // format version 1.0
    out.Int32(0);

    out.Kind(Record::SystemClassWithMembersAndTypes);
    out.Int32(kDictionaryId);
    out.Text(dictionary);
    out.Int32(4);
    for (std::string_view member : {"Version", "Comparer", "HashSize", "KeyValuePairs"})
        out.Text(member);
    for (MemberType type :
         {MemberType::Primitive, MemberType::SystemClass, MemberType::Primitive, MemberType::SystemClass})
        out.Member(type);
    // One type detail per member, in the order of the four kinds above: a code for a primitive, a
    // class name for a class.
    out.Byte(kInt32);
    out.Text(comparer);
    out.Byte(kInt32);
    out.Text(pair + "[]");
    // The values come in member order. The two ints stand bare because their type is already
    // declared; the two objects are references to ids 2 and 3, whose records follow further down.
    out.Int32(kVersion);
    out.Kind(Record::MemberReference);
    out.Int32(kComparerId);
    out.Int32(kHashSize);
    out.Kind(Record::MemberReference);
    out.Int32(kPairsId);

    out.Kind(Record::SystemClassWithMembersAndTypes);  // the comparer has no fields
    out.Int32(kComparerId);
    out.Text(comparer);
    out.Int32(0);

    constexpr struct {
        std::string_view key;
        std::int32_t value;
    } kEntries[] = {{"Key1", 50}, {"Key2", 150}, {"Key3", 550}};
    out.Kind(Record::BinaryArray);
    out.Int32(kPairsId);
    out.Byte(kSingleArray);
    out.Int32(1);  // rank
    out.Int32(static_cast<std::int32_t>(std::size(kEntries)));
    out.Member(MemberType::SystemClass);
    out.Text(pair);

    // The pairs are values inside the array: each takes an id (negative, inline) and so does its key.
    std::int32_t nextId = 4;
    const std::int32_t firstPairId = -nextId;
    for (const auto& entry : kEntries) {
        // Pairs and keys draw from one counter, so no id occurs twice: the pairs get -4, -6 and
        // -8, their keys 5, 7 and 9.
        const std::int32_t pairId = -nextId++;
        if (pairId == firstPairId) {
            out.Kind(Record::SystemClassWithMembersAndTypes);
            out.Int32(pairId);
            out.Text(pair);
            out.Int32(2);
            out.Text("key");
            out.Text("value");
            out.Member(MemberType::String);
            out.Member(MemberType::Primitive);
            out.Byte(kInt32);
        } else {
            // Later pairs name the first pair's id instead of repeating its class description, so
            // the full description has to be written before them.
            out.Kind(Record::ClassWithId);
            out.Int32(pairId);
            out.Int32(firstPairId);
        }
        out.Kind(Record::BinaryObjectString);
        out.Int32(nextId++);
        out.Text(entry.key);
        // The value has no record kind in front, since the class description already declares it
        // as a primitive int.
        out.Int32(entry.value);
    }
    out.Kind(Record::MessageEnd);
    return out.PaddedToBufferCapacity();
}

}  // namespace

const std::string& SampleDictForm::DefaultText() {
    // Built on the first call only; the returned reference stays valid until the process ends.
    static const std::string text = engine::Base64::Encode(BuildDefaultForm());
    return text;
}

}  // namespace foundation
