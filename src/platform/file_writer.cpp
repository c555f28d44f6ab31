// The writer thread behind FileWriter (see file_writer.h).
#include "platform/file_writer.h"

#include <pthread.h>

#include <algorithm>
#include <new>

namespace purlo {

namespace {

// Every writer of the process, for the fork handlers: a child process starts
// with the writers as the parent's thread left them but without that thread,
// so each is set back to an empty, threadless one there.
struct Writers {
    std::mutex mu;
    std::vector<FileWriter*> all;
};

Writers& writers() {
    static Writers w;
    return w;
}

}  // namespace

FileWriter::FileWriter() {
    static std::once_flag forkHandlers;
    std::call_once(forkHandlers, [] {
        pthread_atfork(&FileWriter::prepareFork, &FileWriter::parentAfterFork,
                       &FileWriter::childAfterFork);
    });
    std::lock_guard lk(writers().mu);
    writers().all.push_back(this);
}

FileWriter::~FileWriter() {
    flush();
    {
        std::lock_guard lk(mu_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_) {
        thread_->join();
        delete thread_;
    }
    std::lock_guard lk(writers().mu);
    auto& all = writers().all;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::uint64_t FileWriter::write(const Storage& storage, const std::string& name, MakeBytes make) {
    Job job{0, storage, name, storage.path(name), std::move(make), beforeWrite, afterWrite};
    Job replaced;  // let go after the lock
    std::lock_guard lk(mu_);
    job.ticket = nextTicket_++;
    if (!job.path.empty()) {
        auto same = std::find_if(queue_.begin(), queue_.end(),
                                 [&](const Job& j) { return j.path == job.path; });
        if (same != queue_.end()) {
            replaced = std::move(*same);
            queue_.erase(same);
            ++dropped_;
        }
    }
    const std::uint64_t ticket = job.ticket;
    queue_.push_back(std::move(job));
    if (!thread_) thread_ = new std::thread([this] { run(); });
    wake_.notify_one();
    return ticket;
}

void FileWriter::run() {
    std::unique_lock lk(mu_);
    for (;;) {
        wake_.wait(lk, [&] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        writing_ = job.ticket;
        lk.unlock();

        if (job.before) job.before(job.path);
        Outcome out{job.ticket, job.name, job.path, false, ""};
        const Bytes bytes = job.make ? job.make() : Bytes{};
        out.ok = job.storage.writeBytes(job.name, bytes, &out.why);
        if (job.after) job.after(out, bytes);
        job = Job{};

        lk.lock();
        writing_ = 0;
        finished_.push_back(std::move(out));
        done_.notify_all();
    }
}

bool FileWriter::doneUpTo(std::uint64_t ticket) const {
    return (writing_ == 0 || writing_ > ticket) &&
           (queue_.empty() || queue_.front().ticket > ticket);
}

void FileWriter::flush() {
    std::unique_lock lk(mu_);
    const std::uint64_t last = nextTicket_ - 1;
    done_.wait(lk, [&] { return doneUpTo(last); });
    published_.insert(published_.end(), std::make_move_iterator(finished_.begin()),
                      std::make_move_iterator(finished_.end()));
    finished_.clear();
}

void FileWriter::publish() {
    std::lock_guard lk(mu_);
    if (finished_.empty()) return;
    published_.insert(published_.end(), std::make_move_iterator(finished_.begin()),
                      std::make_move_iterator(finished_.end()));
    finished_.clear();
}

std::vector<FileWriter::Outcome> FileWriter::takeOutcomes() {
    std::lock_guard lk(mu_);
    std::vector<Outcome> out;
    out.swap(published_);
    return out;
}

bool FileWriter::idle() const {
    std::lock_guard lk(mu_);
    return writing_ == 0 && queue_.empty();
}

std::uint64_t FileWriter::dropped() const {
    std::lock_guard lk(mu_);
    return dropped_;
}

// --- fork ---------------------------------------------------------------------------

// Every writer's lock is held across fork(), so no copy of a half-changed line
// reaches the child.
void FileWriter::prepareFork() {
    writers().mu.lock();
    for (FileWriter* w : writers().all) w->mu_.lock();
}

void FileWriter::parentAfterFork() {
    for (FileWriter* w : writers().all) w->mu_.unlock();
    writers().mu.unlock();
}

// The parent's writes stay the parent's: the child starts with none, and
// starts a thread of its own with its first write.
void FileWriter::childAfterFork() {
    for (FileWriter* w : writers().all) {
        w->queue_.clear();
        w->finished_.clear();
        w->published_.clear();
        w->writing_ = 0;
        w->stop_ = false;
        w->thread_ = nullptr;  // the parent's; not there in the child
        new (&w->wake_) std::condition_variable();
        new (&w->done_) std::condition_variable();
        w->mu_.unlock();
    }
    writers().mu.unlock();
}

FileWriter& fileWriter() {
    static FileWriter w;
    return w;
}

}  // namespace purlo
