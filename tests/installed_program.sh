#!/bin/sh
# Installs the program into a temporary prefix and checks what a desktop
# sees of it, or that uninstalling takes back exactly what it put there.
# Usage: installed_program.sh <build dir> <layout|entries|xvfb|uninstall>
set -u
build=$1
check=$2
src=$(cd "$(dirname "$0")/.." && pwd)
dir=$(mktemp -d)
prefix=$dir/prefix
# A space in the prefix, as in a home directory's name.
[ "$check" = uninstall ] && prefix="$dir/pre fix"
uninstall() { cmake -D "BUILD_DIR=$build" -D "PREFIX=$1" -P "$src/resources/uninstall.cmake"; }
# Uninstalling at the end also drops the prefix's record from the build tree.
trap 'kill $xvfb $program 2>/dev/null; uninstall "$prefix" >/dev/null 2>&1; rm -rf "$dir"' EXIT
xvfb=
program=
fail() { echo "FAIL: $*"; exit 1; }

if [ "$check" = uninstall ]; then
    # Someone else's file, in a directory that the install writes into too.
    mkdir -p "$prefix/share/applications"
    echo '[Desktop Entry]' >"$prefix/share/applications/other.desktop"
fi
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "install"
id=pl.macierzodwrotna.wyznaczanie

case $check in
layout)
    for f in bin/macierz-odwrotna \
             lib/macierz-odwrotna/macierz-odwrotna-exact \
             share/icons/hicolor/48x48/apps/macierz-odwrotna.png \
             share/icons/hicolor/scalable/apps/macierz-odwrotna.svg \
             share/applications/$id.desktop \
             share/metainfo/$id.metainfo.xml; do
        [ -f "$prefix/$f" ] || fail "missing $f"
    done
    [ -x "$prefix/bin/macierz-odwrotna" ] || fail "program not executable"
    # The exact view's helper, where the program looks for it from bin/.
    [ -x "$prefix/lib/macierz-odwrotna/macierz-odwrotna-exact" ] || fail "exact helper not executable"
    printf '1\n-7\n' | "$prefix/lib/macierz-odwrotna/macierz-odwrotna-exact" | head -n 1 | grep -qx 'det -7' \
        || fail "the installed exact helper does not answer"
    grep -qx "Exec=\"$prefix/bin/macierz-odwrotna\"" "$prefix/share/applications/$id.desktop" \
        || fail "the entry does not start the installed program"
    ;;
entries)
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
    appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo"
    ;;
xvfb)
    # The installed program on a real X server: its window appears, and
    # Alt+Z ends it without a question.
    exec 3>"$prefix.display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    i=0; while [ ! -s "$prefix.display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done
    [ -s "$prefix.display" ] || fail "Xvfb did not start"
    DISPLAY=:$(cat "$prefix.display"); export DISPLAY
    unset QT_QPA_PLATFORM
    "$prefix/bin/macierz-odwrotna" &
    program=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Wyznaczanie macierzy odwrotnej$' | head -n 1)
    [ -n "$window" ] || fail "no window"
    # Task bars group windows by their class: the program's name.
    xdotool search --onlyvisible --classname '^macierz-odwrotna$' | grep -qx "$window" \
        || fail "the window's class is not the program's name"
    xdotool windowfocus --sync "$window" || fail "focus"
    xdotool key --clearmodifiers alt+z
    i=0; while kill -0 $program 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done
    kill -0 $program 2>/dev/null && fail "still running after Alt+Z"
    wait $program || fail "exit status $?"
    program=
    ;;
uninstall)
    record=$(grep -l -F -x "$prefix/bin/macierz-odwrotna" "$build"/install-records/*.txt)
    [ -n "$record" ] || fail "no record of the install"
    cp "$record" "$dir/record"
    before=$(find "$prefix" | sort)
    dirs=$(find "$prefix" -type d | sort)
    echo 'not ours' >"$dir/outside"
    # A record naming any path outside the prefix is refused whole: beside
    # it, out through .., in a sibling that starts with the prefix's name,
    # relative. Each is the last line, without a newline.
    for bad in "$dir/outside" "$prefix/../outside" "${prefix}2/outside" bin/macierz-odwrotna; do
        { cat "$dir/record"; printf '%s' "$bad"; } >"$record"
        uninstall "$prefix" >"$dir/log" 2>&1 && fail "uninstalled by a record naming $bad"
        grep -q 'Removed nothing' "$dir/log" || { cat "$dir/log"; fail "no reason given for $bad"; }
        [ "$(find "$prefix" | sort)" = "$before" ] || fail "removed files by a record naming $bad"
    done
    [ -f "$dir/outside" ] || fail "removed a file outside the prefix"
    cp "$dir/record" "$record"

    # The same prefix, spelt with a final slash.
    uninstall "$prefix/" >"$dir/log" 2>&1 || { cat "$dir/log"; fail "uninstall"; }
    left=$(find "$prefix" ! -type d)
    [ "$left" = "$prefix/share/applications/other.desktop" ] || fail "left after uninstalling: $left"
    [ "$(find "$prefix" -type d | sort)" = "$dirs" ] || fail "removed directories"
    # The record went with the files.
    uninstall "$prefix" >"$dir/log" 2>&1 && fail "uninstalled twice"
    grep -q 'Nothing to uninstall' "$dir/log" || { cat "$dir/log"; fail "no reason given for a second uninstall"; }
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "ok: $check"
