#!/usr/bin/env bash
# Fails, naming each file, where a C++ source differs from what .clang-format makes of it.
set -euo pipefail
cd "$1"
drift=0
while IFS= read -r -d '' file; do
  if ! clang-format --style=file "$file" | cmp -s - "$file"; then
    echo "$file is not formatted: run clang-format -i $file" >&2
    drift=1
  fi
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
exit $drift
