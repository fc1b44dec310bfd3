// The unlock of level 5 against a process killed while it writes it, a thousand times. Each round
// starts from a locked store; a child stores the unlock as the rate button does (set, flush) and
// is killed at a random moment around that flush. The store read back is whole (never garbled),
// holds the old value or the new one, and holds the new one whenever the child's flush returned.
// The kill moment adapts so that about half of the kills land before the flush returns.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/engine.h"
#include "service_test_support.h"

namespace {

constexpr int kRounds = 1000;
constexpr const char* kUnlockKey = "chack_lock_level";
constexpr int kLocked = 0, kUnlocked = 2;

// The child: store the unlock, say so once the flush has returned, then wait to be killed.
[[noreturn]] void writeUnlock(const std::string& path, int report) {
    qv::trace::setSink(nullptr);
    qv::Store s;
    s.open(path);
    if (write(report, "b", 1) != 1) _exit(1);   // about to write
    s.setInt(kUnlockKey, kUnlocked);
    if (!s.flush()) _exit(1);
    if (write(report, "d", 1) != 1) _exit(1);   // the flush returned
    for (;;) pause();
}

// Whether the child reported its flush done (the pipe is closed by its death, so reads end).
bool reportedDone(int fd) {
    char c = 0;
    bool done = false;
    while (read(fd, &c, 1) == 1) done = done || c == 'd';
    return done;
}

TEST(StoreThousandKills, KilledWhileWritingTheUnlockLeavesTheOldOrTheNewStoreAndNeverLosesAReturnedFlush) {
    qvtest::TempDir dir;
    qvtest::TraceCapture trace;
    const std::string path = dir.file("game.store");
    std::mt19937 rng(5);
    unsigned window = 1u << 16;   // spin turns after "about to write"; adapts to this machine
    int oldSeen = 0, newBeforeReturn = 0, newAfterReturn = 0, strayFiles = 0;

    for (int round = 0; round < kRounds; ++round) {
        {
            qv::Store locked;   // the state of a first run: the marker, no unlock
            locked.open(path);
            locked.setInt("temp", 1);
            locked.setInt(kUnlockKey, kLocked);
            ASSERT_TRUE(locked.flush());
        }
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            writeUnlock(path, pipeFds[1]);
        }
        close(pipeFds[1]);
        char c = 0;
        ASSERT_EQ(read(pipeFds[0], &c, 1), 1) << "round " << round;
        volatile unsigned spin = static_cast<unsigned>(rng() % window);
        while (spin > 0) spin = spin - 1;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed on its own in round " << round;
        const bool done = reportedDone(pipeFds[0]);
        close(pipeFds[0]);

        trace.clear();
        qv::Store reopened;
        reopened.open(path);
        ASSERT_TRUE(trace.logsStartingWith("STORE:").empty()) << "damaged store in round " << round;
        ASSERT_EQ(reopened.getInt("temp"), 1) << "round " << round;
        const int unlock = reopened.getInt(kUnlockKey);
        ASSERT_TRUE(unlock == kLocked || unlock == kUnlocked) << unlock << " in round " << round;
        if (done) {
            ASSERT_EQ(unlock, kUnlocked) << "a returned flush was lost in round " << round;
        }
        (unlock == kLocked ? oldSeen : done ? newAfterReturn : newBeforeReturn) += 1;

        // A killed flush may leave its temporary file; the store never reads it.
        for (const auto& f : std::filesystem::directory_iterator(dir.path()))
            if (f.path().filename() != "game.store") {
                ++strayFiles;
                std::filesystem::remove(f.path());
            }
        window = std::clamp(done ? window - window / 8 : window + window / 8, 64u, 1u << 26);
    }
    RecordProperty("old", oldSeen);
    RecordProperty("new_before_return", newBeforeReturn);
    RecordProperty("new_after_return", newAfterReturn);
    RecordProperty("stray_temporary_files", strayFiles);
    std::printf("kills: %d read the old store, %d the new one before the flush returned, %d after; "
                "%d temporary files left behind\n", oldSeen, newBeforeReturn, newAfterReturn, strayFiles);
}

}  // namespace
