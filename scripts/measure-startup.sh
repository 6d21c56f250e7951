#!/usr/bin/env bash
# Times how long the game takes to show its first window, against a bare Qt window, with a
# D-Bus session bus and without one (as under a bare window manager started by startx).
# Run on an X display with a window manager:
#   DISPLAY=:N ./scripts/measure-startup.sh [build folder] [runs]
# Prints each case's median over the runs, in seconds. Without a bus, a bus that a run
# has the D-Bus library start is ended after it, so every run starts as the first would.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
runs=${2:-9}
cmake --build "$build" --target deedhold bare_window >/dev/null
work=$(mktemp -d)
bus_pid=
trap 'rm -rf "$work"; [ -z "$bus_pid" ] || kill "$bus_pid"' EXIT

# The environment of the runs: set by the case being measured.
run_env=(env)

# Ends the buses that a run had the D-Bus library start: they carry the run's mark.
end_marked_buses() {
  local pid
  for pid in $(pgrep -x 'dbus-launch|dbus-daemon' || true); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "DEEDHOLD_STARTUP_RUN=$$" && kill "$pid" 2>/dev/null
  done
  return 0
}

# Milliseconds from the start of `program` to its first visible window.
time_to_window() {
  local start end pid
  start=$(date +%s%N)
  "${run_env[@]}" DEEDHOLD_STARTUP_RUN=$$ "$1" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$1 ended before it showed a window" >&2; exit 1; }
    sleep 0.01
  done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  end_marked_buses
  echo $(((end - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] / 1000 }'; }

# Runs the two programs in turn, so a change in the machine's load touches both alike.
measure() {
  local label=$1 run bare game
  for ((run = 0; run < runs; ++run)); do
    time_to_window "$build/bin/bare_window" >>"$work/$label-bare"
    time_to_window "$build/bin/deedhold" >>"$work/$label-game"
  done
  bare=$(median <"$work/$label-bare")
  game=$(median <"$work/$label-game")
  echo "$label: bare Qt window ${bare} s, game ${game} s, ratio $(awk -v g="$game" -v b="$bare" 'BEGIN { printf "%.2f", g / b }')"
}

run_env=(env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work")
measure "without a session bus"

read -r address bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d' ')
run_env=(env DBUS_SESSION_BUS_ADDRESS="$address")
measure "with a session bus"
echo "machine load (1, 5, 15 min): $(cut -d' ' -f1-3 /proc/loadavg)"
