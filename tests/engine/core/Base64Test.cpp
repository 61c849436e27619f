#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using engine::Base64;

namespace {

std::string AsText(const std::vector<unsigned char>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The test vectors of RFC 4648, section 10, plus bytes that use the last two letters of the alphabet.
struct Vector {
    std::string_view plain;
    std::string_view encoded;
};
constexpr Vector kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\xfb\xff\xbf", "+/+/"},
};

}  // namespace

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    for (const Vector& vector : kVectors) {
        SCOPED_TRACE(vector.encoded);
        EXPECT_EQ(Base64::Encode(vector.plain), vector.encoded);
        const auto decoded = Base64::Decode(vector.encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(AsText(*decoded), vector.plain);
    }
}

TEST(Base64, DecodingSkipsWhiteSpaceSuchAsATrailingLineBreak) {
    const auto decoded = Base64::Decode(" Zm9v\r\nYmFy\n");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(AsText(*decoded), "foobar");
}

TEST(Base64, RejectsTextThatIsNotCanonicalBase64) {
    constexpr std::string_view kBroken[] = {
        "Zm9",       // not whole groups
        "Zm9v!A==",  // outside the alphabet
        "Zg==Zm8=",  // padding before the end
        "Zm=v",      // padding inside a group
        "Z===",      // too much padding
        "Zm9-",      // URL-safe alphabet is not ours
    };
    for (std::string_view text : kBroken) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::Decode(text).has_value());
    }
}
