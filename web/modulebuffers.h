// SPDX-License-Identifier: MIT
#pragma once
// The input and output buffers of a module of the page (codecapi.h): the codec's, and the
// Explain section's, which each have their own.

#include "codec/record.h"

#include <cstdint>
#include <string_view>

namespace velmar::web {

// Writes text into the output buffer, cut to its room; returns its length in bytes.
std::uint32_t answer(std::string_view text);

// The input buffer's first length bytes.
std::string_view inputText(std::uint32_t length);

// A record as one number: circuit, wins, losses and KOs a byte each, circuit lowest.
[[nodiscard]] constexpr std::int32_t packed(const Record &r)
{
    return r.circuit | r.wins << 8 | r.losses << 16 | r.kos << 24;
}

} // namespace velmar::web
