#!/usr/bin/env python3
"""Whole-program figures on a virtual display: start-up time and peak memory of Quillory with the
shipped data beside an empty Qt window (the framework's floor), and the CPU the program uses while a
reading waits for a click.

    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLORY_BUILD_BENCH=ON
    cmake --build build-bench && bench/startup.py build-bench [runs]
"""
import os
import statistics
import subprocess
import sys
import time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-bench")
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
program = os.path.join(build, "runtime", "quillory")
empty = os.path.join(build, "bench", "empty_window")
display = ":87"


def start(path):
    env = dict(os.environ, DISPLAY=display, QUILLORY_STARTUP_PROBE="1")
    env.pop("QT_QPA_PLATFORM", None)
    began = time.monotonic_ns()
    process = subprocess.Popen([path], env=env, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               cwd=os.path.dirname(path))
    for raw in process.stderr:
        line = raw.decode(errors="replace").split()
        if len(line) == 4 and line[0] == "first-paint":
            return process, (int(line[1]) - began) / 1e6, int(line[3])
    raise RuntimeError(f"{path} ended without painting")


def measure(paths):
    """Runs the programs in turn, so that the machine's drift during the runs falls on each alike."""
    times = {path: [] for path in paths}
    peaks = {path: [] for path in paths}
    for _ in range(runs):
        for path in paths:
            process, ms, peak = start(path)
            times[path].append(ms)
            peaks[path].append(peak)
            process.kill()
            process.wait()
            # The display server frees a killed client's windows and images after it has gone; the
            # next start would pay for that work.
            time.sleep(0.5)
    return [(statistics.median(times[path]), statistics.median(peaks[path]), min(times[path]), max(times[path]))
            for path in paths]


def ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def waiting_cpu():
    process, _, _ = start(program)
    env = dict(os.environ, DISPLAY=display)
    time.sleep(2)
    # Spread 1 from the strip, then the start button: the reading runs to its first wait for a click.
    subprocess.run(["xdotool", "mousemove", "167", "13", "click", "1"], env=env, check=True)
    time.sleep(2)
    subprocess.run(["xdotool", "mousemove", "593", "787", "click", "1"], env=env, check=True)
    time.sleep(3)
    before = ticks(process.pid)
    time.sleep(10)
    used = ticks(process.pid) - before
    process.kill()
    process.wait()
    return used * 1000 / os.sysconf("SC_CLK_TCK")


xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(1.5)
try:
    (app_ms, app_kb, app_min, app_max), (floor_ms, floor_kb, floor_min, floor_max) = measure([program, empty])
    print(f"start-up to first painted table: median {app_ms:.0f} ms (min {app_min:.0f}, max {app_max:.0f}), "
          f"peak {app_kb / 1024:.1f} MiB over {runs} runs")
    print(f"empty Qt window:                  median {floor_ms:.0f} ms (min {floor_min:.0f}, max {floor_max:.0f}), "
          f"peak {floor_kb / 1024:.1f} MiB")
    print(f"ratio: {app_ms / floor_ms:.2f} x the time, {app_kb / floor_kb:.2f} x the memory of the floor")
    print(f"CPU while a reading waits for a click, 10 s: {waiting_cpu():.0f} ms")
finally:
    xvfb.terminate()
