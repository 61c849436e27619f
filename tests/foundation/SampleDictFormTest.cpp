#include "foundation/SampleDictForm.h"

#include "engine/core/Base64.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

std::string Sha256Hex(const std::vector<unsigned char>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kDigits[digest[i] >> 4];
        hex += kDigits[digest[i] & 15];
    }
    return hex;
}

bool Contains(const std::vector<unsigned char>& bytes, std::string_view text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

}  // namespace

// The digest was taken from a separate script that lays the same records by hand: the stream header,
// the dictionary with members Version 3, Comparer, HashSize 3 and KeyValuePairs, the string comparer
// without fields, the array of three pairs (the first with its member types, the others by reference to
// it), each key string, and the end record: 1409 bytes in a buffer of 2048.
TEST(SampleDictForm, DefaultTextIsTheWholeSerialisationBuffer) {
    const auto bytes = engine::Base64::Decode(foundation::SampleDictForm::DefaultText());
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(), 2048u);
    EXPECT_EQ(Sha256Hex(*bytes), "f9e02b96dda25d3aa718ab8beb5b681557eec4a8c7f6f01d971155b6d39adf5e");

    const std::vector<unsigned char> header{0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                            0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_TRUE(std::equal(header.begin(), header.end(), bytes->begin()));
    EXPECT_EQ((*bytes)[1408], 0x0B) << "the end record closes the serialised part";
    EXPECT_TRUE(std::all_of(bytes->begin() + 1409, bytes->end(), [](unsigned char b) { return b == 0; }));
    for (std::string_view text : {"GenericEqualityComparer`1", "KeyValuePairs", "Key1", "Key2", "Key3"}) {
        EXPECT_TRUE(Contains(*bytes, text)) << text;
    }
}
