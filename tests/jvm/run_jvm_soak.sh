#!/usr/bin/env bash
# Compiles the JVM test classes and runs the bridge soak under -Xcheck:jni for FRAMES frames.
# Fails when a check fails or when the JVM reports any JNI warning or error.
# Usage: run_jvm_soak.sh JAVAC JAVA LIBRARY ASSET_DIR WORK_DIR FRAMES
set -eu
javac=$1 java=$2 library=$3 assets=$4 work=$5 frames=$6
here=$(cd "$(dirname "$0")" && pwd)/java
source "$here/../jni_problems.sh"

rm -rf "$work" && mkdir -p "$work"
"$javac" -d "$work/common" $(find "$here/common" -name '*.java')
"$javac" -d "$work/activity" -cp "$work/common" "$here/activity/com/quenvale/seaside/AppActivity.java"

status=0
out=$work/soak.log
# A fixed heap, touched in full at start: the JVM's own growth stays out of the resident figure,
# which then measures the game's native side.
heap=(-Xms64m -Xmx64m -XX:+AlwaysPreTouch)
if ! "$java" "${heap[@]}" -Xcheck:jni -cp "$work/common:$work/activity" com.quenvale.seaside.test.BridgeSoak "$frames" "$library" "$assets" >"$out" 2>&1; then
    echo "== soak: the test failed"; status=1
fi
cat "$out"
if jni_problems "$out"; then
    echo "== soak: the JVM reported a JNI problem (above)"; status=1
fi
exit $status
