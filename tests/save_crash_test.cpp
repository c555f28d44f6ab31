// Crash consistency: a child process saves as fast as it can (saves and
// backups, each with a distinct state) on a disk that is fast or slowed at
// each step of a write, and is killed with SIGKILL at a
// random moment; then the files are loaded. The child checks that each save is
// complete on disk, as the newest record, when scr_gameSave (or the backup)
// returns, before it reports it. The loaded state must be exactly that of the
// last save the child reported, or of the one it was writing when it died
// (already complete on disk but not yet reported) - never a mix, never older,
// never a new game once a save had completed. Each folder takes many kills in
// a row; every child first loads what the previous one left.
//
// PURLO_SAVE_CRASH_KILLS sets the number of kills (default 250) for longer runs:
//   PURLO_SAVE_CRASH_KILLS=5000 build/purlo_tests --gtest_filter='SaveCrash*'
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "save_support.h"

namespace purlo::savetest {
namespace {

// Save number n: values in the record's reals, texts, lists and save map.
void setSaveState(double n) {
    GameState& g = gs();
    g.money = n;
    g.goldMoney = 2 * n;
    g.masterStartSecond = n;
    g.coupon = n;
    g.animalState[static_cast<std::size_t>(n) % 50].visitCount = n;
    g.restRoom3State[static_cast<std::size_t>(n) % 12].owned = n;
}

// Empty string when the loaded state is that of one save number n.
std::string consistency(double n) {
    const GameState& g = gs();
    if (n == 0) return g.goldMoney == 0 && g.coupon == 2 ? "" : "start values mixed";
    if (g.goldMoney != 2 * n || g.masterStartSecond != n || g.coupon != n ||
        g.animalState[static_cast<std::size_t>(n) % 50].visitCount != n ||
        g.restRoom3State[static_cast<std::size_t>(n) % 12].owned != n)
        return "fields of different saves mixed";
    return "";
}

// The child's exit status when a save returned before its record was on disk.
constexpr int kNotOnDisk = 4;

// The child: loads, then saves without end, each write step first waiting up
// to `slowUs` microseconds (a slow disk); reports each save once it returned
// and its record was found whole on disk.
[[noreturn]] void saveStorm(int reportFd, int slowUs, unsigned seed) {
    gs() = GameState{};
    buildStartState(kNow);
    resetSaveSession();
    scr_gameLoad();
    std::minstd_rand rng(seed);
    rt().storage.writeStep = [slowUs, rng](const std::string&, Storage::WriteStep) mutable {
        if (slowUs > 0) ::usleep(static_cast<useconds_t>(rng() % slowUs));
    };
    double stamp = -1;  // the newest record's
    for (double n = gs().money + 1;; ++n) {
        setSaveState(n);
        const ReadBack r = saveAndReadBack(static_cast<long long>(n) % 5 == 0);
        if (saveHealth().failing || !r.whole || std::stod(r.record.field(kMoney)) != n ||
            r.record.reals[0] <= stamp)
            ::_exit(kNotOnDisk);
        stamp = r.record.reals[0];
        if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(3);
    }
}

using SaveCrash = SaveFixture;

TEST_F(SaveCrash, KilledMidSaveLosesAtMostTheSaveInProgress) {
    int kills = 250;
    if (const char* env = std::getenv("PURLO_SAVE_CRASH_KILLS"))
        kills = std::max(1, std::atoi(env));
    const int perFolder = 25;
    const int slowDisks[] = {0, 150, 1500};  // microseconds a write step may wait at most
    std::mt19937 rng(20260301);
    std::uniform_int_distribution<int> delayUs(0, 6000);

    double last = 0;  // last save reported finished in the current folder
    fs::path folder;
    for (int k = 0; k < kills; ++k) {
        if (k % perFolder == 0) {
            folder = dir / ("run" + std::to_string(k / perFolder));
            fs::create_directories(folder);
            runtime.storage = Storage(folder.string());
            last = 0;
        }
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int slowUs = slowDisks[k % 3];
        const unsigned seed = static_cast<unsigned>(rng());
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            saveStorm(fds[1], slowUs, seed);
        }
        ::close(fds[1]);
        // The moment counts from the child's first save (it loads first).
        double n;
        if (::read(fds[0], &n, sizeof n) == sizeof n) last = n;
        ::usleep(static_cast<useconds_t>(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == kNotOnDisk)
            << "kill " << k << ": a save returned before its record was whole on disk";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;
        while (::read(fds[0], &n, sizeof n) == sizeof n) last = n;
        ::close(fds[0]);

        freshState();
        scr_gameLoad();
        const double loaded = gs().money;
        ASSERT_TRUE(loaded == last || loaded == last + 1)
            << "kill " << k << ": last finished save " << last << ", loaded " << loaded;
        ASSERT_EQ(consistency(loaded), "") << "kill " << k << ", save " << loaded;
        last = loaded;
    }
}

}  // namespace
}  // namespace purlo::savetest
