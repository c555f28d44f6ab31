// Crash consistency with the writer thread: a child process makes records as
// fast as it can (saves and backups, each with a distinct state) while its
// writer thread writes them on a disk that is now and then slow, so records
// wait in line and give way to newer ones; the child is killed with SIGKILL at
// a random moment - in a write, between writes, with records waiting. Then the
// files are loaded. The state must be exactly that of one record the child
// made, never a mix, never older than the last record the writer reported
// landed, never newer than the last one made (or the one being made) - and so
// never a new game once a record had landed. The child also checks that the
// records land in the order made. Each folder takes many kills in a row;
// every child first loads what the previous one left.
//
// PURLO_SAVE_CRASH_KILLS sets the number of kills (default 250) for longer runs:
//   PURLO_SAVE_CRASH_KILLS=5000 build/purlo_tests --gtest_filter='SaveCrash*'
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/file_writer.h"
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

// What the child tells the parent through the pipe (one write each, so the
// writer's thread and the game's thread never interleave within one).
struct Report {
    enum Kind : std::int32_t { Made, Landed } kind;
    double n;
};

void report(int fd, Report::Kind kind, double n) {
    const Report r{kind, n};
    if (::write(fd, &r, sizeof r) != sizeof r) ::_exit(3);
}

// The child: loads, then makes records without end. Each write first waits
// up to `slowUs` microseconds (a slow disk).
[[noreturn]] void saveStorm(int reportFd, int slowUs, unsigned seed) {
    gs() = GameState{};
    buildStartState(kNow);
    resetSaveSession();
    scr_gameLoad();
    std::minstd_rand rng(seed);
    fileWriter().beforeWrite = [slowUs, rng](const std::string&) mutable {
        if (slowUs > 0) ::usleep(static_cast<useconds_t>(rng() % slowUs));
    };
    double lastLanded = gs().money;
    fileWriter().afterWrite = [reportFd, lastLanded](const FileWriter::Outcome& o,
                                                     const FileWriter::Bytes& bytes) mutable {
        if (!o.ok) ::_exit(5);
        const double n = std::stod(decode(bytes).field(kMoney));
        if (n <= lastLanded) ::_exit(4);  // an older record landed after a newer one
        lastLanded = n;
        report(reportFd, Report::Landed, n);
    };
    for (double n = gs().money + 1;; ++n) {
        setSaveState(n);
        if (static_cast<long long>(n) % 5 == 0)
            scr_gameBackup();
        else
            scr_gameSave();
        report(reportFd, Report::Made, n);
    }
}

// Takes in the child's reports for `us` microseconds, or until `until` says stop.
template <typename Until>
void readReports(int fd, int us, double& made, double& landed, Until until) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(us);
    while (!until()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count()))) <= 0) return;
        Report r;
        if (::read(fd, &r, sizeof r) != sizeof r) return;
        (r.kind == Report::Made ? made : landed) = r.n;
    }
}

void readReports(int fd, int us, double& made, double& landed) {
    readReports(fd, us, made, landed, [] { return false; });
}

using SaveCrash = SaveFixture;

TEST_F(SaveCrash, KilledAtAnyMomentLosesAtMostTheRecordsNotLandedYet) {
    int kills = 250;
    if (const char* env = std::getenv("PURLO_SAVE_CRASH_KILLS"))
        kills = std::max(1, std::atoi(env));
    const int perFolder = 25;
    const int slowDisks[] = {0, 150, 1500};  // microseconds a write may wait at most
    std::mt19937 rng(20260301);
    std::uniform_int_distribution<int> delayUs(0, 6000);

    double last = 0;  // the state the folder held after the last kill
    int waiting = 0;  // kills with records made but not landed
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
        // The moment counts from the child's first record (it loads first).
        double made = last, landed = last;
        readReports(fds[0], 20'000'000, made, landed, [&] { return made > last; });
        readReports(fds[0], delayUs(rng), made, landed);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the child ended on its own: " << status << " (4: out of order, 5: a write failed)";
        readReports(fds[0], 0, made, landed);
        ::close(fds[0]);
        if (made > landed) ++waiting;

        freshState();
        scr_gameLoad();
        const double loaded = gs().money;
        ASSERT_TRUE(loaded >= landed && loaded <= made + 1)
            << "kill " << k << ": last landed " << landed << ", last made " << made << ", loaded "
            << loaded;
        ASSERT_EQ(consistency(loaded), "") << "kill " << k << ", record " << loaded;
        last = loaded;
    }
    // The kills must have found records in line, not only an idle writer.
    EXPECT_GT(waiting, kills / 3);
}

}  // namespace
}  // namespace purlo::savetest
