// JniAndroidSide: the real Android side, the activity's static methods called through JNI.
// Each call gets the calling thread's JNIEnv (attaching the thread if it is not yet attached),
// looks the class and method up afresh, calls, clears any pending Java exception and deletes
// every local reference it made, so a call every frame for hours never fills the local table.
#pragma once

#include <jni.h>

#include "base/android_side.h"

class JniAndroidSide final : public AndroidSide {
public:
    explicit JniAndroidSide(JavaVM* vm) : vm_(vm) {}

    bool callVoid(const char* classPath, const char* method, const char* signature) override;
    bool callFloat(const char* classPath, const char* method, const char* signature, float& result) override;

private:
    JNIEnv* env();   // null when the thread cannot be attached
    JavaVM* vm_ = nullptr;
};
