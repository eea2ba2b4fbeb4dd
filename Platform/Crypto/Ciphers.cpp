/*
 * Encrypts and decrypts in three ways: AES-256-CBC with a given key and vector, AES-256-GCM under
 * a password, and XXTEA. Both AES forms go through CipherRun, which holds one OpenSSL context for
 * one message and turns a failed call into CryptoError. Seal puts its salt and nonce in front of
 * the cipher text, so Unseal can rebuild the same key from the password. XXTEA works on whole
 * 32-bit words and stores the length as an extra one.
 */
#include "Platform/Crypto/Ciphers.h"

#include "Platform/Core/Errors.h"
#include "Platform/Crypto/Hashing.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

constexpr std::size_t aesKeySize = 32;
constexpr std::size_t aesBlockSize = 16;

// Sealed data is a salt, a nonce, the cipher text and a tag.
constexpr std::size_t saltSize = 16;
constexpr std::size_t nonceSize = 12;
constexpr std::size_t headSize = saltSize + nonceSize;
constexpr std::size_t tagSize = 16;

enum class Direction { Decrypt, Encrypt };

/// One message's way through a cipher.
class CipherRun {
public:
    // OpenSSL gets bare pointers and copies what it needs, so the spans must have the cipher's
    // full sizes but need not outlive this call.
    CipherRun(const EVP_CIPHER* cipher, ByteSpan key, ByteSpan iv, Direction direction) {
        Check(context_ && EVP_CipherInit_ex(context_.get(), cipher, nullptr, key.data(), iv.data(),
                                            direction == Direction::Encrypt) == 1);
    }

    Bytes Transform(ByteSpan input) {
        // CBC padding adds 1 to 16 bytes when encrypting: 5 become 16, and 16 become 32.
        Bytes output(input.size() + aesBlockSize);
        int body = 0;
        int tail = 0;
        Check(input.empty() || EVP_CipherUpdate(context_.get(), output.data(), &body, input.data(),
                                                static_cast<int>(input.size())) == 1);
        // On decryption this is where the CBC padding or the GCM tag is checked, so no output is
        // returned before that.
        Check(EVP_CipherFinal_ex(context_.get(), output.data() + body, &tail) == 1);
        output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
        return output;
    }

    // Call after Transform: the tag is ready only once the whole message has been encrypted.
    Bytes Tag() {
        Bytes tag(tagSize);
        Check(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_AEAD_GET_TAG, tagSize, tag.data()) == 1);
        return tag;
    }

    // Call before Transform, whose last step compares the tag.
    void ExpectTag(ByteSpan expected) {
        Bytes tag(expected.begin(), expected.end());
        Check(EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_AEAD_SET_TAG, tagSize, tag.data()) == 1);
    }

private:
    static void Check(bool succeeded) {
        if (!succeeded) throw CryptoError("The key is wrong or the data is damaged");
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free};
};

CipherRun SealRun(ByteSpan head, std::string_view password, Direction direction) {
    const Bytes key = HmacSha256(head.first(saltSize), ToBytes(password));
    return {EVP_aes_256_gcm(), key, head.subspan(saltSize, nonceSize), direction};
}

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t xxteaDelta = 0x9e3779b9;

// Low byte first, with zeros filling the last word: 01 02 03 04 05 becomes 0x04030201 and
// 0x00000005.
Words Pack(ByteSpan bytes) {
    Words words((bytes.size() + 3) / 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) words[i / 4] |= std::uint32_t{bytes[i]} << (i % 4 * 8);
    return words;
}

Bytes Unpack(const Words& words, std::size_t count) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

Words XxteaKey(std::string_view key) {
    Words words = Pack(ToBytes(key));
    // A short key is filled up with zero words, and a long one is cut after 16 bytes.
    words.resize(4);
    return words;
}

std::uint32_t XxteaRounds(const Words& words) {
    return static_cast<std::uint32_t>(6 + 52 / words.size());
}

/// What one round adds to a word, from its two neighbours.
std::uint32_t XxteaMix(const Words& words, std::size_t at, std::uint32_t sum, const Words& key) {
    // The words form a ring. Adding the size before taking 1 keeps the unsigned index from
    // wrapping: of 3 words, the one before 0 is (0 + 3 - 1) % 3 = 2.
    const std::uint32_t before = words[(at + words.size() - 1) % words.size()];
    const std::uint32_t after = words[(at + 1) % words.size()];
    return (((before >> 5U) ^ (after << 2U)) + ((after >> 3U) ^ (before << 4U))) ^
           ((sum ^ after) + (key[(at ^ (sum >> 2U)) & 3U] ^ before));
}

} // namespace

AesCbc::AesCbc(Bytes key, Bytes iv) : key_(std::move(key)), iv_(std::move(iv)) {
    if (key_.size() != aesKeySize || iv_.size() != aesBlockSize) {
        throw CryptoError("AES-256 needs a key of 32 bytes and a vector of 16");
    }
}

Bytes AesCbc::Encrypt(ByteSpan plain) const {
    return CipherRun(EVP_aes_256_cbc(), key_, iv_, Direction::Encrypt).Transform(plain);
}

Bytes AesCbc::Decrypt(ByteSpan encrypted) const {
    return CipherRun(EVP_aes_256_cbc(), key_, iv_, Direction::Decrypt).Transform(encrypted);
}

Bytes Seal(ByteSpan plain, std::string_view password) {
    Bytes sealed = SecureRandomBytes(headSize);
    // `sealed` is only the head here. Its growth below may move the buffer, but by then the cipher
    // has copied the nonce.
    CipherRun run = SealRun(sealed, password, Direction::Encrypt);
    const Bytes body = run.Transform(plain);
    const Bytes tag = run.Tag();
    sealed.insert(sealed.end(), body.begin(), body.end());
    sealed.insert(sealed.end(), tag.begin(), tag.end());
    return sealed;
}

Bytes Unseal(ByteSpan sealed, std::string_view password) {
    // The least is 28 + 16 = 44 bytes, an empty message sealed.
    if (sealed.size() < headSize + tagSize) throw CryptoError("The encrypted data is cut short");
    CipherRun run = SealRun(sealed, password, Direction::Decrypt);
    run.ExpectTag(sealed.last(tagSize));
    return run.Transform(sealed.subspan(headSize, sealed.size() - headSize - tagSize));
}

Bytes XxteaEncrypt(ByteSpan plain, std::string_view key) {
    if (plain.empty()) return {};
    const Words keyWords = XxteaKey(key);
    Words words = Pack(plain);
    // The length lets decryption drop the filling: 5 bytes make 2 words and this one, so 12 bytes
    // come out.
    words.push_back(static_cast<std::uint32_t>(plain.size()));
    for (std::uint32_t round = 1; round <= XxteaRounds(words); ++round) {
        for (std::size_t at = 0; at < words.size(); ++at)
            words[at] += XxteaMix(words, at, round * xxteaDelta, keyWords);
    }
    return Unpack(words, words.size() * 4);
}

Bytes XxteaDecrypt(ByteSpan encrypted, std::string_view key) {
    if (encrypted.empty()) return {};
    if (encrypted.size() < 8 || encrypted.size() % 4 != 0) throw CryptoError("The encrypted data is cut short");
    const Words keyWords = XxteaKey(key);
    Words words = Pack(encrypted);
    // Undoes rounds and words in reverse order, because each word was mixed with a neighbour that
    // had already changed.
    for (std::uint32_t round = XxteaRounds(words); round > 0; --round) {
        for (std::size_t at = words.size(); at-- > 0;) words[at] -= XxteaMix(words, at, round * xxteaDelta, keyWords);
    }
    const std::size_t length = words.back();
    // Also keeps Unpack within the words: of 3 words, 2 hold data, so only lengths 5 to 8 pass.
    if ((length + 3) / 4 != words.size() - 1) throw CryptoError("The key is wrong or the data is damaged");
    return Unpack(words, length);
}

} // namespace platform
