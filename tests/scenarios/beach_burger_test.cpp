// Beach burger through the simulator: the table that waits 5 s and takes taps only in its band,
// the category buttons and their thumbnail slots, and a choice that swaps its picture in the
// next frame and counts towards the interstitial.
#include <gtest/gtest.h>

#include "tests/scenarios/beach_scenario.h"

namespace {

using beach_scenario::byPrefix;
using beach_scenario::numbered;
using beach_scenario::tap;

// These tests read dumps, sounds, particles and bridge calls, never log lines.
const std::vector<std::string> kNoLog = {"--no-log"};

// The table is armed 5 s after the build; the fade has ended by 1.2 s.
const std::string kArmed = "wait 4.1\n";
// Counted from the build, 1.2 s of fade and 4.1 s of waiting make 5.3 s, just past the arming at 5
// s. A shorter wait would lose the tap. This string is built from kArmed, so it must stay below it
// in the file.
const std::string kOpenDecoration = kArmed + "tap-on Beach-Shopview_Table_bottomPenal.png\nwait 0.2\n";

struct Slot {
    double x, y;
};
// Slot 0 is a filler so that a thumbnail's variant, 1 to 5, is its index: variant 2 sits at
// kSlots[2], which is (818, 643).
constexpr Slot kSlots[6] = {{}, {914, 645}, {818, 643}, {797, 554}, {872, 487}, {935, 557}};

struct CategoryCase {
    int category;
    Slot button;
    const char* thumbnailPattern;
};
// Five of the ten categories. Each is tapped in turn while the thumbnails of the other four are
// expected to be hidden, so a new entry here lengthens the script and adds a dump.
const CategoryCase kCategories[] = {
    {1, {72, 717}, "Beach-view_Food_Decoration-UpperBun_penal%d.png"},
    {3, {299, 717}, "Beach-view_Food_Decoration-cheese_Penal%d.png"},
    {4, {424, 717}, "Beach-view_Food_Decoration-Lettuce leaf_penal%d.png"},
    {8, {72, 404}, "Beach-view_Food_cold-drink_penal%d.png"},
    {10, {72, 173}, "Beach-view_Food_Decoration-Item_Table_penal%d.png"},
};

// The order is part of the test, as the expected drawing order is built from it. The spellings are
// those of the picture files, capitals included.
constexpr const char* kThumbnailPatterns[] = {   // categories 1..10
    "Beach-view_Food_Decoration-UpperBun_penal%d.png",   "Beach-view_Food_Decoration-patty_penal%d.png",
    "Beach-view_Food_Decoration-cheese_Penal%d.png",     "Beach-view_Food_Decoration-Lettuce leaf_penal%d.png",
    "Beach-view_Food_Decoration-tomato_penal%d.png",     "Beach-view_Food_Decoration-onion_penal%d.png",
    "Beach-view_Food_Decoration-Item_penal%d.png",       "Beach-view_Food_cold-drink_penal%d.png",
    "Beach-view_Food_Snacks_penal%d.png",                "Beach-view_Food_Decoration-Item_Table_penal%d.png",
};

// The background is absent from the tree until the view opens, so finding it at all is enough;
// neither scale nor position has to be looked at.
bool inDecorationView(const sim::Event& tree) { return sim::findByFile(tree, "Beach-view_BG.jpg") != nullptr; }

}  // namespace

TEST(BeachBurger, TableTakesATapOnlyOnceArmedAndInsideItsBand) {
    // The first tap is inside the band, so only its timing can make it fail. The four after arming
    // each miss the band on one side only, so only their place can.
    const std::string script = beach_scenario::scriptToBurger() +
                               "# not armed yet\n" + tap(512, 170) +
                               "# where a button and a thumbnail will be: nothing there yet\n" + tap(72, 717) +
                               tap(914, 645) + "wait 0.1\ndump\n" + kArmed +
                               "# armed, but inside the picture and outside the band\n" + tap(512, 138) + tap(512, 206) +
                               tap(1021, 170) + tap(6, 170) + "wait 0.1\ndump\n" +
                               "# the band's corner\n" + tap(7, 139) + "wait 0.1\ndump\n";
    // The taps pin the band's edges to one unit: x 6 is refused and 7 taken, y 138 refused and 139
    // taken, while x 1021 and y 206 are already outside.
    const sim::Run run = sim::run(script, kNoLog);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The message is built only when the check fails, and then the list has an entry, so front()
    // is never called on an empty one.
    EXPECT_TRUE(run.all("missing").empty()) << run.all("missing").front().dump();
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 3u);

    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        const auto& tree = dumps[d]["tree"];
        EXPECT_FALSE(inDecorationView(tree));
        const auto* hand = sim::findByFile(tree, "hint_1.png");
        ASSERT_NE(hand, nullptr);
        // The hand's x is left out because the sweep keeps changing it; its height stays fixed.
        EXPECT_GE((*hand)["actions"].get<int>(), 1) << "the hint hand keeps sweeping";
        EXPECT_EQ((*hand)["y"], 200);
    }
    // Arming shows in the table's opacity: 254 while it still waits, 255 once it takes taps. This
    // proves that the first dump was taken before arming and the second after it.
    EXPECT_EQ((*sim::findByFile(dumps[0]["tree"], "Beach-Shopview_Table_bottomPenal.png"))["opacity"], 254);
    EXPECT_EQ((*sim::findByFile(dumps[1]["tree"], "Beach-Shopview_Table_bottomPenal.png"))["opacity"], 255);

    const auto& opened = dumps[2]["tree"];
    EXPECT_TRUE(inDecorationView(opened));
    const auto* hand = sim::findByFile(opened, "hint_1.png");
    // Parked far outside the 1024 wide screen, and with no action left that could bring it back.
    EXPECT_EQ((*hand)["x"], 2000);
    EXPECT_EQ((*hand)["actions"], 0);
    // The shop view's pictures stay in the tree, shrunk to nothing, so they have to be checked by
    // scale and not by absence. The dustbin is the exception and keeps its full size.
    for (const char* shrunk : {"Beach-Shopview_BG.jpg", "Beach-Shopview_Table_bottomPenal.png", "Beach-shopview_Food-Bg_watership.png"})
        EXPECT_EQ((*byPrefix(opened, shrunk))["sx"], 0) << shrunk;
    EXPECT_EQ((*sim::findByFile(opened, "Beach-Shopview_Dustbin.png"))["sx"], 1);
    // The first sound belongs to the category buttons and the second to the thumbnails. Silence
    // shows that the early taps at their future places hit nothing, and that opening the view
    // plays neither.
    EXPECT_TRUE(beach_scenario::sounds(run, "touch (3).mp3").empty());
    EXPECT_TRUE(beach_scenario::sounds(run, "touch-on-hair-layer (2).mp3").empty());

    // the decoration view's drawing order: the burger stacks from the plate upwards, then the
    // item panel, the eleven buttons and the fifty thumbnails, category by category
    std::vector<std::string> order = {"Beach-view_BG.jpg",
                                      "Beach-view_BG-upperPart.png",
                                      "Beach-view_Food_Decoration-Item_Table1.png",
                                      "Beach-view_Food_Decoration-plat.png",
                                      "Beach-view_Food_Decoration-BottomBun.png",
                                      "Beach-view_Food_Decoration-patty1.png",
                                      "Beach-view_Food_Decoration-cheese1.png",
                                      "Beach-view_Food_Decoration-Lettuce leaf1.png",
                                      "Beach-view_Food_Decoration-tomato1.png",
                                      "Beach-view_Food_Decoration-onion1.png",
                                      "Beach-view_Food_Decoration-UpperBun1.png",
                                      "Beach-view_Food_Decoration-Item1.png",
                                      "Beach-view_Food_Snacks1.png",
                                      "Beach-view_Food_cold-drink1.png",
                                      "Beach-view_Fooditem-Penal.png"};
    for (int i = 1; i <= 11; ++i) order.push_back(numbered("Beach-view_Food_penal_Button%d.png", i));
    for (const char* pattern : kThumbnailPatterns)
        for (int v = 1; v <= 5; ++v) order.push_back(numbered(pattern, v));
    const auto drawn = beach_scenario::drawingOrder(opened, "beach_food");
    // Other nodes may be drawn before the view, so only the last 76 names are compared: 15
    // pictures, 11 buttons and 50 thumbnails. The min keeps the start inside the list when fewer
    // were drawn, and the comparison then fails cleanly.
    EXPECT_EQ(std::vector<std::string>(drawn.end() - std::min(drawn.size(), order.size()), drawn.end()), order);

    const auto* panel = sim::findByClass(opened, "Setting_Playarea");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ((*panel)["x"], 885);
    EXPECT_EQ((*panel)["y"], -655);
}

TEST(BeachBurger, CategoryButtonShowsItsFiveThumbnailsAtTheirSlotsAndHidesTheRest) {
    std::string script = beach_scenario::scriptToBurger() + kOpenDecoration +
                         "# button 11 does nothing\n" + tap(72, 70) + "wait 0.1\ndump\n";
    // The 1.8 s let the pop finish, so that each dump shows settled thumbnails.
    for (const auto& c : kCategories) script += tap(c.button.x, c.button.y) + "wait 1.8\ndump\n";
    // The last category tapped is still the one on show when its button is tapped again.
    const CategoryCase& again = kCategories[std::size(kCategories) - 1];
    script += "# the button on show again: it and its thumbnails pop once more\n" +
              tap(again.button.x, again.button.y) + "wait 0.1\ndump\n";
    const sim::Run run = sim::run(script, kNoLog);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(run.all("missing").empty()) << run.all("missing").front().dump();
    const auto dumps = run.dumps();
    // Seven dumps: button 11 first, then one for each of the five categories, then the repeated
    // tap. Hence the d + 1 below.
    ASSERT_EQ(dumps.size(), 2 + std::size(kCategories));

    // button 11: no sound, the item panel still shrunk away
    EXPECT_EQ(beach_scenario::sounds(run, "touch (3).mp3").size(), std::size(kCategories) + 1);
    EXPECT_EQ((*sim::findByFile(dumps[0]["tree"], "Beach-view_Fooditem-Penal.png"))["sx"], 0);

    for (size_t d = 0; d < std::size(kCategories); ++d) {
        const auto& tree = dumps[d + 1]["tree"];
        const CategoryCase& shown = kCategories[d];
        SCOPED_TRACE(shown.category);
        EXPECT_EQ((*sim::findByFile(tree, "Beach-view_Fooditem-Penal.png"))["sx"], 1);
        // All 25 thumbnails are looked at in every dump, 5 shown and 20 hidden, so a category
        // shown earlier must have been put away again.
        for (const auto& c : kCategories) {
            for (int v = 1; v <= 5; ++v) {
                const auto* thumb = sim::findByFile(tree, numbered(c.thumbnailPattern, v));
                ASSERT_NE(thumb, nullptr) << numbered(c.thumbnailPattern, v);
                // Both refer to elements of the same array, so equal addresses mean the same
                // category.
                if (&c == &shown) {
                    EXPECT_EQ((*thumb)["x"], kSlots[v].x);
                    EXPECT_EQ((*thumb)["y"], kSlots[v].y);
                    EXPECT_EQ((*thumb)["sx"], 1) << "popped and settled";
                } else {
                    // Hidden means both moved off the screen and shrunk to nothing.
                    EXPECT_EQ((*thumb)["x"], 5000);
                    EXPECT_EQ((*thumb)["sx"], 0);
                }
            }
        }
    }

    const auto& popped = dumps.back()["tree"];
    EXPECT_EQ((*sim::findByFile(popped, numbered("Beach-view_Food_penal_Button%d.png", again.category)))["actions"], 1);
    for (int v = 1; v <= 5; ++v) {
        const auto* thumb = sim::findByFile(popped, numbered(again.thumbnailPattern, v));
        // Only 0.1 s after the tap the pop is still running, yet the thumbnail is already at its
        // slot: it is placed at once and only its scale is animated.
        EXPECT_EQ((*thumb)["actions"], 1) << v;
        EXPECT_EQ((*thumb)["x"], kSlots[v].x) << v;
    }
}

TEST(BeachBurger, ChoiceSwapsItsPictureTheNextFrameAndTheEleventhCallsTheInterstitialOnce) {
    // choice 1 is looked at in its touch's frame and the next; choice 2 is the variant on show;
    // then eleven more
    std::string script = beach_scenario::scriptToBurger() + kOpenDecoration + tap(299, 717) + "wait 1.8\n" +
                         "down 818 643\ndump\nframes 1\ndump\nup 818 643\nwait 0.1\n" + tap(818, 643) +
                         "wait 0.1\ndump\n";
    // The slots go 1, 2, 3, 4, 5 and round again, so the eleventh tap, i = 10, lands on slot 1 and
    // leaves the cheese at variant 1, which the last check expects.
    for (int i = 0; i < 11; ++i) {
        const Slot& s = kSlots[1 + i % 5];
        script += tap(s.x, s.y) + "wait 0.1\n";
    }
    // A choice in another category: the lettuce must change to variant 5 while the cheese stays as
    // it was.
    script += tap(424, 717) + "wait 1.8\n" + tap(kSlots[5].x, kSlots[5].y) + "wait 0.1\ndump\n";
    const sim::Run run = sim::run(script, kNoLog);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto dumps = run.dumps();
    ASSERT_EQ(dumps.size(), 4u);
    // change_texture runs in the frame after the touch; the sprite keeps its place
    EXPECT_NE(sim::findByFile(dumps[0]["tree"], "Beach-view_Food_Decoration-cheese1.png"), nullptr);
    const auto* cheese = sim::findByFile(dumps[1]["tree"], "Beach-view_Food_Decoration-cheese2.png");
    ASSERT_NE(cheese, nullptr);
    EXPECT_EQ((*cheese)["x"], 408);
    EXPECT_EQ((*cheese)["y"], 218);
    EXPECT_NE(sim::findByFile(dumps[2]["tree"], "Beach-view_Food_Decoration-cheese2.png"), nullptr) << "looks the same";

    // 14 choices: the sound and burst on each, the variant on show too; the interstitial on the 11th only
    std::vector<long> choices;
    // This box holds all five slots, x from 797 to 935 and y from 487 to 645, but neither the
    // category buttons at y 717 nor the table, so what is left are the choices alone.
    for (const auto& d : beach_scenario::downs(run))
        if (d.delivered && d.x > 780 && d.y > 480 && d.y < 660) choices.push_back(d.frame);
    ASSERT_EQ(choices.size(), 14u);
    EXPECT_EQ(beach_scenario::sounds(run, "touch-on-hair-layer (2).mp3").size(), 14u);
    int bursts = 0;
    for (const auto& p : run.all("particle"))
        if (p["file"] == "select.plist") {
            ++bursts;
            // The burst always appears at this one place near the burger, whichever slot was
            // touched and for cheese and lettuce alike.
            EXPECT_EQ(p["x"], 392);
            EXPECT_EQ(p["y"], 223);
        }
    EXPECT_EQ(bursts, 14);
    // Index 10 is the eleventh choice. Comparing with a list of one checks both that there was a
    // single call and that it came in the frame of that touch.
    EXPECT_EQ(beach_scenario::bridgeCalls(run, "AppLovin_FullAd"), std::vector<long>{choices[10]});

    const auto& last = dumps[3];
    // The counter is not reset by the interstitial: it would read 3 here if it were.
    EXPECT_EQ(last["globals"]["applovin_show"], 14);
    EXPECT_NE(sim::findByFile(last["tree"], "Beach-view_Food_Decoration-Lettuce leaf5.png"), nullptr);
    EXPECT_NE(sim::findByFile(last["tree"], "Beach-view_Food_Decoration-cheese1.png"), nullptr);
}
