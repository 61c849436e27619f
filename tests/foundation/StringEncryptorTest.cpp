#include "foundation/StringEncryptor.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// The vectors below were made with the openssl command line for the default password "vesselgrotto"
// and the default salt "mintを常に9ビット未満" (29 UTF-8 bytes):
//   openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:vesselgrotto
//       -kdfopt hexsalt:6d696e74e38292e5b8b8e381ab39e38393e38383e38388e69caae6ba80 -kdfopt iter:1000 PBKDF2
//   (one command line)
//   printf '%s' "$text" | openssl enc -aes-256-cbc -K <first 32 bytes> -iv <last 16 bytes> -nosalt | base64
//   -w0

namespace {

std::string Hex(const std::vector<unsigned char>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

struct Vector {
    std::string_view plain;
    std::string_view cipher;
};
constexpr Vector kVectors[] = {
    {"", "gWzimdtz3y6z1U/pYAUMMQ=="},
    {"Mirelund", "+nsXPAu6oKz5t+p1ahqUUw=="},
    {R"({"Flg":false,"ReviewCnt":0})", "Fu9xX1xCbRruU9SfKA4Ru1/ExBSav6MZz+TEm4/lGJc="},
    {"氷の動物園 สวนสัตว์", "1CWfoPxbWgBUWQTQ5e6B41IC6aiy8FpzCgjNusMXO9t04zudk7yp6AKcYUWUk0hY"},
};

class StringEncryptorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!MIRELUND_SAVE_CIPHER_DEFAULTS) GTEST_SKIP() << "this build uses its own save cipher secret";
    }
};

}  // namespace

TEST_F(StringEncryptorTest, KeyAndIvAreOnePbkdf2StreamOf48Bytes) {
    std::vector<unsigned char> key;
    std::vector<unsigned char> iv;
    StringEncryptor::GenerateKeyFromPassword(256, key, 128, iv);
    EXPECT_EQ(Hex(key), "46c9b43d86a9610e247bf9ce0f0da9ce0b9ef93a32cbd922729a9dd61feb6695");
    EXPECT_EQ(Hex(iv), "3dd121d09ab177023434a9907e102135");
}

TEST_F(StringEncryptorTest, MatchesTheCommandLineCipherBothWays) {
    for (const Vector& vector : kVectors) {
        SCOPED_TRACE(vector.cipher);
        EXPECT_EQ(StringEncryptor::Encrypt(vector.plain), vector.cipher);
        EXPECT_EQ(StringEncryptor::Decrypt(vector.cipher), std::string(vector.plain));
    }
}

TEST_F(StringEncryptorTest, DecryptRefusesTextThatIsNotAWholePaddedCipherText) {
    constexpr std::string_view kBroken[] = {
        "",                                      // no block at all
        "not base64 at all",                     // Base64 fails
        "+nsXPAu6oKz5t+p1ahqU",                  // 15 bytes: not a whole block
        "+nsXPAu6oKz5t+p1ahqUUw==+nsXPAu6oKz5",  // padding inside the text
        "AAAAAAAAAAAAAAAAAAAAAA==",              // one block whose padding is wrong
    };
    for (std::string_view text : kBroken) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(StringEncryptor::Decrypt(text).has_value());
    }
}
