#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web page's weight and speed in Debian's Chromium (see bench.mjs): builds the site and
# installs puppeteer-core for tests/web first, as the test command does.
#   bench/web/run.sh [LOADS]
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh test >/dev/null
scripts/build-web.sh >/dev/null
tests/web/npm-ci.sh >/dev/null
exec node bench/web/bench.mjs build-web/site "$@"
