#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the web tests' npm packages (puppeteer-core and axe-core) as package-lock.json names
# them, unless node_modules already holds exactly those. puppeteer-core drives the system's
# browsers and downloads none.
set -euo pipefail
cd "$(dirname "$0")"
stamp=node_modules/.velmar-package-lock.json
if cmp -s package-lock.json "$stamp"; then
    echo "npm packages as package-lock.json names them are installed"
    exit 0
fi
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
cp package-lock.json "$stamp"
