#pragma once

#include <string>
#include <string_view>

namespace kessor {

/// The cipher that our servers speak: XXTEA over UTF-8 text, written as Base64.
class XXTEA {
public:
    static std::string EncryptToBase64(std::string_view text, std::string_view key);
    /// Raises CryptoError for text that is not Base64, or that was not encrypted under this key.
    static std::string DecryptFromBase64(std::string_view encrypted, std::string_view key);
};

} // namespace kessor
