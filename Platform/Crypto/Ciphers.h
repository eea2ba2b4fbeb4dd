#pragma once

#include "Platform/Core/Strings.h"

// Every failure here, a key of the wrong size included, raises CryptoError.
namespace platform {

/// AES-256 in CBC mode with PKCS#7 padding, under one key of 32 bytes and one vector of 16. It does not authenticate.
class AesCbc {
public:
    AesCbc(Bytes key, Bytes iv);

    Bytes Encrypt(std::span<const std::uint8_t> plain) const;
    Bytes Decrypt(std::span<const std::uint8_t> encrypted) const;

private:
    Bytes key_;
    Bytes iv_;
};

/// Authenticated encryption (AES-256-GCM) under a password that belongs to the program. Its key derivation is fast, so
/// it is no place for a password that a person chose.
Bytes Seal(std::span<const std::uint8_t> plain, std::string_view password);
Bytes Unseal(std::span<const std::uint8_t> sealed, std::string_view password);

/// XXTEA over little-endian words, the last of which holds the plain length. The key is cut or zero-filled to 16
/// bytes. Empty data stays empty.
Bytes XxteaEncrypt(std::span<const std::uint8_t> plain, std::string_view key);
Bytes XxteaDecrypt(std::span<const std::uint8_t> encrypted, std::string_view key);

} // namespace platform
