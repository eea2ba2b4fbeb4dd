#include "_Core/Scripts/Foundation/SafeValue.h"

#include "Platform/Crypto/Hashing.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"

#include <array>
#include <bit>

namespace kessor {
namespace {

using platform::AesCbc;
using platform::Bytes;

static_assert(std::endian::native == std::endian::little, "Saves hold the numbers' bytes in little-endian order");

template <class Number>
using Plain = std::array<std::uint8_t, sizeof(Number)>;

template <class Number>
Bytes EncryptNumber(const AesCbc& cipher, Number value) {
    return cipher.Encrypt(std::bit_cast<Plain<Number>>(value));
}

template <class Number>
Number DecryptNumber(const AesCbc& cipher, const Bytes& bytes) {
    const Bytes decrypted = cipher.Decrypt(bytes);
    Plain<Number> plain{};
    if (decrypted.size() != plain.size()) throw platform::CryptoError("The cipher text does not hold such a number");
    std::ranges::copy(decrypted, plain.begin());
    return std::bit_cast<Number>(plain);
}

AesCbc CipherOfThisBuild() {
    const Ref<GlobalConfig> config = GlobalConfig::Ins();
    if (config && !config->safeValueKey.empty()) return {config->safeValueKey, config->safeValueIv};
    return {platform::SecureRandomBytes(32), platform::SecureRandomBytes(16)};
}

AppStatic<std::optional<DataProtector>> dataProtector;

} // namespace

Bytes DataProtector::Encrypt(int value) const {
    return EncryptNumber(cipher_, value);
}

Bytes DataProtector::Encrypt(std::int64_t value) const {
    return EncryptNumber(cipher_, value);
}

Bytes DataProtector::Encrypt(double value) const {
    return EncryptNumber(cipher_, value);
}

int DataProtector::DecryptToInt(const Bytes& bytes) const {
    return DecryptNumber<int>(cipher_, bytes);
}

std::int64_t DataProtector::DecryptToLong(const Bytes& bytes) const {
    return DecryptNumber<std::int64_t>(cipher_, bytes);
}

double DataProtector::DecryptToDouble(const Bytes& bytes) const {
    return DecryptNumber<double>(cipher_, bytes);
}

void SafeValue::Describe(Fields& fields) {
    // A stored number that has lost its bytes is damaged, and must not pass as the value it was made with.
    if (fields.IsReading()) bytes.clear();
    fields("bytes", bytes);
}

const DataProtector& SafeValue::InitAes() {
    std::optional<DataProtector>& protector = *dataProtector;
    return protector ? *protector : protector.emplace(CipherOfThisBuild());
}

} // namespace kessor
