// SPDX-License-Identifier: MIT
// Fuzz target: decodePassword on arbitrary bytes.

#include "fuzz/properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    velmar::fuzz::checkDecoderOnBytes(velmar::decodePassword, data, size);
    return 0;
}
