#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one Windows program of the build under Wine, as the build's test runner: in a prepared
# Wine prefix, quietly, with the program's Qt settings passed on, in the user language that
# VELMAR_WINE_LOCALE names (a Unix locale name), and never for longer than VELMAR_WINE_TIMEOUT
# seconds (a Qt program missing its platform plugin waits for ever).
#
#   tools/wine/run.sh PROGRAM.exe [ARGUMENT...]
#
# WINEPREFIX defaults to a prefix in the user's cache, one for runs with a display and one for
# runs without: a Wine server started without a display cannot open windows later.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${WINEPREFIX:-}" ]; then
    kind=headless
    [ -n "${DISPLAY:-}" ] && kind=display
    WINEPREFIX=${XDG_CACHE_HOME:-$HOME/.cache}/velmar/wine-$kind
fi
export WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
"$here/prepare-prefix.sh"

# Qt Test prints to the debugger rather than to standard output when it sees no console.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}
# Wine hides QT_* variables from Windows programs and hands WINEQT_* on as QT_*.
for name in $(compgen -e); do
    case $name in
        QT_*) export "WINE$name=${!name}" ;;
    esac
done

# The Windows user's language: Wine takes it from LC_ALL, which is set for Wine alone, since
# the host need not have that locale (VELMAR_WINE_LOCALE=de_DE.UTF-8 gives German).
locale=()
[ -n "${VELMAR_WINE_LOCALE:-}" ] && locale=(env "LC_ALL=$VELMAR_WINE_LOCALE")

exec "$here/fixed-layout.sh" timeout --kill-after=10s "${VELMAR_WINE_TIMEOUT:-600}" "${locale[@]}" wine "$@"
