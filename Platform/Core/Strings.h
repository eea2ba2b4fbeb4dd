#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Locale-free helpers for UTF-8 text and raw bytes. Letter case and white space mean those of ASCII.
namespace platform {

using Bytes = std::vector<std::uint8_t>;

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Takes the first character off a non-empty text. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

Bytes ToBytes(std::string_view text);
std::string FromBytes(std::span<const std::uint8_t> bytes);

/// Lower-case digits; reading accepts both cases.
std::string ToHex(std::span<const std::uint8_t> bytes);
std::optional<Bytes> ParseHex(std::string_view text);

} // namespace platform
