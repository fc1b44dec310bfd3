// WebAndroidSide: every call goes to the stand-in; a method it has that a phone would answer
// with something the player sees is shown by the page.
#include "hosts/web/web_android_side.h"

#include <string_view>

#include "hosts/web/browser.h"

namespace {

// What the phone would do, as the page's note says it.
struct PhoneNote {
    std::string_view method;
    const char* note;
};
constexpr PhoneNote kNotes[] = {
    {"rateUs", "Rate us: the store page would open"},
    {"shareApp", "Share: the phone's share sheet would open"},
    {"moreGames", "More games: the studio's page in the store would open"},
    {"game1_link", "Game link: the store page of another game would open"},
    {"game2_link", "Game link: the store page of another game would open"},
    {"game3_link", "Game link: the store page of another game would open"},
    {"game4_link", "Game link: the store page of another game would open"},
    {"displayVideoAds", "Video: a video advert would play"},
};
constexpr int kNoteMilliseconds = 2000;

}  // namespace

WebAndroidSide::WebAndroidSide(float scaleAnswer, std::set<std::string> missing) {
    standIn_.setScaleAnswer(scaleAnswer);
    standIn_.setMissing(std::move(missing));
}

bool WebAndroidSide::callVoid(const char* classPath, const char* method, const char* signature) {
    const bool found = standIn_.callVoid(classPath, method, signature);
    if (!found) return false;   // a phone without the method does nothing either
    if (std::string_view(method) == "extiDialog") qvjs_exitDialog();
    for (const PhoneNote& n : kNotes)
        if (n.method == method) qvjs_showNote(n.note, kNoteMilliseconds);
    return true;
}

bool WebAndroidSide::callFloat(const char* classPath, const char* method, const char* signature, float& result) {
    return standIn_.callFloat(classPath, method, signature, result);
}
