#include <fcntl.h>
#include <ini.h>
#include <sys/stat.h>
#include <unistd.h>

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

Storage::Storage(std::string dir) : dir_(std::move(dir)) {}

std::string Storage::path(const std::string& name) const {
    // Plain names only: a save name can never climb out of the storage folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return "";
    return dir_.empty() ? name : dir_ + "/" + name;
}

bool Storage::exists(const std::string& name) const {
    std::string p = path(name);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

bool Storage::remove(const std::string& name) const {
    std::string p = path(name);
    std::error_code ec;
    return !p.empty() && fs::remove(p, ec);
}

std::optional<std::vector<std::uint8_t>> Storage::readBytes(const std::string& name) const {
    std::string p = path(name);
    if (p.empty()) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool Storage::writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::string p = path(name);
    if (p.empty()) return false;
    std::string tmp = p + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), p.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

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
    std::string p = path(name);
    if (p.empty()) return std::nullopt;
    return readTextLines(p);
}

namespace {
int iniHandler(void* user, const char* section, const char* key, const char* value) {
    auto* values = static_cast<std::map<std::string, std::map<std::string, std::string>>*>(user);
    if (key) (*values)[section ? section : ""][key] = value ? value : "";
    return 1;
}
}  // namespace

bool KeyFile::parseText(const std::string& text, KeyFile& out) {
    out.values_.clear();
    // inih stops at the first zero byte; a key file never holds one legitimately.
    return ini_parse_string(text.c_str(), iniHandler, &out.values_) >= 0;
}

bool KeyFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    return parseText(ss.str(), *this);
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
    std::string v = k->second;
    // Values may be quoted.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return v;
}

double KeyFile::readReal(const std::string& section, const std::string& key, double def) const {
    if (!has(section, key)) return def;
    auto v = parseNumber(readText(section, key, ""));
    return v ? *v : def;
}

}  // namespace purlo
