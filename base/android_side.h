// The Android side as the bridge sees it: static methods of the activity class, by name and
// signature. Two implementations: the real one through JNI (app/jni_android_side.*) and the
// stand-in of the simulator and the desktop player (app/standin_android_side.*).
#pragma once

#include <memory>

class AndroidSide {
public:
    virtual ~AndroidSide() = default;
    // Calls a static void method; false when the class or method is not found.
    virtual bool callVoid(const char* classPath, const char* method, const char* signature) = 0;
    // Calls a static float method; false (result untouched) when not found.
    virtual bool callFloat(const char* classPath, const char* method, const char* signature, float& result) = 0;
};

void setAndroidSide(std::unique_ptr<AndroidSide> side);   // owned from now on
AndroidSide* androidSide();                                // null: every call is skipped
