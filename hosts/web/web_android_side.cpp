// WebAndroidSide: every call goes to the stand-in; a found exit dialog is shown by the page.
#include "hosts/web/web_android_side.h"

#include <cstring>

#include "hosts/web/browser.h"

WebAndroidSide::WebAndroidSide(float scaleAnswer, std::set<std::string> missing) {
    standIn_.setScaleAnswer(scaleAnswer);
    standIn_.setMissing(std::move(missing));
}

bool WebAndroidSide::callVoid(const char* classPath, const char* method, const char* signature) {
    const bool found = standIn_.callVoid(classPath, method, signature);
    if (found && std::strcmp(method, "extiDialog") == 0) qvjs_exitDialog();
    return found;
}

bool WebAndroidSide::callFloat(const char* classPath, const char* method, const char* signature, float& result) {
    return standIn_.callFloat(classPath, method, signature, result);
}
