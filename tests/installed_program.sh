#!/bin/sh
# Installs the program into a temporary prefix and checks what a desktop
# sees of it. Usage: installed_program.sh <build dir> <layout|entries|xvfb>
set -u
build=$1
check=$2
prefix=$(mktemp -d)/prefix
trap 'kill $xvfb $program 2>/dev/null; rm -rf "$(dirname "$prefix")"' EXIT
xvfb=
program=
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "install"
id=pl.macierzodwrotna.wyznaczanie

case $check in
layout)
    for f in bin/macierz-odwrotna \
             share/icons/hicolor/48x48/apps/macierz-odwrotna.png \
             share/icons/hicolor/scalable/apps/macierz-odwrotna.svg \
             share/applications/$id.desktop \
             share/metainfo/$id.metainfo.xml; do
        [ -f "$prefix/$f" ] || fail "missing $f"
    done
    [ -x "$prefix/bin/macierz-odwrotna" ] || fail "program not executable"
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
*)
    fail "unknown check $check"
    ;;
esac
echo "ok: $check"
