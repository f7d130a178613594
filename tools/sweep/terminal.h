// SPDX-License-Identifier: MIT
#pragma once
// The one thing velmar-sweep asks of the platform beyond the standard library.

namespace velmar::sweep {

// True when standard error is a terminal, where a progress line can be redrawn in place.
[[nodiscard]] bool standardErrorIsTerminal();

} // namespace velmar::sweep
