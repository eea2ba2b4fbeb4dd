#include "_Core/Scripts/Foundation/ProtectedInt.h"

#include "_Core/Scripts/Engine.h"

#include <bit>

namespace kessor {
namespace {

constexpr int entropySize = 32;

struct Entropy {
    Entropy() {
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(Random::Int(1, 128));
    }

    std::array<std::uint8_t, entropySize> bytes{};
};

AppStatic<Entropy> entropy;

} // namespace

ProtectedInt::ProtectedInt(int value)
    : encrypted(std::bit_cast<IntBytes>(value)),
      pos_(static_cast<std::uint8_t>(Random::Int(0, entropySize - int{sizeof(int)} + 1))) {
    Encrypt(*encrypted, pos_);
}

int ProtectedInt::Value() const {
    IntBytes plain = platform::Deref(encrypted);
    Decrypt(plain, pos_);
    return std::bit_cast<int>(plain);
}

int ProtectedInt::AddValue(int b) const {
    return static_cast<int>(static_cast<unsigned>(b) + static_cast<unsigned>(Value()));
}

std::string ProtectedInt::ToString(std::string_view format) const {
    return platform::FormatValue(Value(), format);
}

void ProtectedInt::Encrypt(std::span<std::uint8_t> data, int pos) {
    if (pos < 0 || pos + std::ssize(data) > entropySize) throw platform::OutOfRangeError("The mask table is too short");
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= entropy->bytes[static_cast<std::size_t>(pos) + i];
}

} // namespace kessor
