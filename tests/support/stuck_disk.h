// Test support for the file writer: a disk that can be stuck (each write
// waits at the gate while it is shut) and opened again, now or from another
// thread a while later.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/file_writer.h"

namespace purlo::testing_disk {

class StuckDisk {
  public:
    explicit StuckDisk(FileWriter& w) : writer_(w) {
        writer_.beforeWrite = [this](const std::string&) { pass(); };
    }
    ~StuckDisk() {
        open();
        if (opener_.joinable()) opener_.join();
        writer_.flush();
        writer_.beforeWrite = nullptr;
    }
    void shut() {
        std::lock_guard lk(mu_);
        open_ = false;
    }
    void open() {
        {
            std::lock_guard lk(mu_);
            open_ = true;
        }
        cv_.notify_all();
    }
    // Opens the gate from another thread after `ms` milliseconds.
    void openAfter(int ms) {
        if (opener_.joinable()) opener_.join();
        opener_ = std::thread([this, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            open();
        });
    }
    // Waits until a write is stuck at the gate.
    void waitForStuckWrite() {
        std::unique_lock lk(mu_);
        cv_.wait(lk, [&] { return waiting_ > 0; });
    }

  private:
    void pass() {
        std::unique_lock lk(mu_);
        ++waiting_;
        cv_.notify_all();
        cv_.wait(lk, [&] { return open_; });
        --waiting_;
    }
    FileWriter& writer_;
    std::mutex mu_;
    std::condition_variable cv_;
    bool open_ = true;
    int waiting_ = 0;
    std::thread opener_;
};

}  // namespace purlo::testing_disk
