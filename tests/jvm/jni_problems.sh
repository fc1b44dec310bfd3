# Sourced by the JVM test scripts: what -Xcheck:jni and the JVM print when native code misuses JNI.
# jni_problems LOG: true when LOG holds any of it.
jni_problems() {
    grep -E 'WARNING in native method|FATAL ERROR in native method|JNI local refs|JNI call made|Exception in thread' "$1" >/dev/null
}
