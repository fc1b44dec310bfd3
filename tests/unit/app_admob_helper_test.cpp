// AdmobHelper over a recording Android side: each operation reaches its activity method with its
// signature, its log line follows the call attempt (found or not), and getScale_View keeps the
// answer only when there is one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/admob_helper.h"
#include "base/android_side.h"
#include "base/globals.h"
#include "engine/engine.h"

namespace {

// What happened, in order: "call <method> <signature>" from the side, "log <text>" from the log.
std::vector<std::string> gHappened;

// Plays the activity for the helper. Both calls append to gHappened before they answer, so a call
// that finds no method still leaves its line. The class argument has no name and is not recorded,
// so the tests compare the method and signature only.
class RecordingSide final : public AndroidSide {
public:
    explicit RecordingSide(bool found, float answer = 0) : found_(found), answer_(answer) {}
    bool callVoid(const char*, const char* method, const char* signature) override {
        gHappened.push_back(std::string("call ") + method + " " + signature);
        return found_;
    }
    bool callFloat(const char*, const char* method, const char* signature, float& result) override {
        gHappened.push_back(std::string("call ") + method + " " + signature);
        // Written only when the method is found, so in the "method missing" row the 0.9 never
        // reaches the caller's variable, as with a real failed call.
        if (found_) result = answer_;
        return found_;
    }

private:
    bool found_ = false;
    float answer_ = 0;
};

// Appends to the same vector as RecordingSide, which lets one comparison check that the log line
// comes after the call and not before it.
class LogSink final : public qv::TraceSink {
public:
    void event(const std::string& ev, const qv::Json::Object& fields) override {
        if (ev != "log") return;
        for (const auto& [key, value] : fields)
            if (key == "text") gHappened.push_back("log " + value.dump());   // JSON text, quoted
    }
};

class AdmobHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        qv::resetEngine();
        qv::trace::setSink(&sink_);
        gHappened.clear();
        resetGameState();
    }
    // The sink is a member of this fixture, so the engine must drop the pointer before the fixture
    // is destroyed. The installed side is global too and would carry over into the next test.
    void TearDown() override {
        qv::trace::setSink(nullptr);
        setAndroidSide(nullptr);
        resetGameState();
    }
    LogSink sink_;
};

struct VoidCase {
    void (*operation)();
    const char* method;
    const char* logLine;   // null: none
};

// The method strings are compared letter for letter and often differ from the operation: showVideo
// must call displayVideoAds, and exitDialog must call extiDialog.
const VoidCase kVoidCases[] = {
    {&AdmobHelper::showAdFullScreen, "showFullAd", "Android full screen called"},
    {&AdmobHelper::AppLovin_FullAd, "AppLovin_FullAd", "AppLovin_FullAd CALLED"},
    {&AdmobHelper::showVideo, "displayVideoAds", "showVideo"},
    {&AdmobHelper::moreGames, "moreGames", nullptr},
    {&AdmobHelper::rateUs, "rateUs", nullptr},
    {&AdmobHelper::shareApp, "shareApp", nullptr},
    {&AdmobHelper::exitDialog, "extiDialog", nullptr},
    {&AdmobHelper::game1_link, "game1_link", nullptr},
    {&AdmobHelper::game2_link, "game2_link", nullptr},
    {&AdmobHelper::game3_link, "game3_link", nullptr},
    {&AdmobHelper::game4_link, "game4_link", nullptr},
};

// For showVideo with a side installed this gives "call displayVideoAds ()V" and then "log
// "showVideo"" with its JSON quotes; without a side only the log line remains. Whether the method
// was found makes no difference, so it is not a parameter.
std::vector<std::string> expected(const VoidCase& c, bool sideInstalled) {
    std::vector<std::string> out;
    if (sideInstalled) out.push_back(std::string("call ") + c.method + " ()V");
    if (c.logLine) out.push_back(std::string("log \"") + c.logLine + "\"");
    return out;
}

TEST_F(AdmobHelperTest, EveryVoidOperationCallsItsMethodThenLogs) {
    struct Side {
        const char* name;
        bool installed;
        bool found;
    };
    const Side sides[] = {{"method found", true, true}, {"method missing", true, false}, {"no Android side", false, false}};
    for (const Side& side : sides) {
        setAndroidSide(side.installed ? std::make_unique<RecordingSide>(side.found) : nullptr);
        for (const VoidCase& c : kVoidCases) {
            gHappened.clear();
            c.operation();
            // Compares the whole list, so an extra call, a missing log line or a swapped order
            // fails as well.
            EXPECT_EQ(gHappened, expected(c, side.installed)) << c.method << ", " << side.name;
        }
    }
}

TEST_F(AdmobHelperTest, GetScaleViewKeepsOnlyAnAnswerThatCame) {
    struct Case {
        const char* name;
        bool installed;
        bool found;
        float answer;
        float scaleAfter;
        std::vector<std::string> happened;
    };
    // Rows that must keep the old scale expect 1.0, the value set before each case, and offer a
    // different answer, so an overwrite would show. In the "answer 1.0" row the scale looks the
    // same either way, and the log line is what proves the answer was accepted.
    const Case cases[] = {
        {"answer 0.9", true, true, 0.9f, 0.9f, {"call getScaleLevel ()F", "log \"Get Scale Height 0.900000\""}},
        {"answer 1.0", true, true, 1.0f, 1.0f, {"call getScaleLevel ()F", "log \"Get Scale Height 1.000000\""}},
        {"method missing", true, false, 0.9f, 1.0f, {"call getScaleLevel ()F"}},
        {"no Android side", false, false, 0.9f, 1.0f, {}},
        {"answer not a number", true, true, std::nanf(""), 1.0f, {"call getScaleLevel ()F"}},
        {"answer infinite", true, true, INFINITY, 1.0f, {"call getScaleLevel ()F"}},
    };
    for (const Case& c : cases) {
        scale_view = 1.0f;
        gHappened.clear();
        setAndroidSide(c.installed ? std::make_unique<RecordingSide>(c.found, c.answer) : nullptr);
        AdmobHelper::getScale_View();
        EXPECT_EQ(scale_view, c.scaleAfter) << c.name;
        EXPECT_EQ(gHappened, c.happened) << c.name;
    }
}

}  // namespace
