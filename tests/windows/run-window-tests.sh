#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the window's Qt Test suites under Wine on Qt's real Windows platform, in a Wine desktop
# on the display in DISPLAY (a virtual one in the tests), for a Windows user whose display
# language is German: the window and Qt's own texts in German. Every suite must pass.
#
#   tests/windows/run-window-tests.sh DIRECTORY-WITH-tst_*.exe
set -euo pipefail
wine_tools=$(cd "$(dirname "$0")/../../tools/wine" && pwd)
dir=$1
: "${DISPLAY:?the window suites need a display}"

# The link suite's stand-ins for xdg-open and xdg-email, beside the suites.
if [ -d "$dir/link-recorders" ]; then
    VELMAR_LINK_RECORDERS=$(cd "$dir/link-recorders" && pwd)
    VELMAR_LINK_LOG=$(mktemp)
    export VELMAR_LINK_RECORDERS VELMAR_LINK_LOG
fi

export VELMAR_WINE_LOCALE=de_DE.UTF-8 VELMAR_TEST_LANGUAGE=de

failed=0
for suite in "$dir"/tst_*.exe; do
    name=$(basename "$suite" .exe)
    log=$(mktemp)
    # A Wine desktop gives the windows a title bar and a frame, as on Windows.
    if "$wine_tools/run.sh" explorer /desktop="velmar-tests,1280x1024" "$suite" -platform windows \
            -o "$log,txt" >/dev/null 2>&1 && grep -q '^Totals: .*, 0 failed' "$log"; then
        echo "$name (windows platform, German, under Wine): $(grep '^Totals:' "$log")"
    else
        echo "$name (windows platform, German, under Wine) FAILED:" >&2
        cat "$log" >&2
        failed=1
    fi
    rm -f "$log"
done
exit "$failed"
