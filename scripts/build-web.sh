#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Velmar's web page: installs what is missing, compiles the codec to WebAssembly with
# Debian's clang (the web preset in CMakePresets.json) and leaves the whole site, index.html
# at its root, in build-web/site/, with a zip of it beside: build-web/velmar-VERSION-web.zip,
# and the site's configuration for nginx: build-web/nginx/velmar.conf.
#   build-web.sh           build
#   build-web.sh --serve   build, then serve the site on http://127.0.0.1:8000/ (PORT=8001 ...)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=false
case ${1:-} in
'') ;;
--serve) serve=true ;;
*) echo "usage: $0 [--serve]" >&2; exit 2 ;;
esac

scripts/install-deps.sh web

build=build-web/build
# CI holds the code to a warning-free build (the web-ci preset).
if [ "${CI:-}" = true ]; then
    cmake --preset web-ci
elif [ ! -f "$build/CMakeCache.txt" ]; then
    cmake --preset web
fi
cmake --build --preset web

site=build-web/site
rm -rf "$site"
cp -r "$build/site" "$site"
# The template the build filled, so that a test can make a second release the same way.
cp "$build/web/index.template.html" build-web/index.template.html
rm -rf build-web/nginx
cp -r "$build/nginx" build-web/nginx

# The same sources give the same zip: its files carry the last commit's time.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=build-web/velmar-$version-web.zip
epoch=$(git log -1 --format=%ct 2>/dev/null || echo 315532800)
find "$site" -exec touch -h -d "@$epoch" {} +
rm -f "$zip"
(cd "$site" && find . -type f | LC_ALL=C sort | TZ=UTC zip -q -X -D "../${zip##*/}" -@)
echo "The web page is in $site/ ($(find "$site" -type f -printf "%s\n" | awk "{ s += \$1 } END { print s }") bytes) and $zip."

if $serve; then
    exec node tools/web/serve.mjs "$site" "${PORT:-8000}"
fi
