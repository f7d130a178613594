// SPDX-License-Identifier: MIT
#pragma once
// Every record the window can select: 3 circuits x 100 wins x 3 losses x 100 KOs.

#include "codec/passwordformat.h"
#include "codec/record.h"

#include <vector>

namespace velmar::test {

inline const std::vector<Record> &allRecords()
{
    static const std::vector<Record> records = [] {
        std::vector<Record> all;
        all.reserve(90'000);
        for (std::int16_t c = 0; c <= MaxCircuit; ++c)
            for (std::int16_t w = 0; w <= MaxWins; ++w)
                for (std::int16_t l = 0; l <= MaxLosses; ++l)
                    for (std::int16_t k = 0; k <= MaxKos; ++k)
                        all.push_back({c, w, l, k});
        return all;
    }();
    return records;
}

inline PasswordDigits digitsOf(const char (&text)[11])
{
    PasswordDigits d{};
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = static_cast<std::int8_t>(text[i] - '0');
    return d;
}

} // namespace velmar::test
