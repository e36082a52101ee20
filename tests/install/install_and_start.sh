#!/usr/bin/env bash
# Installs the game into a fresh prefix as a desktop would have it, checks the menu entry, the software centre's
# description and the icons with the desktop's own validators, then starts the game as its menu entry says, far from any
# build folder, on a display of its own, until its title shows.
# usage: install_and_start.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill -KILL -- "-$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$1"
  [[ $# -gt 1 ]] && tail -n 30 "$2"
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed" "$work/install.log"

entries=("$prefix"/share/applications/*.desktop)
[[ ${#entries[@]} -eq 1 && -f ${entries[0]} ]] || fail "expected one menu entry in share/applications"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
desktop-file-validate "$entry" || fail "the menu entry is not valid"
description=$prefix/share/metainfo/$id.metainfo.xml
[[ -f $description ]] || fail "no description share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net --pedantic "$description" || fail "the description is not valid"

field() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
[[ $(field Icon) == "$id" ]] || fail "the entry's icon is $(field Icon), not $id"
# A PNG gives its width and height as the big-endian words at bytes 16 and 20.
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $icon ]] || fail "no icon of $size pixels"
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
  [[ $width == "$size" && $height == "$size" ]] || fail "the icon of $size pixels is $width x $height"
done

# Exec is one quoted path: the game, inside the prefix.
program=$(field Exec)
program=${program#\"}
program=${program%\"}
[[ $program == "$prefix/bin/"* && -x $program ]] || fail "the entry starts $program, which is not the installed game"

# The build folder is out of reach: the game must find all that it ships beside itself, and serve its own content from
# there. A first start asks a few questions before the title; each is answered by a click where a player's would go,
# given as a share of the window's width and height, again until the game moves on.
mkdir -p "$work/home"
cd "$work/home"
log=$work/game.log
: >"$log"  # The first look for a line may come before the game has opened its log.
display=$(( (RANDOM % 400) + 200 ))
while [[ -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/display.log" 2>&1 &
server=$!
export DISPLAY=:$display
HOME=$work/home XDG_DATA_HOME= XDG_CACHE_HOME= XDG_STATE_HOME= XDG_CONFIG_HOME= \
  LP_NUM_THREADS=${LP_NUM_THREADS:-2} setsid "$program" --verbose >"$log" 2>&1 &
pid=$!
trap 'cleanup; kill $server 2>/dev/null || true' EXIT

# Waits up to four minutes for a line of the log; with a place, clicks there every few seconds meanwhile.
await() {
  local line=$1 x=${2:-} y=${3:-} window
  for ((second = 0; second < 240; ++second)); do
    grep -qF -- "$line" "$log" && return 0
    kill -0 "$pid" 2>/dev/null || fail "the installed game stopped before \"$line\"" "$log"
    if [[ -n $x ]] && ((second % 4 == 3)) && window=$(xdotool search --name '^Trellowin$' 2>/dev/null | head -n 1); then
      eval "$(xdotool getwindowgeometry --shell "$window")"
      xdotool mousemove --window "$window" $((WIDTH * x / 1000)) $((HEIGHT * y / 1000)) click 1
    fi
    sleep 1
  done
  fail "the installed game never logged \"$line\"" "$log"
}

await "0 -> 6 @ SaveDataMigrationControllerFSM"
await "2 -> 3 @ AssetBundleDLFSM" 295 637        # No save to bring over.
await "3 -> 4 @ AssetBundleDLFSM" 500 632        # Fetch the content, from the game's own server,
await "0 -> 1 @ ScreenSettingsFSM"               # which takes a while.
await "7 -> 8 @ TitleFSM" 500 944                # The screen settings as they are.
await "8 -> 9 @ TitleFSM" 500 845                # The terms,
await "9 -> 10 @ TitleFSM" 500 845               # and the privacy notice.
[[ -n ${TRELLOWIN_INSTALL_SHOT:-} ]] && ffmpeg -loglevel error -y -f x11grab -video_size 1280x1024 -i ":$display" \
  -frames:v 1 "$TRELLOWIN_INSTALL_SHOT"
! grep -q "^error:" "$log" || fail "the installed game logged an error" "$log"
echo "the installed game shows its title"
