// The application's private storage folder (bounded reads, writes that a crash
// cannot half-do), key files, and the lock that keeps one game per folder.
#include <fcntl.h>
#include <ini.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services.h"
#include "platform/value.h"

namespace purlo {

namespace fs = std::filesystem;

namespace {
StorageMirror* gMirror = nullptr;
}

void setStorageMirror(StorageMirror* mirror) {
    gMirror = mirror;
}

Storage::Storage(std::string dir) : dir_(std::move(dir)) {}

// Gives the empty string for a name it refuses, and callers must test for that before touching the
// disk. With the folder "saves" the name "a.ini" becomes "saves/a.ini", while "../a.ini" is
// refused for its slash.
std::string Storage::path(const std::string& name) const {
    // Plain names only: a save name can never climb out of the storage folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return "";
    // An empty folder means the working directory; adding the slash there would point at the root
    // instead.
    return dir_.empty() ? name : dir_ + "/" + name;
}

bool Storage::exists(const std::string& name) const {
    std::string p = path(name);
    std::error_code ec;
    // The error_code form keeps the file system call from throwing, so a failed lookup counts as
    // absent. A link counts when it leads to a regular file.
    return !p.empty() && fs::is_regular_file(p, ec);
}

bool Storage::remove(const std::string& name) const {
    std::string p = path(name);
    std::error_code ec;
    if (p.empty() || !fs::remove(p, ec)) return false;
    if (gMirror) gMirror->removed(p);
    return true;
}

namespace {

std::string systemError(int err) {
    return std::strerror(err);
}

// Flushes a folder's entries (a rename in it) to disk.
bool syncFolder(const std::string& dir, std::string& why) {
    // fsync needs a descriptor, so the folder itself is opened. Flushing a file does not by itself
    // make its new name in the folder durable.
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open the folder to flush it: " + systemError(errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot flush folders
    if (!ok) why = "cannot flush the folder: " + systemError(errno);
    ::close(fd);
    return ok;
}

}  // namespace

// A name that is refused, absent or a folder returns the result untouched, as missing. Other
// failures set a state and hand back no bytes.
StoredFile Storage::read(const std::string& name, std::size_t maxBytes) const {
    StoredFile out;
    std::string p = path(name);
    if (p.empty()) return out;
    auto unreadable = [&](int err) {
        out.state = FileState::Unreadable;
        out.reason = systemError(err);
        out.bytes.clear();
        return out;
    };
    struct stat link;
    // lstat looks at the name itself, so a dangling link counts as present here and then fails in
    // open as unreadable. stat would have called it missing.
    if (::lstat(p.c_str(), &link) != 0) {
        // ENOTDIR means that a part of the folder's own path is a file, so nothing can be stored
        // below it.
        if (errno == ENOENT || errno == ENOTDIR) return out;
        return unreadable(errno);
    }
    if (S_ISDIR(link.st_mode)) return out;
    // A non-zero errno value from readFault is reported like a real disk error. It is asked after
    // the checks above, so a missing file stays missing.
    if (readFault)
        if (int err = readFault(name)) return unreadable(err);
    // Something is there: from now on any failure means "cannot be read", not
    // "missing" (a link to a drive that is not mounted is somebody's save).
    // O_NONBLOCK keeps a planted pipe from hanging the game.
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return unreadable(errno);
    struct stat st;
    // Asks the open descriptor rather than the path: a link's target has its own type, and the
    // name may lead elsewhere since lstat.
    if (::fstat(fd, &st) != 0) {
        // close may overwrite errno, so the cause is saved first.
        int err = errno;
        ::close(fd);
        return unreadable(err);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        out.state = FileState::Unreadable;
        out.reason = "not a regular file";
        return out;
    }
    // Refused before the buffer is sized, so a huge file costs no memory.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        out.state = FileState::TooLarge;
        return out;
    }
    // Read one byte past the bound so that a file that grew is caught too.
    out.bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t done = 0;
    for (;;) {
        // The buffer is full and no end was seen, so the file outgrew st_size. With 10 bytes at
        // fstat and a bound of 100 the buffer starts at 11; when full it grows to min(101, max(22,
        // 4096)) = 101, and filling that too means TooLarge.
        if (done == out.bytes.size()) {
            if (done > maxBytes) {
                ::close(fd);
                out.state = FileState::TooLarge;
                out.bytes.clear();
                return out;
            }
            out.bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(done * 2, 4096)));
        }
        ssize_t n = ::read(fd, out.bytes.data() + done, out.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return unreadable(err);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Drops the spare room, so the size equals the bytes really read, even when the file shrank
    // meanwhile.
    out.bytes.resize(done);
    out.state = FileState::Ok;
    return out;
}

// Folds missing, unreadable and too large into one empty result; read tells them apart.
std::optional<std::vector<std::uint8_t>> Storage::readBytes(const std::string& name) const {
    StoredFile f = read(name, kMaxStoredFileBytes);
    if (f.state != FileState::Ok) return std::nullopt;
    return std::move(f.bytes);
}

bool Storage::writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes,
                         std::string* why) const {
    std::string reason;
    auto fail = [&](const std::string& what) {
        if (why) *why = what;
        return false;
    };
    std::string p = path(name);
    if (p.empty()) return fail("not a plain file name");
    std::string tmp = p + ".tmp";
    if (writeStep) writeStep(name, WriteStep::Creating);
    // Created exclusively and never through a link: whatever stands at the
    // temporary name (a stale file of a killed run, a planted link) is removed
    // first - unlink removes a link itself, never what it points to.
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(tmp.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(tmp.c_str()) == 0)
        fd = ::open(tmp.c_str(), flags, 0644);
    if (fd < 0) return fail("cannot create '" + tmp + "': " + systemError(errno));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("cannot write '" + tmp + "': " + systemError(err));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("cannot flush '" + tmp + "': " + systemError(err));
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("cannot close '" + tmp + "': " + systemError(err));
    }
    if (writeStep) writeStep(name, WriteStep::Renaming);
    if (::rename(tmp.c_str(), p.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("cannot rename '" + tmp + "' to '" + p + "': " + systemError(err));
    }
    if (!syncFolder(dir_, reason)) return fail(reason);
    if (gMirror && !gMirror->written(p, bytes, reason)) return fail(reason);
    return true;
}

// --- FolderLock ------------------------------------------------------------------------

FolderLock::~FolderLock() {
    release();
}

void FolderLock::release() {
    if (fileFd_ >= 0) ::close(fileFd_);
    if (dirFd_ >= 0) ::close(dirFd_);
    dirFd_ = fileFd_ = -1;
}

FolderLock& FolderLock::operator=(FolderLock&& o) noexcept {
    if (this != &o) {
        release();
        dirFd_ = o.dirFd_;
        fileFd_ = o.fileFd_;
        o.dirFd_ = o.fileFd_ = -1;
    }
    return *this;
}

namespace {

// Why no folder can be reached at `dir` (open failed with `err`), in words.
std::string unreachableWhy(const std::string& dir, int err) {
    std::string what = "the save folder '" + dir + "' cannot be reached: ";
    struct stat st;
    if (::lstat(dir.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code ec;
        const std::string to = fs::read_symlink(dir, ec).string();
        return what + "it is a link to '" + to + "', " +
               (err == ENOENT ? "which is not there (a drive that is not connected?)"
                              : "which cannot be opened as a folder (" + systemError(err) + ")");
    }
    if (err == ENOTDIR)
        return what +
               "a file stands in its place (or in the place of a folder "
               "above it)";
    return what + systemError(err);
}

// Why the lock file `p` (found as `st`) cannot hold the lock; empty when it can.
std::string unusableLockWhy(const std::string& p, const struct stat& st) {
    const std::string what = "the lock file '" + p + "' ";
    if (S_ISLNK(st.st_mode)) return what + "is a link; the game only locks a file of its own";
    if (S_ISDIR(st.st_mode)) return what + "is a folder";
    if (!S_ISREG(st.st_mode)) return what + "is not a plain file";
    if (st.st_uid != ::geteuid())
        return what + "belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    if ((st.st_mode & S_IWUSR) == 0) return what + "is read-only";
    return "";
}

}  // namespace

FolderLock::Result FolderLock::take(const std::string& dir, std::string& why) {
    release();
    const std::string d = dir.empty() ? std::string(".") : dir;
    const std::string p = d + "/" + kFolderLockName;
    auto failed = [&](int dirFd, int fileFd, Result r, const std::string& what) {
        if (fileFd >= 0) ::close(fileFd);
        if (dirFd >= 0) ::close(dirFd);
        why = what;
        return r;
    };

    // The folder is made only where nothing at all stands: a link to a drive
    // that is not there is somebody's save folder, never replaced by a new one.
    struct stat st;
    if (::lstat(d.c_str(), &st) != 0 && errno == ENOENT) {
        std::error_code ec;
        fs::create_directories(d, ec);
    }
    int dfd = ::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return failed(-1, -1, Result::Unreachable, unreachableWhy(d, errno));
    const std::string busy = "another game is using the save folder '" + d + "'";
    // A file system that cannot lock a folder (some network shares) still
    // holds the lock file's lock below: the game runs, as it did before
    // folders were locked.
    if (::flock(dfd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return failed(dfd, -1, Result::Busy, busy);

    // The lock file: only a plain, writable file of this user's own, opened
    // without following links and checked to be the file that was looked at.
    int fd = -1;
    if (::fstatat(dfd, kFolderLockName, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return failed(dfd, -1, Result::Failed,
                          "cannot look at the lock file '" + p + "': " + systemError(errno));
        fd = ::openat(dfd, kFolderLockName, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0644);
        if (fd < 0)
            return failed(dfd, -1, Result::Failed,
                          "cannot make the lock file '" + p + "': " + systemError(errno));
    } else {
        if (std::string bad = unusableLockWhy(p, st); !bad.empty())
            return failed(dfd, -1, Result::Failed, bad);
        fd = ::openat(dfd, kFolderLockName, O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        struct stat opened;
        if (fd < 0)
            return failed(dfd, -1, Result::Failed,
                          "cannot open the lock file '" + p + "': " + systemError(errno));
        if (::fstat(fd, &opened) != 0 || opened.st_dev != st.st_dev || opened.st_ino != st.st_ino)
            return failed(dfd, fd, Result::Failed,
                          "the lock file '" + p + "' changed while it was opened");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) return failed(dfd, fd, Result::Busy, busy);
        return failed(dfd, fd, Result::Failed, "cannot lock '" + p + "': " + systemError(err));
    }
    dirFd_ = dfd;
    fileFd_ = fd;
    return Result::Taken;
}

// --- Files the player names --------------------------------------------------------

namespace {

// What stands at `path` when it is not a plain file ("" for a plain file or
// nothing at all).
std::string notPlain(const std::string& path, bool followLinks) {
    struct stat st;
    if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0)
        return errno == ENOENT ? "" : "cannot be looked at (" + systemError(errno) + ")";
    if (S_ISREG(st.st_mode)) return "";
    if (S_ISLNK(st.st_mode)) return "is a link";
    if (S_ISDIR(st.st_mode)) return "is a folder";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "is a device";
    if (S_ISFIFO(st.st_mode)) return "is a pipe";
    if (S_ISSOCK(st.st_mode)) return "is a socket";
    return "is not a plain file";
}

// The folder and the plain name of `path`, or nullopt when it names no file.
std::optional<std::pair<std::string, std::string>> splitPath(const std::string& path) {
    const fs::path p(path);
    const std::string name = p.filename().string();
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    const std::string dir = p.parent_path().string();
    return std::make_pair(dir.empty() ? std::string(".") : dir, name);
}

}  // namespace

bool writePlainFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    std::string& why) {
    auto parts = splitPath(path);
    if (!parts) {
        why = "'" + path + "' does not name a file";
        return false;
    }
    if (std::string what = notPlain(path, false); !what.empty()) {
        why = "'" + path + "' " + what +
              "; only a new file or a plain file is written, so nothing was written";
        return false;
    }
    std::string reason;
    if (!Storage(parts->first).writeBytes(parts->second, bytes, &reason)) {
        why = "cannot write '" + path + "': " + reason;
        return false;
    }
    return true;
}

StoredFile readPlainFile(const std::string& path, std::size_t maxBytes) {
    StoredFile out;
    auto parts = splitPath(path);
    if (!parts) {
        out.state = FileState::Unreadable;
        out.reason = "it does not name a file";
        return out;
    }
    if (std::string what = notPlain(path, true); !what.empty()) {
        out.state = FileState::Unreadable;
        out.reason = "it " + what;
        return out;
    }
    return Storage(parts->first).read(parts->second, maxBytes);
}

bool writeStandardOutput(const std::vector<std::uint8_t>& bytes, std::string& why) {
    if (::isatty(STDOUT_FILENO)) {
        why =
            "standard output is a terminal; send it into a file or a program "
            "(`> FILE`, `| ...`) or name a file";
        return false;
    }
    // A reader that goes away early is an error to report, not a signal that
    // ends the game unannounced.
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &old);
    std::size_t done = 0;
    int err = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::sigaction(SIGPIPE, &old, nullptr);
    if (err) {
        why = "cannot write to standard output: " + systemError(err);
        return false;
    }
    return true;
}

StoredFile readStandardInput(std::size_t maxBytes) {
    StoredFile out;
    std::vector<std::uint8_t> buf(65536);
    for (;;) {
        ssize_t n = ::read(STDIN_FILENO, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.state = FileState::Unreadable;
            out.reason = systemError(errno);
            out.bytes.clear();
            return out;
        }
        if (n == 0) break;
        out.bytes.insert(out.bytes.end(), buf.begin(), buf.begin() + n);
        if (out.bytes.size() > maxBytes) {
            out.state = FileState::TooLarge;
            out.bytes.clear();
            return out;
        }
    }
    out.state = FileState::Ok;
    return out;
}

// Line ends of both kinds are accepted: "a\r\nb\n" gives "a" and "b", with no empty line after the
// last newline. An empty file gives an empty list, not nullopt.
std::optional<std::vector<std::string>> readTextLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::optional<std::vector<std::string>> Storage::readLines(const std::string& name) const {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

namespace {
// Returning 1 tells inih to go on. A repeated key keeps its last value, and keys before the first
// section header land in the section "".
int iniHandler(void* user, const char* section, const char* key, const char* value) {
    auto* values = static_cast<std::map<std::string, std::map<std::string, std::string>>*>(user);
    if (key) (*values)[section ? section : ""][key] = value ? value : "";
    return 1;
}
}  // namespace

bool KeyFile::parseText(const std::string& text, KeyFile& out) {
    // Loading twice must not mix the keys of two files.
    out.values_.clear();
    // inih stops at the first zero byte; a key file never holds one legitimately.
    return ini_parse_string(text.c_str(), iniHandler, &out.values_) >= 0;
}

// A file that cannot be opened leaves the earlier values in place, since parseText is not reached.
bool KeyFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    return parseText(ss.str(), *this);
}

bool KeyFile::loadBytes(const std::vector<std::uint8_t>& bytes) {
    return parseText(std::string(bytes.begin(), bytes.end()), *this);
}

bool KeyFile::has(const std::string& section, const std::string& key) const {
    auto s = values_.find(section);
    return s != values_.end() && s->second.count(key) != 0;
}

std::string KeyFile::readText(const std::string& section, const std::string& key,
                              const std::string& def) const {
    auto s = values_.find(section);
    if (s == values_.end()) return def;
    auto k = s->second.find(key);
    if (k == s->second.end()) return def;
    // Works on a copy, so the stored value keeps its quotes. Quotes let a value keep outer spaces,
    // which inih trims from bare ones; a lone quote mark is left as it is.
    std::string v = k->second;
    // Values may be quoted.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

double KeyFile::readReal(const std::string& section, const std::string& key, double def) const {
    if (!has(section, key)) return def;
    // A value that is not wholly a number gives the default: "0.5" reads as 0.5, quoted or not,
    // but "12px" gives def.
    auto v = parseNumber(readText(section, key, ""));
    return v ? *v : def;
}

}  // namespace purlo
