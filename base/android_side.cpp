// The Android side the bridge calls through: one for the process, installed by the host.
// Without one every bridge call is skipped (the game carries on as if the method were missing).
#include "base/android_side.h"

namespace {
std::unique_ptr<AndroidSide> gSide;
}

void setAndroidSide(std::unique_ptr<AndroidSide> side) { gSide = std::move(side); }
AndroidSide* androidSide() { return gSide.get(); }
