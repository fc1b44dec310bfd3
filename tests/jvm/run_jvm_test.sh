#!/usr/bin/env bash
# Compiles the JVM test of the bridge and runs it under -Xcheck:jni in its four modes: the full
# test activity, the same in a class loader of its own (as an Android app's classes are), an
# activity lacking getScaleLevel, and no activity class at all. Fails when a check fails or when
# the JVM reports any JNI warning or error.
# Usage: run_jvm_test.sh JAVAC JAVA LIBRARY ASSET_DIR WORK_DIR
set -eu
javac=$1 java=$2 library=$3 assets=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)/java
source "$here/../jni_problems.sh"

rm -rf "$work" && mkdir -p "$work"
"$javac" -d "$work/common" $(find "$here/common" -name '*.java')
"$javac" -d "$work/activity" -cp "$work/common" "$here/activity/com/quenvale/seaside/AppActivity.java"
"$javac" -d "$work/without-scale" -cp "$work/common" "$here/activity-without-scale/com/quenvale/seaside/AppActivity.java"
"$javac" -d "$work/loader" "$here/loader/com/quenvale/seaside/loader/OwnClassLoader.java"

status=0
for mode in activity own-loader without-scale without-activity; do
    main=(-cp "$work/common:$work/$mode")
    case $mode in
        without-activity) main=(-cp "$work/common") ;;
        own-loader) main=(-cp "$work/loader" com.quenvale.seaside.loader.OwnClassLoader "$work/common:$work/activity") ;;
    esac
    out=$work/$mode.log
    if ! "$java" -Xcheck:jni "${main[@]}" com.quenvale.seaside.test.BridgeTest "$mode" "$library" "$assets" >"$out" 2>&1; then
        echo "== $mode: the test failed"; status=1
    fi
    cat "$out"
    if jni_problems "$out"; then
        echo "== $mode: the JVM reported a JNI problem (above)"; status=1
    fi
done
exit $status
