#pragma once

#include "Platform/Core/Strings.h"

namespace platform {

Bytes Sha256(std::span<const std::uint8_t> bytes);
Bytes Sha256(std::string_view text);
Bytes HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);

/// From the system's generator: fit for keys, salts and tokens.
Bytes SecureRandomBytes(std::size_t count);

/// A salted, deliberately slow hash (tens of milliseconds) as a text that carries its own salt and cost.
std::string HashPassword(std::string_view password);
/// False too for a text that HashPassword did not write.
bool VerifyPassword(std::string_view password, std::string_view hash);

} // namespace platform
