#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Without root and without sudo, scripts/install-deps.sh installs nothing: it names the
# packages, says what to run as root and exits with status 1. The run happens on a PATH of
# stand-ins: a user id that is not root, a dpkg that has nothing installed, an apt-get that
# records its calls, and no sudo.
set -euo pipefail
source_dir=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
bin=$stage/bin
mkdir -p "$bin"
for tool in bash awk grep cat; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done
printf '#!%s\necho 1000\n' "$(command -v bash)" >"$bin/id"
printf '#!%s\nexit 1\n' "$(command -v bash)" >"$bin/dpkg-query"
printf '#!%s\necho "apt-get $*" >>"%s"\nexit 100\n' "$(command -v bash)" "$stage/apt.log" >"$bin/apt-get"
chmod +x "$bin"/id "$bin"/dpkg-query "$bin"/apt-get

status=0
for set in run test windows qt-source; do
    code=0
    PATH=$bin "$source_dir/scripts/install-deps.sh" "$set" >"$stage/out" 2>"$stage/err" || code=$?
    if [ $code -ne 1 ] || ! grep -q '^Run this as root' "$stage/err"; then
        echo "install-deps.sh $set without root: status $code, said:"
        cat "$stage/out" "$stage/err"
        status=1
    fi
    case $set in
        qt-source) expected="apt-get update" ;;
        *) expected="apt-get update && apt-get install -y --no-install-recommends .*qt6-base-dev.*" ;;
    esac
    grep -qx -- "$expected" "$stage/err" || { echo "install-deps.sh $set does not name: $expected"; cat "$stage/err"; status=1; }
done
# apt-get may be asked where a source package is, but nothing may be installed or updated.
if grep -v -- '--print-uris' "$stage/apt.log" 2>/dev/null; then
    echo "apt-get was run without root (above)"
    status=1
fi
[ $status -eq 0 ] && echo "without root or sudo, install-deps.sh says what to run as root"
exit $status
