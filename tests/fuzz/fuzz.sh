#!/usr/bin/env bash
# Builds and runs the fuzz targets.
#   fuzz.sh build SOURCE_DIR TREE             configure TREE with clang and -DQV_FUZZ=ON, build the targets
#   fuzz.sh run SOURCE_DIR TREE TARGET SECS   run fuzz_TARGET for SECS seconds on corpus/TARGET
# Exits 77 (skipped) with a message when clang or its fuzzer runtime is missing. New inputs the
# fuzzer finds go to TREE/work/TARGET, never into the committed corpus; a crash leaves its input
# in TREE/work/TARGET-crash-* and the run fails.
set -euo pipefail
mode=$1 src=$2 tree=$3

clang=$(command -v clang++ || command -v clang++-14 || true)
if [ -z "$clang" ]; then
    echo "fuzz: skipped, clang++ is not installed (apt-get install clang-14 libclang-rt-14-dev)"
    exit 77
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
        "$clang" -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - 2>/dev/null; then
    echo "fuzz: skipped, $clang cannot link libFuzzer (apt-get install libclang-rt-14-dev)"
    exit 77
fi

case $mode in
build)
    cmake -S "$src" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_C_COMPILER="${clang/clang++/clang}" \
        -DQV_FUZZ=ON -DBUILD_TESTING=OFF >"$tree.configure.log" 2>&1 || { cat "$tree.configure.log"; exit 1; }
    cmake --build "$tree" --target quenvale_fuzzers
    ;;
run)
    target=$4 seconds=$5
    work=$tree/work/$target
    mkdir -p "$work"
    dict=()
    [ -f "$src/tests/fuzz/$target.dict" ] && dict=(-dict="$src/tests/fuzz/$target.dict")
    "$tree/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -error_exitcode=1 \
        -print_final_stats=1 -artifact_prefix="$work-" "${dict[@]}" "$work" "$src/tests/fuzz/corpus/$target"
    ;;
*)
    echo "usage: fuzz.sh build SOURCE_DIR TREE | run SOURCE_DIR TREE TARGET SECONDS" >&2
    exit 2
    ;;
esac
