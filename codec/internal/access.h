// SPDX-License-Identifier: MIT
#pragma once
// The headers in codec/internal are the codec's building blocks: the codec itself, its tests
// and the sweep that holds it to the straightforward reading use them, through the
// Velmar::codec_internal target. Everything else goes through the headers in codec/.

#ifndef VELMAR_CODEC_INTERNAL
#error "codec/internal is the codec's own; use the headers in codec/, or link Velmar::codec_internal"
#endif
