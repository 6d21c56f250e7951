#!/usr/bin/env bash
# Counts how often an idle game wakes up. Run on an X display with a window manager:
#   DISPLAY=:N ./scripts/measure-idle.sh [program]
# Starts the program, begins a game with the default players (Enter presses "Begin"),
# lets it settle, then sums the voluntary context switches of all its threads over 10 s.
set -euo pipefail

program=${1:-build/bin/deedhold}
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

sleep 4
xdotool search --sync --onlyvisible --pid "$pid" --name 'New Game' windowactivate --sync key Return
sleep 5

switches() { awk '/^voluntary_ctxt_switches/ { sum += $2 } END { print sum }' /proc/"$pid"/task/*/status; }
before=$(switches)
sleep 10
after=$(switches)
echo "threads: $(ls /proc/"$pid"/task | wc -l)"
awk -v n=$((after - before)) 'BEGIN { printf "voluntary context switches in 10 s: %d (%.1f per second)\n", n, n / 10 }'
