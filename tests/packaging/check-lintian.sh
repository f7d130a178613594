#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs lintian on the package that a release tree made: an error or a warning fails;
# informational tags are shown but pass.
#   check-lintian.sh PACKAGE-BUILD-DIR
set -euo pipefail
build=$1
# shellcheck source=/dev/null # written by the build
source "$build/identity.sh"
deb="$build/${VELMAR_NAME}_${PROJECT_VERSION}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package $deb"; exit 1; }
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb"
echo "lintian: no error or warning in $(basename "$deb")"
