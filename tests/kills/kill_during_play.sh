#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of play, and checks after each that the next launch opens the save
# and finds at least what the last finished save held: the puppy, and a level no lower than before.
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
day() { date -u -d "@$((1799571600 + $1 * 86400))" +%Y-%m-%dT%H:%M; }  # From 2027-01-10 09:00 on.

fail() {
  echo "kill $1: $2"
  tail -n 40 "$work/$3"
  exit 1
}

"$playtest" --shots "$work/shots" --seed "$seed" --data-dir "$data" --clock "$(day 0)" "$here/../journeys/first_day.play" >"$work/setup.log" 2>&1 ||
  fail 0 "the first day did not finish" setup.log

level=1
for ((k = 1; k <= kills; k++)); do
  setsid "$playtest" --shots "$work/shots" --seed $((seed * 1000 + k)) --data-dir "$data" --clock "$(day $((2 * k - 1)))" "$here/play.play" \
    >"$work/play.log" 2>&1 &
  pid=$!
  # Anywhere from the launch to a few days of care into the run.
  sleep "$((RANDOM % 16 + 1)).$((RANDOM % 10))"
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || fail "$k" "play stopped by itself" play.log
  fi
  kill -KILL -- "-$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=

  "$playtest" --shots "$work/shots" --seed "$k" --data-dir "$data" --clock "$(day $((2 * k)))" "$here/reopen.play" >"$work/reopen.log" 2>&1 ||
    fail "$k" "the save did not open after the kill" reopen.log
  now=$(awk -F'"' '/"Lv"/ { getline; print $2; exit }' "$work/reopen.log")
  [[ $now =~ ^[0-9]+$ ]] || fail "$k" "the room shows no level" reopen.log
  ((now >= level)) || fail "$k" "the level fell from $level to $now" reopen.log
  level=$now
done
echo "$kills kills, each followed by a sound launch; the puppy reached level $level"
