#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Движение тел developers
# SPDX-License-Identifier: MIT
#
# End to end: the built program in a real X server, clicked by xdotool like a pupil would.
# whole_test.sh <path to dvizhenie-tel>
# Starts the program, checks its window, takes a whole simple test and checks the screen on the way.
set -euo pipefail

program=$1
pictures=$(dirname "$program")/pictures
work=$(mktemp -d)
pid="" xvfb=""
trap 'kill $pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    echo "--- program log"; cat "$work/program.log" 2>/dev/null || true
    echo "--- X server log"; cat "$work/xvfb.log" 2>/dev/null || true
    exit 1
}

# A private X server on the first display that is free here. A cookie keeps other clients out,
# and makes a connection that reaches some other X server (one that holds the same display
# number elsewhere on this machine) fail at once, so that display is skipped too.
export XAUTHORITY=$work/Xauthority
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
start_x_server() { # display number; succeeds once the server takes our connections
    : >"$work/display"
    xauth add ":$1" . "$cookie"
    Xvfb ":$1" -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 -auth "$XAUTHORITY" \
        3>"$work/display" >>"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 1 100); do # it writes the number once it listens
        [ -s "$work/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if [ -s "$work/display" ] && DISPLAY=":$1" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$1"
        return 0
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
    return 1
}
for display in $(seq 99 140); do
    [ -e "/tmp/.X$display-lock" ] && continue
    start_x_server "$display" && break
done
[ -n "$xvfb" ] || fail "no X server could be started"

# The program on this X server as it starts on a classroom machine: whatever Qt settings the
# caller's environment holds (another platform, a scale factor) are left behind.
unset_qt=()
for name in $(compgen -e); do
    case $name in QT_* | QML_* | QSG_* | WAYLAND_DISPLAY) unset_qt+=(-u "$name") ;; esac
done
env "${unset_qt[@]}" QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
pid=$!

# Found by the program's process and its title compared byte for byte, so that no locale
# settings can get in the way.
title="Движение тел"
window=""
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its window"
    for candidate in $(xdotool search --pid "$pid" 2>/dev/null || true); do
        if [ "$(xdotool getwindowname "$candidate" 2>/dev/null || true)" = "$title" ]; then
            window=$candidate
            break 2
        fi
    done
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled «$title»"
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 539 ] || fail "inner size ${WIDTH}x${HEIGHT}, not 800x539"
left=$X
top=$Y
[ $((left - (1280 - 800) / 2)) -ge -2 ] && [ $((left - (1280 - 800) / 2)) -le 2 ] || fail "not centred across: x=$left"
[ $((top - (1024 - 539) / 2)) -ge -2 ] && [ $((top - (1024 - 539) / 2)) -le 2 ] || fail "not centred down: y=$top"

shot() { import -window root "$work/screen.png"; }
pixel() { # x y, window coordinates
    convert "$work/screen.png" -format "%[pixel:p{$((left + $1)),$((top + $2))}]" info:
}
# The program may still be repainting on a slow machine: look again for a few seconds.
expect_pixel() { # x y colour what
    local seen
    for _ in $(seq 1 25); do
        seen=$(pixel "$1" "$2")
        [ "$seen" = "$3" ] && return 0
        sleep 0.2
        shot
    done
    fail "$4: saw $seen at ($1,$2), expected $3"
}
# How far the picture area is from a picture as the window draws it: stretched to 295 x 295
# inside the control's one-pixel border.
picture_distance() {
    # Blurred, so that the toolkit's scaling and ours need not agree pixel for pixel.
    convert "$work/screen.png" -crop "295x295+$((left + 17))+$((top + 89))" +repage -blur 0x2 "$work/area.png"
    convert "$pictures/$1.jpg" -resize '295x295!' -blur 0x2 "$work/expected.png"
    { compare -metric RMSE "$work/area.png" "$work/expected.png" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'
}
expect_picture() { # ImageN
    local distance
    for _ in $(seq 1 25); do
        distance=$(picture_distance "$1")
        if awk -v d="$distance" 'BEGIN { exit !(d < 0.04) }'; then
            echo "picture area against $1: $distance"
            return 0
        fi
        sleep 0.2
        shot
    done
    fail "picture area does not show $1 (distance $distance)"
}
click() { # x y, window coordinates
    xdotool mousemove --sync $((left + $1)) $((top + $2)) click 1
    sleep 0.15
}
double_click() { # x y, window coordinates
    xdotool mousemove --sync $((left + $1)) $((top + $2)) click --repeat 2 --delay 80 1
    sleep 0.15
}

ok=(164 428) step=(236 428) simple=(68 44)
grade_under_ok=(128 428) # where «Ok» lies over «оценка»
answer_y=(188 268 348 412) # A, B, C, D
answer_x=364

shot
expect_picture Image1
expect_pixel 164 412 "srgb(213,214,223)" "«Ok» button"

click "${ok[@]}"
click "${simple[@]}"
shot
expect_picture Image2
click "${step[@]}"
shot
expect_picture Image5

# Simple level keys C A B D C D B A C B; answer the first eight right and the last two wrong.
keys=(2 0 1 3 2 3 1 0 2 1)
for question in $(seq 0 9); do
    letter=${keys[$question]}
    [ "$question" -ge 8 ] && letter=$(((letter + 1) % 4))
    click "$answer_x" "${answer_y[$letter]}"
    click "${step[@]}"
done

shot
expect_picture Image39
for cell in $(seq 0 9); do
    colour="srgb(0,128,0)"
    [ "$cell" -ge 8 ] && colour="srgb(192,0,0)"
    expect_pixel $((40 + 72 * cell + 4)) 484 "$colour" "cell $((cell + 1))"
done

# A hasty double-click on «оценка» where «Ok» lies over it: the grade stays on screen.
double_click "${grade_under_ok[@]}"
shot
expect_picture Image36 # eight right of ten: grade 3
expect_pixel 164 412 "srgb(213,214,223)" "«Ok» after grading"
expect_pixel 60 492 "srgb(0,0,64)" "cells hidden after grading"

sleep 0.6 # clear of the double-click interval
click "${ok[@]}"
shot
expect_picture Image1

# Cut the program's X connection, which ends it through its normal exit path; a sanitizer
# build then reports anything it found, leaks included, on the way out.
xdotool windowkill "$window" 2>/dev/null || true
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if grep -E "LeakSanitizer|AddressSanitizer|runtime error:" "$work/program.log"; then
    fail "the sanitizers reported the above"
fi

echo "1 passed, 0 failed"
