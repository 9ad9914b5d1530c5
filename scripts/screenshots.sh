#!/usr/bin/env bash
# Takes the software catalogue's screenshots into assets/screenshots/ from the program itself: the
# release build of build-package/ (scripts/package.sh) installed into a temporary prefix, started as
# a new user on a virtual 1280 x 800 screen and clicked through: the card of the day, three readings
# of スリーカード (the last one shown with a card's meaning) and the journal with a question written.
# The cards are drawn at random, so every run takes other pictures; look at them before keeping them.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --on-virtual-screen ]; then
  scripts/install-deps.sh
  cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
  cmake --build build-package
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" --on-virtual-screen
fi

work=$(mktemp -d)
program=""
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

cmake --install build-package --prefix "$work/prefix" >/dev/null
mkdir -p "$work/home"
export HOME="$work/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_DATA_DIRS
"$work/prefix/bin/quillory" 2>"$work/quillory.log" &
program=$!

# The table is the window of the full screen's size; the program's other windows take the keys only
# once X gives them the focus (there is no window manager to do it).
table=""
for _ in $(seq 100); do
  table=$(xdotool search --onlyvisible --name '^Quillory' 2>/dev/null | head -1 || true)
  [ -n "$table" ] && break
  sleep 0.2
done
[ -n "$table" ] || { echo "Quillory did not show its table" >&2; cat "$work/quillory.log" >&2; exit 1; }
sleep 3  # the splash, the fonts and the first paint

click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1.5}"; }
keys() { xdotool windowfocus --sync "$table" key "$1"; sleep "${2:-2}"; }
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
take() {
  xdotool mousemove "${2:-1279}" "${3:-799}"
  sleep 1
  import -window root -define png:compression-level=9 "assets/screenshots/$1"
  echo "assets/screenshots/$1: $(du -k "assets/screenshots/$1" | cut -f1) KB"
}

mkdir -p assets/screenshots
strip_button_three_cards=(380 13)
start_button=(593 786)

# The card of the day, drawn on the empty table.
keys ctrl+d
click 721 602 3
take card-of-the-day.png 1279 799
xdotool windowfocus --sync "$(window '今日の一枚')" key Escape
sleep 1

# Three readings of スリーカード: start, shuffle and stop, a cut, the draw from one card of the row.
for reading in 1 2 3; do
  click "${strip_button_three_cards[@]}" 2
  click "${start_button[@]}" 2    # スタート
  click "${start_button[@]}" 1    # シャッフルスタート
  click "${start_button[@]}" 3    # stops the shuffle
  click 600 400 2                 # cuts the deck there
  click "${start_button[@]}" 2    # 次へ
  click $((440 + reading * 40)) 400 5  # draws from that card; the three are laid out and opened
  if [ "$reading" = 3 ]; then take reading.png 640 400; fi  # the middle card's meaning in the bars
  click "${start_button[@]}" 2    # 次へ: the results
  xdotool windowfocus --sync "$(window '結果一覧表示')" key Escape
  sleep 1
  click "${start_button[@]}" 2    # 次へ: the spread ends
done

# The journal, with a question written to the newest reading.
keys ctrl+j 3
click 848 476 0.5
xdotool type --delay 60 "仕事の見通し"
take journal.png

echo "Look at them before committing: the cards differ on every run."
