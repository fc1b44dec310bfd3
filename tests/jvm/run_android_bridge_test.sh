#!/usr/bin/env bash
# Compiles the Android app's plain-Java bridge decisions (android/, without the Android-only
# classes) with their test and runs it on the JVM against the stand-in of the Android calls.
# Usage: run_android_bridge_test.sh JAVAC JAVA SOURCE_DIR WORK_DIR
set -euo pipefail
javac=$1 java=$2 source=$3 work=$4
app=$source/android/app/src/main/java/com/quenvale/seaside
rm -rf "$work" && mkdir -p "$work"
"$javac" -d "$work" "$app/AndroidCalls.java" "$app/BridgeActions.java" \
  "$(dirname "$0")/java/android/com/quenvale/seaside/test/BridgeActionsTest.java"
exec "$java" -cp "$work" com.quenvale.seaside.test.BridgeActionsTest
