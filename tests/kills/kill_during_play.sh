#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of play, and checks after each that the next launch reads the whole of
# what the last finished save held, or of a save begun after it: points, items, pets, rooms, clothes and all else. The
# game tells playtest of each save as it begins and finishes, and of what a launch read (playtest --saves).
# usage: kill_during_play.sh PLAYTEST KILLS SEED [SETUP PLAY [FROM]]
# SETUP is the script that makes the save from an empty data folder (the first day by default), or a folder to start
# from that holds the data folder ("data") and, after a run of playtest, the record of its saves ("saves"). PLAY is
# what each launch plays until the kill (days of care by default); a PLAY that takes a shot named "inside" is killed at
# a random moment soon after it, in the scene that it entered, and one named "leaving" where its play may leave the
# scene: a kill after that is not counted as one inside. The launches begin on the morning of FROM (2027-01-11 by
# default), which must come after the last save of a SETUP folder, and lie far enough apart that no launch begins
# before a day that the play before it reached: PLAY may move the clock on a day at a time, for as many days as a
# fast machine gets through before the kill. Random play may send the save to
# another device, after which this one shows only its code: the next launch is checked as any other, and the kills go
# on from the set-up again.
set -euo pipefail
playtest=$1
kills=$2
seed=$3
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill -KILL -- "-$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
RANDOM=$seed
data=$work/data
saves=$work/saves
first=$(date -u -d "${6:-2027-01-11} 09:00" +%s)
day() { date -u -d "@$((first + ($1 - 1) * 86400))" +%Y-%m-%dT%H:%M; }
# Days from a launch to the launch that reads its save, and from that to the next: more than PLAY goes through.
apart=60
play() { "$playtest" --shots "$work/shots" --data-dir "$data" --saves "$saves" "$@"; }

fail() {
  echo "kill $1: $2"
  tail -n 40 "$work/$3"
  exit 1
}

setup=$(readlink -f "${4:-$here/../journeys/first_day.play}")
script=$(readlink -f "${5:-$here/play.play}")
if [[ -d $setup ]]; then
  mkdir "$work/setup"
  cp -r "$setup/data" "$work/setup/data"
  if [[ -d $setup/saves ]]; then cp -r "$setup/saves" "$work/setup/saves"; else mkdir "$work/setup/saves"; fi
else
  # Ten days before the first kill, so that a set-up of several days of care ends before it.
  start=0
  [[ $# -ge 4 ]] && start=-10
  play --seed "$seed" --clock "$(day $start)" "$setup" >"$work/setup.log" 2>&1 ||
    fail 0 "the set-up did not finish" setup.log
  mkdir "$work/setup"
  mv "$data" "$saves" "$work/setup"
fi
# The data and the record of its saves as the set-up left them.
from_setup() {
  rm -rf "$data" "$saves"
  cp -r "$work/setup/data" "$data"
  cp -r "$work/setup/saves" "$saves"
}
from_setup
inside=$work/shots/inside.png
leaving=$work/shots/leaving.png
scene=
grep -q '^shot inside$' "$script" && scene=0

finished=0
later=0
moved=0
level=
for ((k = 1; k <= kills; k++)); do
  rm -f "$inside" "$leaving"
  setsid "$playtest" --shots "$work/shots" --data-dir "$data" --saves "$saves" --seed $((seed * 1000 + k)) \
    --clock "$(day $((2 * apart * (k - 1) + 1)))" "$script" >"$work/play.log" 2>&1 &
  pid=$!
  if [[ -n $scene ]]; then
    # Within a few seconds of entering the scene.
    for ((waited = 0; waited < 600; waited++)); do
      [[ ! -f $inside ]] && kill -0 "$pid" 2>/dev/null || break
      sleep 0.5
    done
    [[ -f $inside ]] || fail "$k" "the scene did not open" play.log
    sleep "$((RANDOM % 8)).$((RANDOM % 10))"
  else
    # Anywhere from the launch to a few days of care into the run.
    sleep "$((RANDOM % 16 + 1)).$((RANDOM % 10))"
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || fail "$k" "play stopped by itself" play.log
  fi
  kill -KILL -- "-$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # The game runs in a child of playtest, which may outlive it by a moment and hold the data folder till it dies.
  for ((waited = 0; waited < 100; waited++)); do
    kill -0 -- "-$pid" 2>/dev/null || break
    sleep 0.1
  done
  pid=
  [[ -n $scene && ! -e $leaving ]] && scene=$((scene + 1))

  # What may open: the last finished save, or one that had begun after it when the process died.
  last=$(<"$saves/finished")
  rm -rf "$work/may_open" "$saves/loaded"
  mkdir "$work/may_open"
  for body in "$saves"/begun-*; do
    name=${body##*/begun-}
    [[ $name < $last ]] || cp "$body" "$work/may_open/$name"
  done
  [[ -f $work/may_open/$last ]] || fail "$k" "the last finished save $last left no body" play.log

  play --seed "$k" --clock "$(day $(((2 * k - 1) * apart + 1)))" "$here/reopen.play" >"$work/reopen.log" 2>&1 ||
    fail "$k" "the save did not open after the kill" reopen.log
  [[ -f $saves/loaded ]] || fail "$k" "the launch read no save" reopen.log
  opened=
  for body in "$work"/may_open/*; do
    cmp -s "$body" "$saves/loaded" && opened=${body##*/}
  done
  if [[ -z $opened ]]; then
    echo "kill $k: the launch read neither the last finished save nor a later one"
    cmp "$work/may_open/$last" "$saves/loaded" || true
    exit 1
  fi
  if [[ $opened == "$last" ]]; then finished=$((finished + 1)); else later=$((later + 1)); fi
  if grep -q '^the save has moved to another device$' "$work/reopen.log"; then
    moved=$((moved + 1))
    from_setup
  else
    level=$(awk -F'"' '/"Lv"/ { getline; print $2; exit }' "$work/reopen.log")
  fi
done
echo "$kills kills${scene:+, $scene of them inside the scene}: each next launch read the whole of the last finished save ($finished times) or of one begun after it ($later times), and found the save moved to another device $moved times${level:+; the pet reached level $level}"
