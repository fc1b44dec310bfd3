// The store on a bad day, through the simulator: a garbled, truncated, empty, huge or unreadable
// store file, and a store folder that cannot be written. Each time the game plays on to the
// level select, reads the unlock as 0 (level 5 locked), says so in the log, and still unlocks
// level 5 for the rest of the run when the rate button is pressed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/scenarios/menus_scenario.h"
#include "tests/scenarios/sim_harness.h"

namespace {

namespace fs = std::filesystem;

// Level 5 tapped while locked (the popup), then rated, then tapped again (the beach burger).
const std::string kRateThenPlayLevelFive = menus_scenario::kToLevelFive +
                                           "tap-on Level_lock.png\nwait 0.5\ndump\n"
                                           "tap-on Setting_Rate-Us.png\nwait 0.5\n"
                                           "tap-on Level_5.png\nwait 1.2\n";

std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A valid store of the unlock, then garbled into each shape a device may leave behind.
std::string validUnlockedStore(const fs::path& dir) {
    const fs::path p = dir / "valid.store";
    const sim::Run r = sim::run(kRateThenPlayLevelFive, {"--store", p.string(), "--no-log"});
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    return fileText(p);
}

class StressStore : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quenvale-stress-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    fs::path dir_;
};

int storeLogs(const sim::Run& r, const std::string& path) {
    int n = 0;
    for (const sim::Event& e : r.all("log"))
        n += e.value("text", "").rfind("STORE: [" + path + "]", 0) == 0;
    return n;
}

bool reached(const sim::Run& r, const char* cls) { return !menus_scenario::scenesOf(r, cls).empty(); }

// Level 5 was locked at the first tap: the popup came up instead of the beach burger.
bool lockedAtFirstTap(const sim::Run& r) {
    return !r.dumps().empty() && sim::findByClass(r.dumps()[0]["tree"], "Rate_Us_Popup_screen") != nullptr;
}

TEST_F(StressStore, DamagedStoreFileReadsZeroIsReportedAndIsReplacedByTheNextFlush) {
    const std::string valid = validUnlockedStore(dir_);
    ASSERT_FALSE(valid.empty());
    std::string flipped = valid;
    flipped[flipped.find("chack_lock_level 2") + 17] = '3';
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"garbled: one changed byte", flipped},
        {"truncated in the middle", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"huge", std::string(3 << 20, 'x')},
        {"binary junk", std::string("\x00\xff\x7f\x80\n\n\x01", 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path store = dir_ / "game.store";
        std::ofstream(store, std::ios::binary | std::ios::trunc) << c.bytes;
        const sim::Run r = sim::run(kRateThenPlayLevelFive, {"--store", store.string()});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(storeLogs(r, store.string()), 1) << "one line says the file was not usable";
        EXPECT_TRUE(lockedAtFirstTap(r)) << "the unlock read as 0";
        EXPECT_TRUE(reached(r, "beach_food")) << "rated, level 5 plays";

        // The rate button's flush replaced the damaged file: a new run starts unlocked, quietly.
        const sim::Run again = sim::run(menus_scenario::kToLevelFive + "tap-on Level_5.png\nwait 1.2\n", {"--store", store.string()});
        EXPECT_EQ(storeLogs(again, store.string()), 0);
        EXPECT_TRUE(reached(again, "beach_food"));
    }
}

TEST_F(StressStore, StoreThatCannotBeReadOrWrittenLeavesTheGamePlayingInMemory) {
    fs::create_directory(dir_ / "a folder.store");
    std::ofstream(dir_ / "a file") << "not a folder";
    ASSERT_EQ(mkfifo((dir_ / "pipe.store").c_str(), 0644), 0);
    const struct {
        const char* what;
        fs::path store;
        int logs;   // lines about the store: reading it, and each failed flush (launch, rate button)
    } cases[] = {
        {"a folder where the file should be", dir_ / "a folder.store", 3},
        {"a pipe where the file should be", dir_ / "pipe.store", 3},   // never replaced
        {"a folder that does not exist", dir_ / "no such folder" / "game.store", 2},   // absent: read quietly
        {"a file where the folder should be", dir_ / "a file" / "game.store", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const sim::Run r = sim::run(kRateThenPlayLevelFive, {"--store", c.store.string()});
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;
        EXPECT_EQ(storeLogs(r, c.store.string()), c.logs);
        EXPECT_TRUE(lockedAtFirstTap(r));
        EXPECT_TRUE(reached(r, "beach_food")) << "the unlock holds in memory for this run";
    }
    EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.store"));
    EXPECT_TRUE(fs::is_directory(dir_ / "a folder.store"));
}

// Script lines of blanks other than spaces and tabs are blank lines (a form feed once crashed
// the script reader: such a line had no first word).
TEST(StressScript, LinesOfOtherBlanksAreBlankLines) {
    const sim::Run r = sim::run("\f\nframes 1\n\v \r\n\t\f\v\ndump\n", {"--no-log"});
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.dumps().size(), 1u);
}

}  // namespace
