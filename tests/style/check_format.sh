#!/usr/bin/env bash
# Fails, naming each file, where a C++ source differs from what .clang-format makes of it.
set -uo pipefail
cd "$1"
# What is listed but deleted is left out.
present() { while IFS= read -r -d '' file; do [[ -f $file ]] && printf '%s\0' "$file"; done; }
report=$(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | present |
  xargs -0 -n 200 clang-format --style=file --dry-run --Werror 2>&1 >/dev/null) && exit 0
drifting=$(grep -o '^[^: ]*\.\(cpp\|h\):[0-9]*:[0-9]*: error' <<<"$report" | cut -d: -f1 | sort -u)
if [[ -z $drifting ]]; then
  echo "$report" >&2
else
  while read -r file; do echo "$file is not formatted: run clang-format -i $file" >&2; done <<<"$drifting"
fi
exit 1
