#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks what a player's desktop gets:
# the files in their places, a valid launcher entry and software-centre description, and
# an installed program that starts without a display and finds its pictures.
#   scripts/check-install.sh <build folder>
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: $0 <build folder>}
app_id=org.deedhold.Deedhold
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(bin/deedhold "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml")
for size in 48 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
while IFS= read -r picture; do expected+=("share/deedhold/$picture"); done < <(cd assets/runtime && find . -type f -printf '%P\n')
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] || fail "missing $file"
done

# The copyright and the change log in Debian's form belong to the package alone.
for file in share/doc/deedhold/copyright share/doc/deedhold/changelog.Debian.gz; do
  [ ! -e "$prefix/$file" ] || fail "the prefix install holds the package's $file"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null

# Starts the installed program without a display and waits while it opens its first
# window. A picture it cannot read is reported on the error output; the report, or the
# program ending early, is written to $work/log.
started_at=0
run_installed() {
  local wait_for=$1 pid
  QT_QPA_PLATFORM=offscreen "$prefix/bin/deedhold" >"$work/log" 2>&1 &
  pid=$!
  started_at=$SECONDS
  for ((tenth = 0; tenth < wait_for * 10; ++tenth)); do
    grep -q 'Picture' "$work/log" && break
    kill -0 "$pid" 2>/dev/null || { echo "ended early" >>"$work/log"; break; }
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# First without its pictures, to see that the report shows up and how soon: then the
# silence of the real run below means the pictures were read, not that it never looked.
mv "$prefix/share/deedhold" "$work/pictures"
run_installed 60
grep -q 'Picture not found' "$work/log" || fail "without its pictures the program did not say so: $(cat "$work/log")"
reported_after=$((SECONDS - started_at))
mv "$work/pictures" "$prefix/share/deedhold"

run_installed $((2 * reported_after + 3))
if grep -q -e 'Picture' -e 'ended early' "$work/log"; then
  fail "the installed program failed: $(cat "$work/log")"
fi
echo "install check passed: files laid out, launcher entry and metainfo valid, program started and found its pictures"
