#!/usr/bin/env bash
# Plays the whole game through quenvale-sim: the part scripts of this folder in order, with a
# fresh store file, writing the trace to OUT/trace.jsonl. With --valgrind the simulator runs
# under memcheck and the run fails on any error or on memory definitely lost.
#   tests/autoplay/play.sh [--valgrind] [BUILD_DIR] [OUT]     (defaults: build, BUILD_DIR/autoplay)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
valgrind=()
if [ "${1:-}" = "--valgrind" ]; then
    shift
    command -v valgrind >/dev/null || { echo "play: valgrind is not installed (apt-get install valgrind)" >&2; exit 77; }
    valgrind=(valgrind --tool=memcheck --error-exitcode=3 --leak-check=full --errors-for-leak-kinds=definite
              --show-leak-kinds=definite --track-origins=yes)
fi
build=$(cd "${1:-$here/../../build}" && pwd)
out=${2:-$build/autoplay}
mkdir -p "$out"
cat "$here"/[0-9]*.qvs > "$out/whole-game.qvs"
rm -f "$out/game.store"
"${valgrind[@]}" "$build/hosts/sim/quenvale-sim" --store "$out/game.store" --trace "$out/trace.jsonl" "$out/whole-game.qvs"
echo "play: $(wc -l < "$out/trace.jsonl") trace events in $out/trace.jsonl"
