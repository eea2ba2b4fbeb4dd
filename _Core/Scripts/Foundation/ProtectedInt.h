#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kessor {

/// An int hidden from memory scanners by a mask that is drawn anew in every run. It cannot be saved.
class ProtectedInt {
public:
    ProtectedInt() = default;
    ProtectedInt(int value);

    /// True for one that was never given a value; reading it raises NullReferenceError.
    bool IsNull() const { return !encrypted; }
    int Value() const;
    operator int() const { return Value(); }

    /// The sum, which wraps around. This number does not change.
    int AddValue(int b) const;
    int operator+(int b) const { return AddValue(b); }

    std::string ToString(std::string_view format = {}) const;

    /// Masks in place with this run's table from `pos` on. Raises OutOfRangeError past the table's 32 bytes.
    static void Encrypt(std::span<std::uint8_t> data, int pos);
    static void Decrypt(std::span<std::uint8_t> data, int pos) { Encrypt(data, pos); }

private:
    using IntBytes = std::array<std::uint8_t, sizeof(int)>;

    std::optional<IntBytes> encrypted;
    std::uint8_t pos_ = 0;
};

} // namespace kessor
