#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop entry and the AppStream metainfo speak every language of the window: each
# translated key and element is there for each language.
#
#   check-languages.sh DESKTOP-ENTRY METAINFO LANGUAGE...
set -euo pipefail
desktop=$1 metainfo=$2
shift 2
status=0
for language in "$@"; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || { echo "$desktop: no ${key}[$language]"; status=1; }
    done
    for element in summary p li caption; do
        want=$(grep -c "<$element>" "$metainfo")
        have=$(grep -c "<$element xml:lang=\"$language\">" "$metainfo" || true)
        [ "$have" = "$want" ] || { echo "$metainfo: $have <$element> in $language, $want in English"; status=1; }
    done
done
exit "$status"
