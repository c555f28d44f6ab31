// Whole files written on one thread of the process's own, so that a frame
// never waits for the disk. Each write goes through Storage::writeBytes
// (temporary file, flush, rename, folder flush), so a crash at any moment
// leaves every file either old or new, as a write on the game's thread would.
//
// Order: files land in the order they were handed over. While the disk is
// slow, a write that has not started yet is dropped when a newer one for the
// same file comes: the newer one goes to the back of the line. So an older
// content never lands after a newer one, and the line never holds more than
// one write per file.
//
// Outcomes (worked, or failed and why) are kept until published: at the start
// of every frame (Runtime::step) and by flush(); takeOutcomes() hands the
// published ones over, in the order written. Publishing at those moments only
// keeps what a frame sees of the writes the same from one run to the next
// when the frames settle the writes (headless runs: Runtime::settleWrites).
//
// flush() waits until every write handed over before it has landed or failed.
// Whatever reads or replaces the written files, or may be the process's last
// moment (quit, the window closed, the app sent to the background, the save
// folder's lock let go), flushes first.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services.h"

namespace purlo {

class FileWriter {
  public:
    using Bytes = std::vector<std::uint8_t>;
    // Makes a file's bytes, on the writer's thread just before writing (so
    // that turning a copy of the state into text costs the frame nothing).
    // It must touch nothing the game's thread may change.
    using MakeBytes = std::function<Bytes()>;

    struct Outcome {
        std::uint64_t ticket = 0;  // what write() returned
        std::string name;          // the file's name in its storage
        std::string path;          // where it is
        bool ok = false;
        std::string why;  // the reason when it failed
    };

    FileWriter();
    // Finishes every write handed over, then ends the thread.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Hands over the file `name` of `storage`'s folder; returns its ticket
    // (1, 2, ... in the order handed over). A name that is not a plain file
    // name fails (its outcome says so) without reaching the disk.
    std::uint64_t write(const Storage& storage, const std::string& name, MakeBytes make);
    // Waits until every write handed over before the call has landed, failed
    // or been dropped for a newer one, then publishes the outcomes. May be
    // called from any thread.
    void flush();
    // Publishes the outcomes of the writes finished by now.
    void publish();
    // The published outcomes not taken yet, oldest first.
    std::vector<Outcome> takeOutcomes();
    // Whether no write is waiting or in progress.
    bool idle() const;
    // Writes dropped so far for a newer write of the same file.
    std::uint64_t dropped() const;

    // Tests, set while the writer is idle; a write takes the hooks as they
    // stand when it is handed over and runs them on the writer's thread.
    // Before each write: `path` is the file about to be written (a slow or
    // stuck disk blocks here).
    std::function<void(const std::string& path)> beforeWrite;
    // After each write, with its outcome and the bytes it wrote.
    std::function<void(const Outcome&, const Bytes&)> afterWrite;

  private:
    struct Job {
        std::uint64_t ticket = 0;
        Storage storage{};
        std::string name, path;
        MakeBytes make;
        std::function<void(const std::string&)> before;
        std::function<void(const Outcome&, const Bytes&)> after;
    };
    void run();
    bool doneUpTo(std::uint64_t ticket) const;  // with mu_ held
    static void prepareFork();
    static void parentAfterFork();
    static void childAfterFork();

    mutable std::mutex mu_;
    std::condition_variable wake_;  // work came, or the end
    std::condition_variable done_;  // a write finished
    std::deque<Job> queue_;         // oldest first; tickets ascending
    std::uint64_t nextTicket_ = 1;
    std::uint64_t writing_ = 0;  // ticket in progress, 0: none
    std::uint64_t dropped_ = 0;
    std::vector<Outcome> finished_, published_;
    bool stop_ = false;
    std::thread* thread_ = nullptr;  // started with the first write
};

// The process's writer.
FileWriter& fileWriter();

}  // namespace purlo
