#!/bin/sh
# Installs those of the given Debian packages that are missing; only root
# may, anyone else is told what to install. A build tree configured before
# they came would not see them (find_package looks at configure time), so
# every tree that exists is then configured again.
# Usage: install_missing.sh <build tree> <sanitizer tree> <fuzz tree> package...
set -u
build=$1
san_build=$2
fuzz_build=$3
shift 3

missing=""
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
[ -n "$missing" ] || exit 0

if [ "$(id -u)" != 0 ]; then
    echo "Missing Debian packages:$missing"
    echo "Install them as root: apt-get install$missing"
    exit 1
fi
echo "Installing:$missing"
# $missing is a list of names: split on purpose.
apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $missing \
    || { echo "Could not install:$missing"; exit 1; }

for tree in "$build" "$san_build"; do
    [ ! -f "$tree/CMakeCache.txt" ] || cmake -S . -B "$tree" >/dev/null || exit 1
done
[ ! -f "$fuzz_build/CMakeCache.txt" ] || cmake -S fuzz -B "$fuzz_build" >/dev/null || exit 1
