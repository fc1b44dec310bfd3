#!/usr/bin/env bash
# The gallery's screens drawn through SDL's opengles2 renderer (Mesa's, under Xvfb) and through
# its software renderer must look alike. Exits 77 (skipped) where Xvfb is not installed or the
# driver cannot draw here; a failing shot's two pictures are left in a folder it names.
set -euo pipefail
parity=$1
assets=$2
shots=$3
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed (apt-get install xvfb)"; exit 77; }
out=$(mktemp -d)
status=0
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" "$parity" "$assets" "$shots" opengles2 "$out" || status=$?
if [ "$status" -eq 1 ]; then echo "the pictures of the shots that differ are in $out"; else rm -rf "$out"; fi
exit "$status"
