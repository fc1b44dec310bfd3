#!/usr/bin/env bash
# Compiles the JVM test of the SDL host and runs it under -Xcheck:jni and Xvfb: the game library
# System.load()ed once, its SDL_main run twice on SDL's thread (SdlHostTest); then the same
# library's SDL_main run from Python, without Java. Fails when a check fails or when the JVM
# reports any JNI warning or error. Exits 77 (skipped) without Xvfb.
# Usage: run_sdl_host_test.sh JAVAC JAVA GAME_LIBRARY RUNNER_LIBRARY WORK_DIR
set -eu
javac=$1 java=$2 library=$3 runner=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
source "$here/jni_problems.sh"
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is not installed (apt-get install xvfb)"; exit 77; }
xvfb=(xvfb-run -a -s "-screen 0 1024x768x24")

rm -rf "$work" && mkdir -p "$work"
"$javac" -d "$work/classes" $(find "$here/java/common" "$here/java/sdl-host" -name '*.java') \
    "$here/java/activity/com/quenvale/seaside/AppActivity.java"

status=0
out=$work/sdl-host.log
if ! SDL_AUDIODRIVER=dummy "${xvfb[@]}" "$java" -Xcheck:jni -cp "$work/classes" \
        com.quenvale.seaside.test.SdlHostTest "$library" "$runner" "$work" >"$out" 2>&1; then
    echo "== sdl-host: the test failed"; status=1
fi
cat "$out"
if jni_problems "$out"; then
    echo "== sdl-host: the JVM reported a JNI problem (above)"; status=1
fi

# Loaded by a process that is no JVM (no JNI_OnLoad): the host says so and plays on the stand-in.
lone=$work/without-java.log
run_main='import ctypes, sys
library, *options = sys.argv[1:]
argv = [b"quenvale"] + [o.encode() for o in options]
sys.exit(ctypes.CDLL(library).SDL_main(len(argv), (ctypes.c_char_p * (len(argv) + 1))(*argv, None)))'
if ! SDL_AUDIODRIVER=dummy "${xvfb[@]}" python3 -c "$run_main" "$library" \
        --unpaced --software --frames 60 --store "$work/without-java.store" 2>"$lone"; then
    echo "== without Java: SDL_main failed"; cat "$lone"; status=1
elif ! grep -q "Java did not load the library" "$lone"; then
    echo "== without Java: the host did not say it took the stand-in"; cat "$lone"; status=1
else
    echo "ok    without Java: the stand-in Android side, said on standard error"
fi
exit $status
