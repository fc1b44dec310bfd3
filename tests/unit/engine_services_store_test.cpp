// Store: round trips through the file, damaged files reading as empty, failed flushes, and a
// process killed in the middle of flushing never leaving a damaged store behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <random>

#include "engine/engine.h"
#include "service_test_support.h"

namespace {

using qv::Store;

// The keys carry the characters a text format could trip over: runs of blanks, a backslash, a
// newline and bytes outside ASCII. The values reach both ends of int.
const std::map<std::string, int> kValues = {
    {"temp", 1}, {"chack_lock_level", 2}, {"with blanks  in it", -7}, {"back\\slash", INT_MIN},
    {"new\nline", INT_MAX}, {"", 0}, {"caf\xc3\xa9 1 2", 42},
};

// gtest builds a new fixture for each test, so each gets its own folder and trace objects,
// constructed before SetUp resets the engine.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { qv::resetEngine(); }
    qvtest::TempDir dir;
    qvtest::TraceCapture trace;
};

TEST_F(StoreTest, RoundTripsEveryKeyThroughItsFile) {
    Store written;
    written.open(dir.file("game.store"));
    for (const auto& [key, value] : kValues) written.setInt(key, value);
    ASSERT_TRUE(written.flush());

    // A second Store reads the file back, so the values cannot come from the memory of the one
    // that wrote them.
    Store read;
    read.open(dir.file("game.store"));
    for (const auto& [key, value] : kValues) EXPECT_EQ(read.getInt(key), value) << key;
    EXPECT_EQ(read.getInt("never written"), 0);
    EXPECT_TRUE(trace.logsStartingWith("STORE:").empty());
}

TEST_F(StoreTest, SetAndFlushWriteTheirTraceEvents) {
    Store s;
    s.open(dir.file("game.store"));
    s.setInt("temp", 1);
    s.flush();
    const auto events = trace.all("store");
    ASSERT_EQ(events.size(), 2u);
    // Whole events are compared, so a missing or an additional field fails as much as a wrong
    // value.
    EXPECT_EQ(events[0], (nlohmann::json{{"ev", "store"}, {"op", "set"}, {"key", "temp"}, {"value", 1}}));
    EXPECT_EQ(events[1], (nlohmann::json{{"ev", "store"}, {"op", "flush"}}));
}

TEST_F(StoreTest, MissingFileReadsEmptyQuietlyAndFirstFlushCreatesIt) {
    Store s;
    s.open(dir.file("new.store"));
    EXPECT_EQ(s.getInt("temp"), 0);
    // A missing file is not damage: open writes no log line at all here, where a damaged file
    // gives exactly one.
    EXPECT_TRUE(trace.all("log").empty());
    s.setInt("temp", 1);
    ASSERT_TRUE(s.flush());
    EXPECT_TRUE(std::filesystem::exists(dir.file("new.store")));
}

TEST(StoreFormat, DetectsEveryTruncationAndEveryChangedByte) {
    const std::string valid = Store::serialize(kValues);
    std::map<std::string, int> out;
    ASSERT_TRUE(Store::parse(valid, out));
    EXPECT_EQ(out, kValues);
    // n runs from 0 to size - 1, so losing just the last byte must already be noticed.
    for (size_t n = 0; n < valid.size(); ++n) EXPECT_FALSE(Store::parse(valid.substr(0, n), out)) << "cut at " << n;
    for (size_t i = 0; i < valid.size(); ++i) {
        std::string garbled = valid;
        // Flipping the lowest bit changes the byte whatever it was: '0' (0x30) becomes '1' (0x31).
        garbled[i] ^= 0x01;
        EXPECT_FALSE(Store::parse(garbled, out)) << "byte " << i << " changed";
        // A failed parse must also clear the map, or a caller would go on with stale or half-read
        // values.
        EXPECT_TRUE(out.empty());
    }
}

TEST_F(StoreTest, DamagedFileReadsEmptyWithOneLogLineAndNextFlushReplacesIt) {
    const std::string valid = Store::serialize({{"temp", 1}});
    std::string badChecksum = valid;
    // The replacement differs from the old character in either case: '0' becomes '1', and whatever
    // else stood there becomes '0'. The length and the final byte stay as they were.
    badChecksum[badChecksum.size() - 2] = badChecksum[badChecksum.size() - 2] == '0' ? '1' : '0';
    // A fixed seed gives the same junk on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string junk(4096, '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    // This store is serialized properly and is refused all the same. None of its keys is "temp",
    // so the log line, not the value read, shows the refusal.
    std::map<std::string, int> many;
    for (int i = 0; i < 200000; ++i) many["key" + std::to_string(i)] = 1;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() - 5)},
        {"bad checksum", badChecksum},
        {"binary junk", junk},
        {"huge", Store::serialize(many)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        trace.clear();
        dir.write("game.store", c.bytes);
        Store s;
        s.open(dir.file("game.store"));
        EXPECT_EQ(s.getInt("temp"), 0);
        // The two counts together say that there is one log line in all, and that it is the one
        // naming this path.
        EXPECT_EQ(trace.all("log").size(), 1u);
        EXPECT_EQ(trace.logsStartingWith("STORE: [" + dir.file("game.store") + "]").size(), 1u);

        s.setInt("temp", 5);
        ASSERT_TRUE(s.flush());
        // Reading through a fresh Store shows that the flush really replaced the damaged bytes on
        // disk.
        Store again;
        again.open(dir.file("game.store"));
        EXPECT_EQ(again.getInt("temp"), 5);
    }
}

TEST_F(StoreTest, UnreadableOrUnwritablePathLogsAndCarriesOn) {
    Store folder;
    folder.open(dir.path());   // a folder, not a file
    EXPECT_EQ(folder.getInt("temp"), 0);
    EXPECT_EQ(trace.logsStartingWith("STORE: [" + dir.path() + "]").size(), 1u);

    trace.clear();
    Store nowhere;
    // The parent folders do not exist and flush does not make them. Opening a missing file is
    // quiet, so the single STORE line counted below comes from the failed flush.
    nowhere.open(dir.file("no/such/folder/game.store"));
    nowhere.setInt("temp", 1);
    EXPECT_FALSE(nowhere.flush());
    EXPECT_EQ(trace.logsStartingWith("STORE: [" + dir.file("no/such/folder/game.store") + "]").size(), 1u);
    EXPECT_EQ(nowhere.getInt("temp"), 1);   // the value is kept in memory
}

// A store path that is a symbolic link keeps the link: the flush replaces its target, beside the
// target. A path holding a FIFO, a device or a folder (itself or at the end of a link) is left as
// it is: every flush fails with its log line and the values stay in memory.
TEST_F(StoreTest, FlushWritesThroughLinksAndNeverReplacesWhatIsNotAFile) {
    namespace fs = std::filesystem;
    fs::create_directory(dir.file("real"));
    dir.write("real/game.store", Store::serialize({{"temp", 1}}));
    fs::create_symlink(dir.file("real/game.store"), dir.file("link.store"));
    // A relative link is resolved from the folder that holds it, not from the working directory of
    // the test.
    fs::create_symlink("real/game.store", dir.file("relative.store"));
    fs::create_symlink(dir.file("link.store"), dir.file("chain.store"));
    // The target does not exist yet: the flush has to create it there and leave the link in place.
    fs::create_symlink(dir.file("real/new.store"), dir.file("dangling.store"));
    ASSERT_EQ(::mkfifo(dir.file("fifo.store").c_str(), 0600), 0);
    fs::create_symlink(dir.file("fifo.store"), dir.file("link-to-fifo.store"));
    fs::create_symlink("/dev/null", dir.file("link-to-null.store"));
    fs::create_directory(dir.file("folder.store"));
    // These two links point at each other, so following them never arrives at a file.
    fs::create_symlink(dir.file("loop-b.store"), dir.file("loop-a.store"));
    fs::create_symlink(dir.file("loop-a.store"), dir.file("loop-b.store"));
    // Making a device node usually needs privileges. If it fails, the last case gets not_found as
    // its type and the loop skips it.
    const bool device = ::mknod(dir.file("null.store").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;

    const struct {
        const char* path;
        const char* target;   // the regular file the flush writes; null: refused
        fs::file_type left;   // what stays at the target or the path
    } cases[] = {
        {"link.store", "real/game.store", fs::file_type::regular},
        {"relative.store", "real/game.store", fs::file_type::regular},
        {"chain.store", "real/game.store", fs::file_type::regular},
        {"dangling.store", "real/new.store", fs::file_type::regular},
        {"fifo.store", nullptr, fs::file_type::fifo},
        {"link-to-fifo.store", nullptr, fs::file_type::fifo},
        {"link-to-null.store", nullptr, fs::file_type::character},
        {"folder.store", nullptr, fs::file_type::directory},
        {"loop-a.store", nullptr, fs::file_type::symlink},
        {"null.store", nullptr, device ? fs::file_type::character : fs::file_type::not_found},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.left == fs::file_type::not_found) continue;   // no device could be made here
        // Taken before the flush, so that the check afterwards can tell whether a link was
        // replaced by a plain file.
        const bool link = fs::is_symlink(dir.file(c.path));
        trace.clear();
        Store store;
        store.open(dir.file(c.path));
        store.setInt("chack_lock_level", 2);
        EXPECT_EQ(store.flush(), c.target != nullptr);
        EXPECT_EQ(store.getInt("chack_lock_level"), 2);
        EXPECT_EQ(fs::is_symlink(dir.file(c.path)), link) << "a link stays a link";
        if (c.target) {
            std::map<std::string, int> values;
            EXPECT_TRUE(Store::parse(dir.read(c.target), values));
            EXPECT_EQ(values["chack_lock_level"], 2);
            // symlink_status does not follow links, so the target has to be a regular file itself.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.file(c.target))));
        } else {
            const auto refused = trace.logsStartingWith("STORE: [" + dir.file(c.path) + "] flush refused");
            EXPECT_EQ(refused.size(), 1u);
            // For a link to a FIFO or device, canonical walks to its end and the type is checked
            // there. The looping link has no end and canonical would throw, so the link itself is
            // checked, as are paths that are no links.
            EXPECT_EQ(fs::symlink_status(link && c.left != fs::file_type::symlink ? fs::canonical(dir.file(c.path))
                                                                                  : fs::path(dir.file(c.path))).type(),
                      c.left);
        }
        // Nothing left beside the path or the target.
        for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().string().find(".tmp."), std::string::npos) << entry.path();
    }
}

TEST_F(StoreTest, InMemoryStoreFlushesWithoutAFile) {
    Store s;
    s.open("");
    s.setInt("temp", 3);
    EXPECT_TRUE(s.flush());
    EXPECT_EQ(s.getInt("temp"), 3);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A child flushes in a loop, every key holding the same increasing counter, and is killed at
// random moments. The store read back must be whole: every key equal, and no older than the
// last flush the child reported done.
TEST_F(StoreTest, KilledDuringFlushLeavesTheOldOrTheNewStore) {
    const std::string path = dir.file("crash.store");
    const std::vector<std::string> keys = {"temp", "chack_lock_level", "a", "b", "c", "d"};
    {
        // Starting with a whole store at 0 matches lastSeen = 0, so even a child killed before its
        // first flush leaves something valid to read.
        Store s;
        s.open(path);
        for (const auto& k : keys) s.setInt(k, 0);
        ASSERT_TRUE(s.flush());
    }
    std::mt19937 rng(20240611);
    int lastSeen = 0;
    for (int round = 0; round < 300; ++round) {
        // The child sends one byte through this pipe after each finished flush, and the parent
        // counts them.
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            qv::trace::setSink(nullptr);
            close(done[0]);
            Store s;
            s.open(path);
            // Counting on from the stored value makes the counter grow across rounds, which the
            // comparison with lastSeen relies on.
            for (int value = s.getInt("temp") + 1;; ++value) {
                for (const auto& k : keys) s.setInt(k, value);
                // _exit skips the exit handlers and static destructors inherited from the parent.
                // The parent sees a normal exit and fails the round.
                if (!s.flush()) _exit(1);
                // The byte goes out only after flush has returned, so the parent never counts an
                // unfinished flush.
                if (write(done[1], "x", 1) != 1) _exit(1);
            }
        }
        // With its own copy of the write end open, the parent would never see end of file and
        // would hang in read if the child stopped early.
        close(done[1]);
        const int waitFlushes = static_cast<int>(rng() % 3);
        int flushed = 0;
        char c;
        while (flushed < waitFlushes && read(done[0], &c, 1) == 1) ++flushed;
        // volatile keeps the compiler from removing a loop that has no other effect.
        volatile unsigned spin = rng() % 200000;   // a random moment, counted in loop turns
        while (spin > 0) spin = spin - 1;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(done[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own in round " << round;

        trace.clear();
        Store s;
        s.open(path);
        ASSERT_TRUE(trace.logsStartingWith("STORE:").empty()) << "damaged store in round " << round;
        const int value = s.getInt("temp");
        for (const auto& k : keys) ASSERT_EQ(s.getInt(k), value) << k << " in round " << round;
        // With lastSeen 10 and two bytes read, the child has finished 11 and 12, so at least 12
        // must be there. More is fine, since it keeps flushing until the kill lands.
        ASSERT_GE(value, lastSeen + flushed) << "a reported flush was lost in round " << round;
        lastSeen = value;
        // A killed flush can leave other files behind; removing them keeps them from piling up
        // over 300 rounds.
        for (const auto& f : std::filesystem::directory_iterator(dir.path()))
            if (f.path().filename() != "crash.store") std::filesystem::remove(f.path());
    }
}

}  // namespace
