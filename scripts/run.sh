#!/usr/bin/env bash
# Builds Quillory and starts it on the data tree beside the executable (build/runtime).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
Quillory is a desktop program and needs a display, but none was found (DISPLAY is not set).
The program is built in build/runtime. To start it on a virtual display, run:

  xvfb-run -a -s "-screen 0 1280x800x24" scripts/run.sh
MSG
  exit 1
fi

exec build/runtime/quillory "$@"
