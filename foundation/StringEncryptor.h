#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The save file's cipher: AES-256-CBC with PKCS#7 padding over the text's UTF-8 bytes, output as
// Base64. Key and IV come from one PBKDF2-HMAC-SHA1 stream (1000 rounds) over the build's password and
// salt, derived once a process, so the same text always gives the same cipher text.
class StringEncryptor {
  public:
    // Empty only when the cipher library itself fails (logged); a real cipher text is never empty.
    static std::string Encrypt(std::string_view sourceString);
    // None when the text is not Base64 or does not decrypt to well-padded blocks.
    static std::optional<std::string> Decrypt(std::string_view sourceString);
    // key gets keySize / 8 bytes and iv the next blockSize / 8 bytes of the same PBKDF2 stream.
    static void GenerateKeyFromPassword(int keySize, std::vector<unsigned char>& key, int blockSize,
                                        std::vector<unsigned char>& iv);

    static constexpr int KeySize = 256;
    static constexpr int BlockSize = 128;
    static constexpr int Iterations = 1000;
};
