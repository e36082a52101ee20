#!/usr/bin/env bash
# Fails, naming each finding, where clang-tidy as .clang-tidy sets it finds fault with the game's own code. It reads
# what this branch changes against main, or what the last commit changed when the branch is main itself: a source reads
# in about ten seconds, so the whole of src/ (--all) takes an hour of one core. A changed header is read through the
# source of its name beside it.
set -uo pipefail
source=$1 build=$2
shift 2
cd "$source"
if [[ ${1:-} == --all ]]; then
  candidates=$(git ls-files -- 'src/*.cpp')
else
  base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || echo HEAD~1)
  [[ $base == $(git rev-parse HEAD) ]] && base=HEAD~1
  candidates=$({
    git diff --name-only "$base" -- 'src/*.cpp' 'src/*.h'
    git ls-files --others --exclude-standard -- 'src/*.cpp' 'src/*.h'
  } | sed 's/\.h$/.cpp/' | sort -u)
fi
files=()
for file in $candidates; do [[ -f $file ]] && files+=("$file"); done
if ((${#files[@]} == 0)); then
  echo "No source of the game to read."
  exit 0
fi
# The build's commands, less what only gcc knows: its precompiled header and the warnings that clang lacks.
commands=$(mktemp -d)
trap 'rm -rf "$commands"' EXIT
sed -E 's# -include [^ ]*cmake_pch\.hxx##; s# -Winvalid-pch##; s# -Werror# -Wno-unknown-warning-option#' \
  "$build/compile_commands.json" >"$commands/compile_commands.json"
echo "Reading ${#files[@]} sources."
report=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 2 -P "${TIDY_JOBS:-4}" clang-tidy -p "$commands" --quiet --warnings-as-errors='*' 2>&1)
status=$?
findings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' <<<"$report" | sort -u)
if ((status != 0)) || [[ -n $findings ]]; then
  echo "${findings:-$report}" >&2
  exit 1
fi
