#!/usr/bin/env bash
# Fails when a C++ source is not formatted as .clang-format says; prints the files to run
# clang-format -i on.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h')
fi

unformatted=()
for f in "${files[@]}"; do
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then unformatted+=("$f"); fi
done
if [ ${#unformatted[@]} -ne 0 ]; then
  echo "Not formatted (clang-format -i these):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
echo "Formatting holds for ${#files[@]} files."
