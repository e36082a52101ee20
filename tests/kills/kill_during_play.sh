#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of play, and checks after each that the next launch reads the whole of
# what the last finished save held, or of a save begun after it: points, items, pets, rooms, clothes and all else. The
# game tells playtest of each save as it begins and finishes, and of what a launch read (playtest --saves).
# usage: kill_during_play.sh PLAYTEST KILLS SEED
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
day() { date -u -d "@$((1799571600 + $1 * 86400))" +%Y-%m-%dT%H:%M; }  # From 2027-01-10 09:00 on.
play() { "$playtest" --shots "$work/shots" --data-dir "$data" --saves "$saves" "$@"; }

fail() {
  echo "kill $1: $2"
  tail -n 40 "$work/$3"
  exit 1
}

play --seed "$seed" --clock "$(day 0)" "$here/../journeys/first_day.play" >"$work/setup.log" 2>&1 ||
  fail 0 "the first day did not finish" setup.log

finished=0
later=0
for ((k = 1; k <= kills; k++)); do
  setsid "$playtest" --shots "$work/shots" --data-dir "$data" --saves "$saves" --seed $((seed * 1000 + k)) \
    --clock "$(day $((2 * k - 1)))" "$here/play.play" >"$work/play.log" 2>&1 &
  pid=$!
  # Anywhere from the launch to a few days of care into the run.
  sleep "$((RANDOM % 16 + 1)).$((RANDOM % 10))"
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || fail "$k" "play stopped by itself" play.log
  fi
  kill -KILL -- "-$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=

  # What may open: the last finished save, or one that had begun after it when the process died.
  last=$(<"$saves/finished")
  rm -rf "$work/may_open" "$saves/loaded"
  mkdir "$work/may_open"
  for body in "$saves"/begun-*; do
    name=${body##*/begun-}
    [[ $name < $last ]] || cp "$body" "$work/may_open/$name"
  done
  [[ -f $work/may_open/$last ]] || fail "$k" "the last finished save $last left no body" play.log

  play --seed "$k" --clock "$(day $((2 * k)))" "$here/reopen.play" >"$work/reopen.log" 2>&1 ||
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
done
level=$(awk -F'"' '/"Lv"/ { getline; print $2; exit }' "$work/reopen.log")
echo "$kills kills: each next launch read the whole of the last finished save ($finished times) or of one begun after it ($later times); the puppy reached level $level"
