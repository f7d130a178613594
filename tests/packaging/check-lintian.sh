#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs lintian on the package that check-deb.sh built: an error or a warning fails the test;
# informational tags are shown but pass.
set -euo pipefail
lintian=$1 out=$2
shopt -s nullglob
debs=("$out"/velmar_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package in $out, found ${#debs[@]}"; exit 1; }
"$lintian" --fail-on error,warning --display-info --tag-display-limit 0 "${debs[0]}"
echo "lintian: no error or warning in $(basename "${debs[0]}")"
