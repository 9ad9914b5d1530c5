#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehaviorSanitizer) in build-fuzz,
# seeds their corpora from the shipped data and runs each for the given time.
#
#   scripts/fuzz.sh <fields|data_files|result_record|cp932|all> <seconds>
#
# 0 seconds builds and seeds only. Corpora grow in build-fuzz/corpus/<target>, crash inputs land in
# build-fuzz/crashes/<target>/ and each run's output in build-fuzz/logs/<target>.log. A crash input
# worth keeping goes to fuzz/regressions/<target>/, which the test command replays.
# QUILLORY_FUZZ_DATA may name a program folder (with DATA and RUNE) to seed from.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

targets=(fields data_files result_record cp932)
if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 <${targets[*]// /|}|all> <seconds>" >&2
  exit 2
fi
if [ "$1" = all ]; then
  chosen=("${targets[@]}")
elif [[ " ${targets[*]} " == *" $1 "* ]]; then
  chosen=("$1")
else
  echo "unknown target: $1 (one of: ${targets[*]} all)" >&2
  exit 2
fi
seconds=$2

if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends clang
fi
scripts/install-deps.sh

build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORY_FUZZ=ON >/dev/null
cmake --build "$build" --target "${chosen[@]/#/fuzz_}"

# The shipped data: a program folder built beside the sources, else the data tool run here.
data=""
for candidate in "${QUILLORY_FUZZ_DATA:-}" build/runtime build/generated-runtime; do
  if [ -n "$candidate" ] && [ -f "$candidate/DATA/TAROT.DAT" ]; then
    data=$(cd "$candidate" && pwd)
    break
  fi
done
if [ -z "$data" ]; then
  data=$build/seed-data
  if [ ! -f "$data/DATA/TAROT.DAT" ]; then
    cmake --build "$build" --target quillory-data
    tool=$(find "$build/tools" -type f -name quillory-data -perm -u+x | head -n 1)
    mkdir -p "$data/DATA" "$data/RUNE"
    "$tool" compile-all assets/spreads "$data/DATA"
    "$tool" cards assets/cards/tarot.txt assets/cards/rune.txt "$data"
    "$tool" settings assets/settings/TAROT.txt "$data"
  fi
fi
echo "seeding from $data"

# seed <target> <file> [selector byte]: the data-file target reads its first byte as the reader choice.
seed() {
  local dir=$build/seeds/$1 name
  name=$(basename "$2")
  if [ $# -eq 3 ]; then
    { printf "\\x$(printf %02x "$3")"; cat "$2"; } >"$dir/$3-$name"
  else
    cp "$2" "$dir/$name"
  fi
}

shopt -s nullglob
for target in "${chosen[@]}"; do
  rm -rf "$build/seeds/$target"
  mkdir -p "$build/seeds/$target" "$build/corpus/$target" "$build/crashes/$target" "$build/logs"
  cp fuzz/regressions/"$target"/* "$build/seeds/$target/" 2>/dev/null || true
  case $target in
    fields | cp932)
      for f in "$data"/DATA/*.DAT "$data"/RUNE/*.DAT tests/data/*/*; do seed "$target" "$f"; done
      ;;
    data_files)
      # The selector: byte % 6 picks the reader, byte / 6 its kind, file number or table.
      for f in "$data"/DATA/TAROT.DAT; do seed data_files "$f" 0; done
      for k in 1 2 3 4; do
        for f in "$data"/DATA/CARD$k.DAT; do seed data_files "$f" $((1 + 6 * (k - 1))); done
        for f in "$data"/RUNE/RUNE$k.DAT; do seed data_files "$f" $((2 + 6 * (k - 1))); done
      done
      for f in "$data"/DATA/SP*.DAT; do
        seed data_files "$f" 3
        seed data_files "$f" 21
        seed data_files "$f" 4
      done
      for f in "$data"/DATA/LOG*.DAT; do seed data_files "$f" 5; done
      ;;
    result_record)
      # A log file holds the version and then the record as its one field.
      for f in "$data"/DATA/LOG*.DAT; do
        perl -0777 -pe 's/^\[[^\]]*\]\[//; s/\]\s*\z//' "$f" >"$build/seeds/result_record/$(basename "$f")"
      done
      ;;
  esac
done

if [ "$seconds" -eq 0 ]; then exit 0; fi

failed=()
for target in "${chosen[@]}"; do
  echo "fuzzing $target for $seconds s"
  set +e
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target/" "$build/corpus/$target" "$build/seeds/$target" \
    2>&1 | tee "$build/logs/$target.log" | grep -E '^#[0-9]+.*(DONE|pulse)|ERROR|SUMMARY|stat::'
  status=${PIPESTATUS[0]}
  set -e
  if [ "$status" -ne 0 ]; then failed+=("$target"); fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "findings in: ${failed[*]} (inputs in $build/crashes/, output in $build/logs/)" >&2
  exit 1
fi
