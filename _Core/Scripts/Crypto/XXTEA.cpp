/*
 * Chains byte conversion, XXTEA and Base64 to encrypt, and undoes them in reverse order to
 * decrypt.
 */
#include "_Core/Scripts/Crypto/XXTEA.h"

#include "Platform/Core/Errors.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Ciphers.h"

namespace kessor {

std::string XXTEA::EncryptToBase64(std::string_view text, std::string_view key) {
    return platform::ToBase64(platform::XxteaEncrypt(platform::ToBytes(text), key));
}

std::string XXTEA::DecryptFromBase64(std::string_view encrypted, std::string_view key) {
    const auto bytes = platform::ParseBase64(encrypted);
    // Stops a failed parse here, before the result is dereferenced below.
    if (!bytes) throw platform::CryptoError("The encrypted text is not Base64");
    return platform::FromBytes(platform::XxteaDecrypt(*bytes, key));
}

} // namespace kessor
