#pragma once

#include "Platform/Crypto/Ciphers.h"
#include "_Core/Scripts/Engine.h"

#include <cstdint>

namespace kessor {

/// Turns numbers into cipher text and back. Text that does not decrypt to exactly one number raises CryptoError.
class DataProtector {
public:
    explicit DataProtector(platform::AesCbc cipher) : cipher_(std::move(cipher)) {}

    platform::Bytes Encrypt(int value) const;
    platform::Bytes Encrypt(std::int64_t value) const;
    platform::Bytes Encrypt(double value) const;

    int DecryptToInt(const platform::Bytes& bytes) const;
    std::int64_t DecryptToLong(const platform::Bytes& bytes) const;
    double DecryptToDouble(const platform::Bytes& bytes) const;

private:
    platform::AesCbc cipher_;
};

/// Base of the numbers that are held encrypted, in memory and in saves, to keep casual editors off the economy. The
/// key and the vector are GlobalConfig's; without them a pair is drawn that lasts for one run only.
class SafeValue {
public:
    void Describe(Fields& fields);

protected:
    SafeValue() = default;

    /// The protector that all masked numbers of this run share.
    static const DataProtector& InitAes();

    platform::Bytes bytes;
};

class SafeInt : public SafeValue {
public:
    SafeInt() : SafeInt(0) {}
    explicit SafeInt(int value) { SetValue(value); }

    int Value() const { return InitAes().DecryptToInt(bytes); }
    void SetValue(int value) { bytes = InitAes().Encrypt(value); }
};

class SafeLong : public SafeValue {
public:
    SafeLong() : SafeLong(0) {}
    explicit SafeLong(std::int64_t value) { SetValue(value); }

    std::int64_t Value() const { return InitAes().DecryptToLong(bytes); }
    void SetValue(std::int64_t value) { bytes = InitAes().Encrypt(value); }
};

class SafeDouble : public SafeValue {
public:
    SafeDouble() : SafeDouble(0) {}
    explicit SafeDouble(double value) { SetValue(value); }

    double Value() const { return InitAes().DecryptToDouble(bytes); }
    void SetValue(double value) { bytes = InitAes().Encrypt(value); }
};

} // namespace kessor
