#!/bin/sh
# Compiles the JVM test of the bridge and runs it under -Xcheck:jni in its three modes: the full
# test activity, an activity lacking getScaleLevel, and no activity class at all. Fails when a
# check fails or when the JVM reports any JNI warning or error.
# Usage: run_jvm_test.sh JAVAC JAVA LIBRARY ASSET_DIR WORK_DIR
set -eu
javac=$1 java=$2 library=$3 assets=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)/java

rm -rf "$work" && mkdir -p "$work"
"$javac" -d "$work/common" $(find "$here/common" -name '*.java')
"$javac" -d "$work/activity" -cp "$work/common" "$here/activity/com/quenvale/seaside/AppActivity.java"
"$javac" -d "$work/without-scale" -cp "$work/common" "$here/activity-without-scale/com/quenvale/seaside/AppActivity.java"

status=0
for mode in activity without-scale without-activity; do
    case $mode in
        without-activity) classes=$work/common ;;
        *) classes=$work/common:$work/$mode ;;
    esac
    out=$work/$mode.log
    if ! "$java" -Xcheck:jni -cp "$classes" com.quenvale.seaside.test.BridgeTest "$mode" "$library" "$assets" >"$out" 2>&1; then
        echo "== $mode: the test failed"; status=1
    fi
    cat "$out"
    if grep -E 'WARNING in native method|FATAL ERROR in native method|JNI local refs|JNI call made|Exception in thread' "$out" >/dev/null; then
        echo "== $mode: the JVM reported a JNI problem (above)"; status=1
    fi
done
exit $status
