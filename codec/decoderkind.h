// SPDX-License-Identifier: MIT
#pragma once
// The two decoders by name, for whatever offers both (velmar-cli's --trial picks
// PasswordBits) and for the tables that hold a reading for each.

#include <array>
#include <cstdint>
#include <string_view>

namespace velmar {

enum class Decoder : std::uint8_t { Password, PasswordBits };

inline constexpr std::array<Decoder, 2> Decoders{Decoder::Password, Decoder::PasswordBits};

[[nodiscard]] constexpr std::string_view decoderName(Decoder decoder)
{
    return decoder == Decoder::Password ? "decodePassword" : "decodePasswordBits";
}

} // namespace velmar
