/*
 * Turns text into Base64 cipher text and back. Encrypt runs the cipher and then encodes; Decrypt
 * decodes first and then sends the bytes through the same RunCipher the other way. Both use the
 * key and IV held by Secret, whose first call derives them through GenerateKeyFromPassword. A
 * cipher failure travels up as an empty optional, which Encrypt turns into a log line and an empty
 * string.
 */
#include "foundation/StringEncryptor.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "foundation/SaveCipherSecret.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

namespace {

// Frees the context on each early return of RunCipher as well as at its end.
struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

enum class Direction { Encrypt, Decrypt };

struct KeyAndIv {
    std::vector<unsigned char> key;
    std::vector<unsigned char> iv;
    KeyAndIv() {
        StringEncryptor::GenerateKeyFromPassword(StringEncryptor::KeySize, key, StringEncryptor::BlockSize,
                                                 iv);
    }
    ~KeyAndIv() {
        // A plain memset just before the memory is freed could be optimised away; OPENSSL_cleanse
        // is not.
        OPENSSL_cleanse(key.data(), key.size());
        OPENSSL_cleanse(iv.data(), iv.size());
    }
    KeyAndIv(const KeyAndIv&) = delete;
    KeyAndIv& operator=(const KeyAndIv&) = delete;
};

// The password and salt are fixed when the game is built, so the thousand PBKDF2 rounds run once a
// process; the key is wiped when the process ends.
const KeyAndIv& Secret() {
    static const KeyAndIv secret;
    return secret;
}

std::optional<std::vector<unsigned char>> RunCipher(Direction direction, const unsigned char* input,
                                                    std::size_t size) {
    const KeyAndIv& secret = Secret();
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    const int encrypt = direction == Direction::Encrypt ? 1 : 0;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, secret.key.data(), secret.iv.data(),
                          encrypt) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes when encrypting, so the output outgrows the input: 5 bytes give 0
    // from the update and 16 from the final call, 16 bytes give 16 and 16. The resize below cuts
    // off the unused room.
    std::vector<unsigned char> output(size + EVP_MAX_BLOCK_LENGTH);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) != 1)
        return std::nullopt;
    int last = 0;
    // When decrypting, the padding is checked here; a length of 0 or one that is not a multiple of
    // 16 fails too.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

void StringEncryptor::GenerateKeyFromPassword(int keySize, std::vector<unsigned char>& key, int blockSize,
                                              std::vector<unsigned char>& iv) {
    // With 256 and 128 the stream is 32 + 16 = 48 bytes long: bytes 0 to 31 become the key and 32
    // to 47 the IV.
    const std::size_t keyBytes = static_cast<std::size_t>(keySize / 8);
    const std::size_t ivBytes = static_cast<std::size_t>(blockSize / 8);
    std::vector<unsigned char> stream(keyBytes + ivBytes);
    // Each secret array carries one extra zero byte at its end; it is not part of the text.
    const auto* password = reinterpret_cast<const char*>(save_cipher_secret::kPassword);
    PKCS5_PBKDF2_HMAC(password, int(sizeof(save_cipher_secret::kPassword) - 1), save_cipher_secret::kSalt,
                      int(sizeof(save_cipher_secret::kSalt) - 1), Iterations, EVP_sha1(), int(stream.size()),
                      stream.data());
    key.assign(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(keyBytes));
    iv.assign(stream.begin() + static_cast<std::ptrdiff_t>(keyBytes), stream.end());
    // The stream still holds the key and IV after they are copied out, so it is wiped before its
    // memory is released.
    OPENSSL_cleanse(stream.data(), stream.size());
}

std::string StringEncryptor::Encrypt(std::string_view sourceString) {
    const auto cipherText = RunCipher(
        Direction::Encrypt, reinterpret_cast<const unsigned char*>(sourceString.data()), sourceString.size());
    if (!cipherText) {
        engine::Log::Error("StringEncryptor: the cipher library failed to encrypt");
        return {};
    }
    return engine::Base64::Encode(*cipherText);
}

std::optional<std::string> StringEncryptor::Decrypt(std::string_view sourceString) {
    const auto cipherText = engine::Base64::Decode(sourceString);
    if (!cipherText) return std::nullopt;
    const auto plain = RunCipher(Direction::Decrypt, cipherText->data(), cipherText->size());
    if (!plain) return std::nullopt;
    // An encrypted empty text comes back as an empty string, which callers can tell from none.
    return std::string(plain->begin(), plain->end());
}
