/*
 * Hashes, signs and draws random bytes through OpenSSL, turning each failure it reports into a
 * CryptoError. Passwords go through scrypt: HashPassword writes "scrypt$cost$salt$digest", the
 * last two in hexadecimal, and VerifyPassword reads cost and salt back out of that text and runs
 * scrypt again with them. passwordCost can therefore change without making stored hashes
 * unreadable.
 */
#include "Platform/Crypto/Hashing.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Numbers.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace platform {
namespace {

constexpr std::size_t digestSize = 32;
constexpr std::size_t saltSize = 16;

// The cost is the power of two of scrypt's rounds; each round takes a kibibyte.
constexpr int passwordCost = 14;
// Bounds what a stored text can make VerifyPassword spend: 2^17 rounds take 128 MiB, within
// Scrypt's limit of 256, whereas a cost of 18 would pass that limit and throw.
constexpr int highestPasswordCost = 17;

Bytes Scrypt(std::string_view password, const Bytes& salt, int cost) {
    constexpr std::uint64_t blockSize = 8;
    constexpr std::uint64_t memoryLimit = std::uint64_t{256} << 20U;
    Bytes digest(digestSize);
    if (EVP_PBE_scrypt(password.data(), password.size(), salt.data(), salt.size(), std::uint64_t{1} << cost, blockSize,
                       1, memoryLimit, digest.data(), digest.size()) != 1) {
        throw CryptoError("The password could not be hashed");
    }
    return digest;
}

} // namespace

Bytes Sha256(std::span<const std::uint8_t> bytes) {
    Bytes digest(digestSize);
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr) != 1) {
        throw CryptoError("SHA-256 is not available");
    }
    return digest;
}

Bytes Sha256(std::string_view text) {
    return Sha256(ToBytes(text));
}

Bytes HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) {
    Bytes digest(digestSize);
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), message.data(), message.size(), digest.data(),
              nullptr)) {
        throw CryptoError("The message could not be signed");
    }
    return digest;
}

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw CryptoError("The system gave no random bytes");
    return bytes;
}

std::string HashPassword(std::string_view password) {
    const Bytes salt = SecureRandomBytes(saltSize);
    return Join({"scrypt", ToText(passwordCost), ToHex(salt), ToHex(Scrypt(password, salt, passwordCost))}, "$");
}

bool VerifyPassword(std::string_view password, std::string_view hash) {
    const std::vector<std::string> pieces = Split(hash, '$');
    if (pieces.size() != 4 || pieces[0] != "scrypt") return false;
    const int cost = ParseInt(pieces[1]).value_or(0);
    const auto salt = ParseHex(pieces[2]);
    const auto digest = ParseHex(pieces[3]);
    // Tested before Scrypt runs, as the cost is a shift count there and the comparison below reads
    // 32 bytes of the digest.
    if (cost < 1 || cost > highestPasswordCost || !salt || !digest || digest->size() != digestSize) return false;
    // Takes the same time wherever the first difference lies, so the timing does not show how much
    // matched.
    return CRYPTO_memcmp(Scrypt(password, *salt, cost).data(), digest->data(), digestSize) == 0;
}

} // namespace platform
