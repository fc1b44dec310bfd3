// The Android side of the web host: the stand-in of the other hosts (it answers the scale from
// the page's address, lacks the methods the address names, and traces every call), plus what a
// phone would do, shown by the page: the exit dialog asks whether to leave the page, and the
// store, share and advert methods show a short note over the game for about two seconds.
#pragma once

#include <set>
#include <string>

#include "app/standin_android_side.h"

class WebAndroidSide final : public AndroidSide {
public:
    WebAndroidSide(float scaleAnswer, std::set<std::string> missing);
    bool callVoid(const char* classPath, const char* method, const char* signature) override;
    bool callFloat(const char* classPath, const char* method, const char* signature, float& result) override;

private:
    StandInAndroidSide standIn_;
};
