#pragma once

#include "Platform/Core/Strings.h"

namespace platform {

/// The standard alphabet, with padding.
std::string ToBase64(std::span<const std::uint8_t> bytes);
std::string ToBase64(std::string_view text);

/// White space is skipped. Any other stray character, or missing padding, gives none.
std::optional<Bytes> ParseBase64(std::string_view text);

} // namespace platform
