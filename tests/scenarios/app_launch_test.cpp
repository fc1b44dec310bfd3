// Launch as the trace shows it: the native start entry's line, then the launch steps in order
// on frame 0, and the first-run marker written to a new store file only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sim_harness.h"

namespace {

using Pred = std::function<bool(const sim::Event&)>;

// The first match from the start of the trace, or -1 when there is none. The result is signed so
// that -1 stays below every real position when positions are compared.
long indexOf(const sim::Run& run, const Pred& pred) {
    for (size_t i = 0; i < run.events.size(); ++i)
        if (pred(run.events[i])) return long(i);
    return -1;
}

// The strings are captured by copy because the predicate is stored in the table of steps and
// called long after this function has returned.
Pred isLog(std::string tag, std::string text) {
    return [=](const sim::Event& e) {
        return e["ev"] == "log" && e["prio"] == "D" && e["tag"] == tag && e["text"] == text;
    };
}

// The key is looked for before it is read, as a volume event need not carry both volumes.
Pred isVolume(std::string which, double value) {
    return [=](const sim::Event& e) {
        return e["ev"] == "volume" && e.contains(which) && std::abs(e[which].get<double>() - value) < 1e-6;
    };
}

std::vector<sim::Event> storeEvents(const sim::Run& run) { return run.all("store"); }

TEST(Launch, RunsItsStepsInOrderOnFrameZero) {
    const sim::Run run = sim::run("frames 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const std::vector<std::pair<const char*, Pred>> steps = {   // launch order
        {"native start entry", isLog("main", "quenvale_native_start")},
        {"device check", isLog("quenvale", "iphone1")},
        {"first-run marker", [](const sim::Event& e) {
             return e["ev"] == "store" && e["op"] == "set" && e["key"] == "temp" && e["value"] == 1;
         }},
        {"marker flushed", [](const sim::Event& e) { return e["ev"] == "store" && e["op"] == "flush"; }},
        {"background music", [](const sim::Event& e) {
             return e["ev"] == "music" && e["op"] == "play" && e["file"] == "Brindlecove.mp3" && e["loop"] == true;
         }},
        {"music volume", isVolume("music", 0.2)},
        {"effects volume", isVolume("effects", 0.8)},
        {"first scene", [](const sim::Event& e) {
             return e["ev"] == "scene" && e["class"] == "Loading_Screen" && e["transition"] == "none";
         }},
    };
    // Starting at -1 lets the first step sit at position 0. The comparison is strict, so two steps
    // can never be satisfied by the same event.
    long previous = -1;
    for (const auto& [what, pred] : steps) {
        const long at = indexOf(run, pred);
        // Stops the test here, since -1 must not be used as an index two lines on.
        ASSERT_GE(at, 0) << what << " is not in the trace";
        EXPECT_GT(at, previous) << what << " is out of order";
        EXPECT_EQ(run.events[at]["f"], 0) << what;
        previous = at;
    }
    // The loop has already found the loading screen's event. That the first scene event of any
    // class has the same index shows that no other scene came before it.
    EXPECT_EQ(indexOf(run, [](const sim::Event& e) { return e["ev"] == "scene"; }),
              indexOf(run, steps.back().second)) << "the loading screen is the first scene";
    EXPECT_EQ(run.logs("iphone1").size(), 1u) << "1024 x 768 is neither phone size";
    EXPECT_TRUE(run.logs("iphone").empty());
}

TEST(Launch, WritesTheFirstRunMarkerOnlyToAStoreWithoutIt) {
    // The process id in the name keeps test processes running side by side from sharing a store.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("quenvale-launch-" + std::to_string(getpid()) + ".store");
    std::filesystem::remove(file);
    struct Case {
        const char* run;
        bool writesMarker;
    };
    // The order matters: the second case needs the file that the first one's flush left behind, so
    // the cases cannot be swapped or run alone.
    const Case cases[] = {
        {"first run, no store file yet", true},
        {"second run on the same file", false},
    };
    for (const Case& c : cases) {
        const sim::Run run = sim::run("frames 1\n", {"--store", file.string()});
        ASSERT_EQ(run.exitCode, 0) << c.run << ": " << run.stderrText;
        const auto store = storeEvents(run);
        if (c.writesMarker) {
            // The exact count comes first, both to guard the two indexes and to show that launch
            // writes nothing else to the store.
            ASSERT_EQ(store.size(), 2u) << c.run;
            EXPECT_EQ(store[0]["op"], "set") << c.run;
            EXPECT_EQ(store[0]["key"], "temp") << c.run;
            EXPECT_EQ(store[0]["value"], 1) << c.run;
            EXPECT_EQ(store[1]["op"], "flush") << c.run;
            EXPECT_TRUE(std::filesystem::exists(file)) << c.run << ": the flush creates the file";
        } else {
            EXPECT_TRUE(store.empty()) << c.run << ": \"temp\" already reads 1";
        }
    }
    // Both cases share the file, so it goes only after the loop.
    std::filesystem::remove(file);
}

}  // namespace
