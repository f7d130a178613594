#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lighthouse against the web page behind Debian's nginx with the site's shipped configuration,
# as a phone and as a desktop, in Debian's Chromium (see lighthouse.mjs): builds the site and
# installs Lighthouse from npm, as package-lock.json pins it, first.
#   bench/web/lighthouse.sh [RUNS]     (default 5 runs of each)
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh test >/dev/null
scripts/build-web.sh >/dev/null
(
    cd bench/web
    stamp=node_modules/.velmar-package-lock.json
    if ! cmp -s package-lock.json "$stamp"; then
        PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts >/dev/null
        cp package-lock.json "$stamp"
    fi
)
export CHROME_PATH=${CHROME_PATH:-/usr/bin/chromium}
exec node bench/web/lighthouse.mjs build-web/site "$@"
