#!/usr/bin/env bash
# The long monkey: a million gestures over the whole game in the sanitizer build, in parallel
# shards of consecutive seeds, each with a store file of its own. Fails when any shard fails
# (a check, a crash, a sanitizer report or a leak); each shard's report is in OUT/seed-N.log.
#   tests/monkey/long_run.sh [BUILD_DIR] [GESTURES] [SHARDS] [OUT]
#   (defaults: build-asan, 1000000, the number of cores, build-asan/monkey-long)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-asan} gestures=${2:-1000000} shards=${3:-$(nproc)}
out=${4:-$build/monkey-long}
monkey=$build/tests/monkey/quenvale-monkey
[ -x "$monkey" ] || { echo "long_run: $monkey is not built (scripts/build.sh build-asan -DQV_SANITIZE=ON)" >&2; exit 1; }
mkdir -p "$out"
rm -f "$out"/seed-*.log "$out"/seed-*.store

each=$(( (gestures + shards - 1) / shards ))
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
pids=()
for seed in $(seq 1 "$shards"); do
    "$monkey" --gestures "$each" --seed "$seed" --store "$out/seed-$seed.store" >"$out/seed-$seed.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
    seed=$((i + 1))
    if ! wait "${pids[$i]}"; then
        echo "long_run: seed $seed FAILED (replay: $monkey --gestures $each --seed $seed --script-out replay.qvs)"
        tail -n 30 "$out/seed-$seed.log"
        status=1
    fi
done
total=$(cat "$out"/seed-*.log | sed -n 's/^monkey: seed [0-9]*, \([0-9]*\) gestures, \([0-9]*\) input events, \([0-9]*\) frames.*/\1 \2 \3/p' |
        awk '{g += $1; e += $2; f += $3} END {printf "%d gestures, %d input events, %d frames (%.1f h of game time)", g, e, f, f / 216000}')
longest=$(cat "$out"/seed-*.log | sed -n 's/^monkey: longest input-off stretch \([0-9]*\) frames.* in \([^;]*\);.*largest scene graph \([0-9]*\) nodes; most actions \([0-9]*\).*/\1 \2 \3 \4/p' |
        awk '$1 > off {off = $1; where = $2} $3 > nodes {nodes = $3} $4 > actions {actions = $4}
             END {printf "longest input-off stretch %d frames (in %s), largest scene graph %d nodes, most actions %d",
                  off, where, nodes, actions}')
echo "long_run: $shards shards, $total; $longest"
[ $status -eq 0 ] && echo "long_run: ok" || echo "long_run: FAILED"
exit $status
