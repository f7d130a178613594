#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes cli/hiddencodepoints.h, the code points that velmar-cli's messages show escaped, from
# the Unicode data that Debian's unicode-data package ships:
#   general categories Cc, Cf, Zl, Zp, Co, and Zs but the blank   (UnicodeData.txt)
#   Default_Ignorable_Code_Point                                    (DerivedCoreProperties.txt)
#   Variation_Selector and Noncharacter_Code_Point                  (PropList.txt)
# as sorted ranges, neighbours merged. Usage: hidden-code-points.sh [UNICODE_DIR] > FILE
set -euo pipefail
dir=${1:-/usr/share/unicode}
for file in UnicodeData.txt DerivedCoreProperties.txt PropList.txt ReadMe.txt; do
    [ -r "$dir/$file" ] || { echo "$0: $dir/$file is missing (apt-get install unicode-data)" >&2; exit 1; }
done
version=$(sed -n 's/.*Version \([0-9.]*\) of the Unicode Standard.*/\1/p' "$dir/ReadMe.txt" | head -n 1)

{
    # UnicodeData.txt: one code point a line, or a range as its <..., First> and <..., Last> lines.
    awk -F';' '
        $3 ~ /^(Cc|Cf|Zl|Zp|Zs|Co)$/ && $1 != "0020" {
            if ($2 ~ /, First>$/) { first = $1; next }
            print ($2 ~ /, Last>$/ ? first : $1), $1
        }' "$dir/UnicodeData.txt"
    # The property files: "XXXX ; Property" or "XXXX..YYYY ; Property", then a comment.
    awk -F'[;#]' '
        { sub(/[ \t]+$/, "", $1); sub(/^[ \t]+/, "", $2); sub(/[ \t]+$/, "", $2) }
        $2 == "Default_Ignorable_Code_Point" || $2 == "Variation_Selector" || $2 == "Noncharacter_Code_Point" {
            n = split($1, bounds, /\.\./)
            print bounds[1], bounds[n]
        }' "$dir/DerivedCoreProperties.txt" "$dir/PropList.txt"
} | awk '
    function value(hex,   i, n) {
        n = 0
        for (i = 1; i <= length(hex); i++)
            n = n * 16 + index("0123456789ABCDEF", substr(hex, i, 1)) - 1
        return n
    }
    { printf "%d %d\n", value($1), value($2) }' \
  | sort -n -k1,1 -k2,2 \
  | awk -v version="$version" '
    function flush() { if (have) printf "    {0x%04X, 0x%04X},\n", first, last }
    BEGIN {
        print "// SPDX-License-Identifier: MIT"
        print "#pragma once"
        print "// Made by tools/unicode/hidden-code-points.sh from the data of Unicode " version " (Debian'"'"'s"
        print "// unicode-data package); run it again rather than editing this file. The code points"
        print "// that velmar-cli shows as \\u{...} in what it echoes: controls, format characters, line and"
        print "// paragraph separators, spaces other than the blank, private use, default-ignorable code"
        print "// points, variation selectors and noncharacters, in ascending ranges."
        print ""
        print "#include <array>"
        print ""
        print "namespace velmar::cli {"
        print ""
        print "struct CodePointRange {"
        print "    char32_t first;"
        print "    char32_t last;"
        print "};"
        print ""
        print "inline constexpr auto HiddenCodePoints = std::to_array<CodePointRange>({"
    }
    {
        if (have && $1 <= last + 1) { if ($2 > last) last = $2; next }
        flush(); first = $1; last = $2; have = 1
    }
    END {
        flush()
        print "});"
        print ""
        print "} // namespace velmar::cli"
    }'
