// The screens' benchmark scripts. Gestures are the ones the scenario tests and the gallery play
// (points in screen space, origin bottom left); waits leave input time to come back.
#include "benchmarks/screens.h"

#include "engine/engine.h"
#include "frame/navigation.h"

namespace bench {

namespace {

template <int N>
std::unique_ptr<qv::Scene> level() { return nav::levelScene(N); }

// Level select: from the first page to level 5's, where the button opens the rate-us popup.
constexpr const char* kToRateUs =
    "wait 3\n"
    "tap 800 90\nwait 0.1\ntap 800 90\nwait 0.1\ntap 800 90\nwait 0.1\ntap 800 90\nwait 0.1\n"
    "wait 1.5\ntap 495 362\nwait 1\n";

// Room decoration: every picture button once; each change bursts and rests input for 0.7 s.
constexpr const char* kRoomButtons =
    "tap 98 85\nwait 0.8\ntap 198 85\nwait 0.8\ntap 298 85\nwait 0.8\ntap 398 85\nwait 0.8\n"
    "tap 498 85\nwait 0.8\ntap 598 85\nwait 0.8\ntap 698 85\nwait 0.8\ntap 798 85\nwait 0.8\n"
    "tap 898 85\nwait 0.8\n";

// Garden cleaning as its hints show it: towels, nine scraps, the pan, the broom, the dustbin.
constexpr const char* kGardenPlaythrough =
    "drag 340 280 217 82\nwait 1.2\ndrag 210 210 217 82\nwait 1.2\n"
    "tap 824 54\nwait 1.1\ntap 868 135\nwait 1.1\ntap 734 52\nwait 1.1\ntap 896 62\nwait 1.1\n"
    "tap 534 114\nwait 1.1\ntap 610 48\nwait 1.1\ntap 924 98\nwait 1.1\ntap 798 114\nwait 1.1\n"
    "tap 677 38\nwait 1.1\ndrag 565 80 441 125\nwait 1.1\n"
    "drag 624 141 441 125\ndrag 441 125 350 125 45\ndrag 350 125 441 125 45\nwait 1.0\n"
    "drag 467 155 582 197\nwait 3.0\n";

// First aid: the seven tasks as their hints show them.
constexpr const char* kFirstAidPlaythrough =
    "tap 735 173\nwait 1.2\ndrag 735 173 565 363\nwait 8\n"
    "drag 779 60 596 255\nwait 0.8\ndrag 596 255 900 250\nwait 2.3\n"
    "drag 779 60 628 265\nwait 0.8\ndrag 628 265 900 250\nwait 9.5\n"
    "drag 934 220 604 250\nwait 2.8\ndrag 604 250 680 300\nwait 10\n"
    "tap 459 32\nwait 3.8\ntap 586 22\nwait 4.3\ndrag 586 22 659 262\nwait 10.5\n"
    "tap 538 215\nwait 0.8\ntap 603 303\nwait 9.5\n"
    "drag 139 232 599 241\nwait 1.3\ntap 269 85\nwait 1.8\ndrag 299 178 610 245\nwait 4\n";

// Beach burger, decoration view: each top button's category, every thumbnail chosen twice in
// quick succession (a burst each, a dozen alive at once), all fifty thumbnails made.
constexpr const char* kBurgerChoices =
    "tap 72 717\nwait 1.2\n"
    "tap 914 645\nframes 4\ntap 818 643\nframes 4\ntap 797 554\nframes 4\ntap 872 487\nframes 4\ntap 935 557\nframes 4\n"
    "tap 914 645\nframes 4\ntap 818 643\nframes 4\ntap 797 554\nframes 4\ntap 872 487\nframes 4\ntap 935 557\nframes 4\n"
    "tap 185 717\nwait 1.2\n"
    "tap 914 645\nframes 4\ntap 818 643\nframes 4\ntap 797 554\nframes 4\ntap 872 487\nframes 4\ntap 935 557\nframes 4\n"
    "tap 914 645\nframes 4\ntap 818 643\nframes 4\ntap 797 554\nframes 4\ntap 872 487\nframes 4\ntap 935 557\nframes 4\n"
    "tap 299 717\nwait 1.2\n"
    "tap 914 645\nframes 4\ntap 818 643\nframes 4\ntap 797 554\nframes 4\ntap 872 487\nframes 4\ntap 935 557\nframes 4\n"
    "tap 914 645\nframes 4\ntap 818 643\nframes 4\ntap 797 554\nframes 4\ntap 872 487\nframes 4\ntap 935 557\nframes 4\n";

// Chair corner: each panel picture three times, and the ball.
constexpr const char* kChairTaps =
    "tap 936 55\nwait 0.8\ntap 936 55\nwait 0.8\ntap 936 55\nwait 0.8\n"
    "tap 825 55\nwait 0.8\ntap 825 55\nwait 0.8\ntap 825 55\nwait 0.8\n"
    "tap 715 55\nwait 0.8\ntap 715 55\nwait 0.8\ntap 715 55\nwait 0.8\n"
    "tap 608 55\nwait 0.8\ntap 608 55\nwait 0.8\ntap 608 55\nwait 0.8\n"
    "tap 320 114\nwait 2\n";

// Dress-up: every button of the girl, the man and the baby.
constexpr const char* kDressUpTaps =
    "tap 570 100\nwait 0.8\ntap 670 100\nwait 0.8\ntap 770 100\nwait 0.8\ntap 870 100\nwait 0.8\ntap 970 100\nwait 0.8\n"
    "tap 70 100\nwait 0.8\ntap 170 100\nwait 0.8\ntap 270 100\nwait 0.8\ntap 370 100\nwait 0.8\ntap 470 100\nwait 0.8\n"
    "tap 650 730\nwait 0.8\ntap 550 730\nwait 0.8\ntap 450 730\nwait 0.8\ntap 350 730\nwait 0.8\n";

// Camping dinner: the seven sticks laid and the fire lit ...
constexpr const char* kDinnerFireLit =
    "wait 1.2\ntap 69 710\nwait 0.2\n"
    "drag 926 103 497 129\nwait 0.8\ndrag 940 129 497 129\nwait 0.8\ndrag 942 160 497 129\nwait 0.8\n"
    "drag 927 170 497 129\nwait 0.8\ndrag 934 224 497 129\nwait 0.8\ndrag 944 184 497 129\nwait 0.8\n"
    "drag 920 251 497 129\nwait 0.8\n"
    "tap 197 711\nwait 0.2\ndrag 372 157 550 179\nwait 5.2\ntap 425 709\nwait 0.2\ntap 314 711\nwait 0.2\n";
// ... then four potatoes roasted over the burning fire and served.
constexpr const char* kDinnerPotatoes =
    "drag 798 178 895 118\nwait 0.3\ndrag 895 118 539 234\nwait 3.2\ndrag 617 262 810 506\nwait 2.3\n"
    "drag 810 506 934 192\nwait 0.3\ndrag 934 192 539 234\nwait 3.2\ndrag 617 262 540 603\nwait 2.3\n"
    "drag 540 603 1013 162\nwait 0.3\ndrag 1013 162 539 234\nwait 3.2\ndrag 617 262 238 506\nwait 2.3\n"
    "drag 238 506 985 109\nwait 0.3\ndrag 985 109 539 234\nwait 3.2\ndrag 617 262 810 506\nwait 2.3\n";

constexpr ScreenCase kScreens[] = {
    {"Loading_Screen", &nav::loadingScene, "wait 1\n", "wait 8\n"},
    {"Mainscreen", &nav::mainScene, "wait 2.5\n", "wait 10\n"},
    {"Mainscreen+Baby_setting_panel", &nav::mainScene, "wait 2.5\ntap 940 70\nwait 1.5\n", "wait 5\n"},
    {"level_screen", &nav::levelSelectScene, "wait 3\n",
     "tap 800 90\nwait 0.5\ntap 800 90\nwait 0.5\ntap 150 90\nwait 0.5\ntap 150 90\nwait 0.5\n"},
    {"level_screen+Rate_Us_Popup_screen", &nav::levelSelectScene, kToRateUs, "wait 5\n"},
    {"Checking_view", &level<1>, "wait 1\n", "wait 24\n"},
    {"RoomDecoration", &level<2>, "wait 1.5\n", kRoomButtons},
    {"RoomDecoration+Setting_Playarea", &level<2>, "wait 1.5\ntap 55 710\nwait 1.5\n", "wait 5\n"},
    {"Gardan_view", &level<3>, "wait 1.2\n", kGardenPlaythrough},
    {"Injury_view", &level<4>, "wait 7.2\n", kFirstAidPlaythrough},
    {"beach_food", &level<5>, "wait 5.2\ntap 500 170\nwait 2\n", kBurgerChoices},
    {"Chair_view", &level<6>, "wait 1.5\n", kChairTaps},
    {"Dressup_view", &level<7>, "wait 1.5\n", kDressUpTaps},
    {"camping_dinner", &level<8>, kDinnerFireLit, kDinnerPotatoes},
};

}  // namespace

std::span<const ScreenCase> screenCases() { return kScreens; }

}  // namespace bench
