/*
 * Turns the tables of pictures and sounds into PNG and WAV files, redoing only what has changed. A
 * run checks the tables, gives every item a key from its source files, its description and its
 * override, and compares that with the cache of the last run. Items whose key and file on disk
 * both still match are taken from the cache; the rest are made on several threads, each filling
 * its own result slot. Only when no error was logged are the old files pruned and the manifest and
 * new cache written from those slots.
 */
#include "pipeline.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "sound.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace artgen {

// Bump when the way files are written changes, so every cached file is redone.
constexpr int kFormatVersion = 1;
// Lives directly in the output folder, outside the two subfolders that are pruned, so pruning
// never removes it.
constexpr const char* kCacheFile = ".artgen-cache.json";

// FNV-1a in 64 bits: each byte is mixed in by XOR before the multiplication. `h` is the starting
// value, so a hash can be continued over several blocks. It detects changes and is no
// cryptographic hash.
std::uint64_t fnv1a(const void* data, size_t size, std::uint64_t h) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string hexOf(std::uint64_t v) {
    // Sixteen hex digits and the closing zero; the zero-padded format gives every hash the same
    // length.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Leaves a file with identical content untouched, so its timestamp stays. Otherwise the bytes go
// to a temporary file beside the target, which then replaces it by renaming, so a failed write
// does not leave a half-written target.
bool writeFileIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> old;
    if (readFile(path, old) && old == bytes) return true;
    std::string tmp = path + ".tmp";
    {
        // The stream lives in its own block so that it is closed, and its buffer flushed, before
        // the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    return !ec;
}

namespace {

std::string hashBytes(const std::vector<std::uint8_t>& b) {
    return hexOf(fnv1a(b.data(), b.size()));
}

// Hashes of source files, each read once. An unreadable file makes every
// key that needs it uncacheable (an empty key), so nothing stale survives.
class SourceHashes {
  public:
    std::string of(const std::string& path) {
        auto it = cache_.find(path);
        if (it != cache_.end()) return it->second;
        std::vector<std::uint8_t> b;
        std::string h = readFile(path, b) ? hashBytes(b) : std::string();
        // A failed read is remembered too, as an empty hash, so one run sees one answer per path.
        // There is no lock: keys are computed before the worker threads start.
        cache_[path] = h;
        return h;
    }

  private:
    std::map<std::string, std::string> cache_;
};

// Joins the format version, the item's description and the hash of each source file of its area,
// then hashes the whole. Editing one source therefore changes the key of every item in that area.
// The order of the sources counts as well.
std::string keyOf(SourceHashes& src, const Area& area, const std::string& what) {
    std::string k = "v" + std::to_string(kFormatVersion) + "|" + what;
    for (const auto& s : area.sources) {
        std::string h = src.of(s);
        if (h.empty()) return {};
        k += "|" + h;
    }
    return hexOf(fnv1a(k.data(), k.size()));
}

// Spells out the table values that shape a picture, so changing one changes its key. Two frames of
// 64 by 48 begin as "name|2x64x48|". The optional hit box adds its own part, and `params` ends the
// text.
std::string describe(const Picture& p) {
    std::string d = p.name + "|" + std::to_string(p.frames) + "x" + std::to_string(p.width) + "x" +
                    std::to_string(p.height) + "|" + std::to_string(p.xorigin) + "," +
                    std::to_string(p.yorigin);
    if (p.bbox)
        d += "|" + std::to_string(p.bbox->left) + "," + std::to_string(p.bbox->top) + "," +
             std::to_string(p.bbox->right) + "," + std::to_string(p.bbox->bottom);
    return d + "|" + p.params;
}

// Cairo calls this repeatedly with pieces of the encoded PNG; `closure` is the vector they are
// collected in.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(closure);
    v->insert(v->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// Reading position in a PNG held in memory. It borrows the bytes, which must outlive the decoding.
struct ReadCursor {
    const std::vector<std::uint8_t>* bytes;
    size_t at = 0;
};
cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* c = static_cast<ReadCursor*>(closure);
    // Cairo asks for exact lengths, so a request past the end means a truncated file and is
    // reported as a read error instead of being filled partly.
    if (c->at + length > c->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, c->bytes->data() + c->at, length);
    c->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// The box around all pixels whose alpha exceeds a small threshold, in frame
// coordinates over every frame; the whole frame when nothing is opaque.
Box opaqueBox(cairo_surface_t* s, int frames) {
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int fw = frames > 0 ? w / frames : w;
    // Starts inside out, left and top at the far edges and right and bottom at 0, so the first
    // visible pixel sets all four. If none is found, the box stays inverted and the whole frame is
    // returned.
    int l = fw, t = h, r = 0, b = 0;
    for (int y = 0; y < h; ++y) {
        // Rows are found by the stride, which may exceed four bytes times the width. Each pixel is
        // a native 32-bit word with alpha in the top byte, which holds only for ARGB32 surfaces.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) <= 24) continue;
            // Folds the sheet onto one frame: with frames 64 wide, the pixel at x = 70 counts as x
            // = 6. Right and bottom are one past the last visible pixel.
            int fx = fw > 0 ? x % fw : x;
            l = std::min(l, fx);
            r = std::max(r, fx + 1);
            t = std::min(t, y);
            b = std::max(b, y + 1);
        }
    }
    if (r <= l || b <= t) return {0, 0, fw, h};
    return {l, t, r, b};
}

// What the manifest and the cache need to know of one picture. The key is set while the items are
// listed; the other fields come either from a cache entry or from makeSprite.
struct SpriteResult {
    std::string name, key, fileHash;
    int width = 0, height = 0, frames = 1;
    double xorigin = 0, yorigin = 0;
    Box bbox;
    bool overridden = false;
    bool done = false;
};

// Shared by all worker threads: the mutex keeps messages whole, and the atomic flag can be read
// without it. Once an error is logged the flag stays set, while warnings leave it alone.
class Log {
  public:
    void warn(const std::string& m) {
        std::lock_guard<std::mutex> g(mu_);
        std::fprintf(stderr, "artgen: warning: %s\n", m.c_str());
    }
    void error(const std::string& m) {
        std::lock_guard<std::mutex> g(mu_);
        std::fprintf(stderr, "artgen: error: %s\n", m.c_str());
        failed_ = true;
    }
    bool failed() const { return failed_; }

  private:
    std::mutex mu_;
    std::atomic<bool> failed_{false};
};

// Loads an override PNG; null with a reason when it does not fit.
cairo_surface_t* loadOverride(const std::vector<std::uint8_t>& bytes, int frames,
                              std::string& why) {
    ReadCursor cur{&bytes};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readBytes, &cur);
    // Cairo reports a failed load through the surface's status, not a null pointer, and the error
    // surface is released like any other.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        why = "cannot be read as PNG";
        cairo_surface_destroy(s);
        return nullptr;
    }
    int w = cairo_image_surface_get_width(s);
    // Frames lie side by side at equal width, so 200 pixels cannot hold 3 frames but can hold 4 of
    // 50. checkTables has already ruled out a frame count below 1, which would break the division.
    if (w % frames != 0 || w == 0) {
        why = "is " + std::to_string(w) + " pixels wide, not a multiple of its " +
              std::to_string(frames) + " frames";
        cairo_surface_destroy(s);
        return nullptr;
    }
    if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) {
        // Convert so the opaque-box scan can read alpha.
        int h = cairo_image_surface_get_height(s);
        cairo_surface_t* c = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(c);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        s = c;
    }
    return s;
}

// Makes one PNG and fills `res`, preferring a usable override to the drawing function. It runs on
// worker threads, so it may write only to its own result and output file and to the locked log.
void makeSprite(const Picture& p, const std::string& outDir, const std::string& overrideDir,
                SpriteResult& res, Log& log) {
    res.name = p.name;
    res.frames = p.frames;
    res.width = p.width;
    res.height = p.height;
    res.xorigin = p.xorigin;
    res.yorigin = p.yorigin;
    const std::string file = outDir + "/sprites/" + p.name + ".png";

    std::vector<std::uint8_t> ov;
    if (!overrideDir.empty() && readFile(overrideDir + "/" + p.name + ".png", ov)) {
        std::string why;
        if (cairo_surface_t* s = loadOverride(ov, p.frames, why)) {
            int w = cairo_image_surface_get_width(s) / p.frames;
            int h = cairo_image_surface_get_height(s);
            // An override may have another resolution, so origin and hit box are scaled with it.
            // For a table width of 100 and 2 frames, an override 400 pixels wide has frames of
            // 200, sx is 2, and an x origin of 50 becomes 100.
            double sx = double(w) / p.width, sy = double(h) / p.height;
            res.width = w;
            res.height = h;
            res.xorigin = p.xorigin * sx;
            res.yorigin = p.yorigin * sy;
            if (p.bbox) {
                res.bbox = {int(std::lround(p.bbox->left * sx)), int(std::lround(p.bbox->top * sy)),
                            int(std::lround(p.bbox->right * sx)),
                            int(std::lround(p.bbox->bottom * sy))};
            } else {
                res.bbox = opaqueBox(s, p.frames);
            }
            cairo_surface_destroy(s);
            // The override's own bytes are written, not a re-encoded surface, so the hash below is
            // that of the output file.
            if (!writeFileIfChanged(file, ov)) log.error("cannot write " + file);
            res.fileHash = hashBytes(ov);
            res.overridden = true;
            res.done = true;
            return;
        }
        log.warn("override " + p.name + ".png " + why + "; using the drawn picture");
    }

    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width * p.frames, p.height);
    cairo_t* cr = cairo_create(s);
    for (int f = 0; f < p.frames; ++f) {
        // Each frame draws from its own (0, 0): with a width of 64, frame 2 starts at x = 128 of
        // the sheet. The clip stops strokes from spilling into the neighbouring frame, and
        // restoring drops both clip and translation.
        cairo_save(cr);
        cairo_translate(cr, f * p.width, 0);
        cairo_rectangle(cr, 0, 0, p.width, p.height);
        cairo_clip(cr);
        cairo_new_path(cr);
        if (p.draw) p.draw(cr, f);
        cairo_restore(cr);
    }
    // A cairo context keeps its first error, so one check after the loop covers all frames.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        log.error(p.name + ": drawing failed: " + cairo_status_to_string(cairo_status(cr)));
    }
    cairo_destroy(cr);
    // A hit box given in the table wins; otherwise it is measured from the pixels, which must
    // happen before the surface is destroyed.
    res.bbox = p.bbox ? *p.bbox : opaqueBox(s, p.frames);
    std::vector<std::uint8_t> png;
    if (cairo_surface_write_to_png_stream(s, appendBytes, &png) != CAIRO_STATUS_SUCCESS) {
        log.error(p.name + ": cannot encode PNG");
    } else if (!writeFileIfChanged(file, png)) {
        log.error("cannot write " + file);
    }
    cairo_surface_destroy(s);
    res.fileHash = hashBytes(png);
    res.done = true;
}

struct SoundResult {
    std::string name, key, fileHash;
    bool overridden = false;
};

// The sound counterpart of makeSprite: an override that passes checkWav is copied byte for byte,
// otherwise the sound is synthesised and encoded.
void makeSound(const Sound& snd, const std::string& outDir, const std::string& overrideDir,
               SoundResult& res, Log& log) {
    res.name = snd.name;
    const std::string file = outDir + "/sounds/" + snd.name + ".wav";
    std::vector<std::uint8_t> ov;
    if (!overrideDir.empty() && readFile(overrideDir + "/" + snd.name + ".wav", ov)) {
        std::string why;
        if (checkWav(ov, why)) {
            if (!writeFileIfChanged(file, ov)) log.error("cannot write " + file);
            res.fileHash = hashBytes(ov);
            res.overridden = true;
            return;
        }
        log.warn("override " + snd.name + ".wav " + why + "; using the synthesised sound");
    }
    Wave w = snd.synth ? snd.synth() : Wave{};
    // The logged error already fails the run; the count is set to 1 so that encoding can still go
    // on and other items can report their errors.
    if (w.channels != 1 && w.channels != 2) {
        log.error(snd.name + ": synthesised with " + std::to_string(w.channels) + " channels");
        w.channels = 1;
    }
    auto bytes = wavBytes(w);
    if (!writeFileIfChanged(file, bytes)) log.error("cannot write " + file);
    res.fileHash = hashBytes(bytes);
}

// Names become file names unescaped, so only ASCII letters, digits and underscores pass, which
// keeps out slashes and dots. The prefix must be followed by something: "snd_" alone is refused.
bool validName(const std::string& n, const char* prefix) {
    if (n.rfind(prefix, 0) != 0 || n.size() <= std::strlen(prefix)) return false;
    return std::all_of(n.begin(), n.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_';
    });
}

// Goes through all tables before giving its verdict, so one run reports every mistake. The later
// steps divide by frames, width and height and rely on these checks.
bool checkTables(const std::vector<Area>& areas, Log& log) {
    // One set serves every area, since all pictures share one output folder and so do all sounds.
    std::set<std::string> seen;
    for (const auto& a : areas) {
        for (const auto& p : a.pictures) {
            // "sprite..." covers the one documented title picture without the spr_ prefix.
            if (!validName(p.name, "spr_") && !validName(p.name, "sprite"))
                log.error("bad picture name '" + p.name + "'");
            if (!seen.insert(p.name).second) log.error("picture " + p.name + " is listed twice");
            if (p.frames < 1 || p.width < 1 || p.height < 1)
                log.error(p.name + ": frames, width and height must be positive");
            if (p.bbox && (p.bbox->right <= p.bbox->left || p.bbox->bottom <= p.bbox->top))
                log.error(p.name + ": empty hit box");
        }
        for (const auto& s : a.sounds) {
            if (!validName(s.name, "snd_")) log.error("bad sound name '" + s.name + "'");
            if (!seen.insert(s.name).second) log.error("sound " + s.name + " is listed twice");
        }
    }
    return !log.failed();
}

// Calls fn once for each index below n, in no fixed order, and returns only after all calls have
// ended. The threads may therefore use the caller's locals by reference.
template <class Fn>
void parallelFor(size_t n, int jobs, Fn fn) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker, and a worker that finishes
        // early simply takes the next.
        for (size_t i; (i = next++) < n;) fn(i);
    };
    // The calling thread works too, so 8 jobs for 3 items give 3 workers, of which 2 are new
    // threads. With no items the caller's own loop ends at once.
    int count = std::max(1, std::min<int>(jobs, static_cast<int>(n)));
    std::vector<std::thread> pool;
    for (int i = 1; i < count; ++i) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
}

json boxJson(const Box& b) {
    return json::array({b.left, b.top, b.right, b.bottom});
}

// Removes files of a folder that are no longer produced.
void pruneFolder(const std::string& dir, const std::set<std::string>& keep) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        std::string n = e.path().filename().string();
        if (!keep.count(n)) fs::remove(e.path(), ec);
    }
}

}  // namespace

// Returns 0 on success and 1 on failure. `areas` must stay unchanged throughout, because the lists
// below point into it.
int run(const std::vector<Area>& areas, const Options& opt) {
    Log log;
    if (!checkTables(areas, log)) return 1;
    std::error_code ec;
    fs::create_directories(opt.out + "/sprites", ec);
    fs::create_directories(opt.out + "/sounds", ec);
    if (ec) {
        std::fprintf(stderr, "artgen: cannot create %s: %s\n", opt.out.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::string overrides = opt.overrides;
    if (!overrides.empty() && !fs::is_directory(overrides)) overrides.clear();

    // Stays null when --force is given or no cache file can be read. The lookup below then finds
    // no section, and every item is made anew.
    json cache;
    {
        std::vector<std::uint8_t> b;
        if (!opt.force && readFile(opt.out + "/" + kCacheFile, b)) {
            // With exceptions turned off, broken JSON yields a discarded value, which is replaced
            // by an empty object: a damaged cache costs time but does not stop the run.
            cache = json::parse(b.begin(), b.end(), nullptr, false);
            if (cache.is_discarded() || !cache.is_object()) cache = json::object();
        }
    }

    // Flatten and key every item.
    SourceHashes src;
    // Parallel lists: pics[i] belongs to spr[i] and snds[i] to sou[i]. The task indices below rely
    // on this.
    std::vector<const Picture*> pics;
    std::vector<const Sound*> snds;
    std::vector<SpriteResult> spr;
    std::vector<SoundResult> sou;
    for (const auto& a : areas) {
        for (const auto& p : a.pictures) {
            pics.push_back(&p);
            SpriteResult r;
            r.key = keyOf(src, a, describe(p));
            std::vector<std::uint8_t> ov;
            // The override's content is part of the key, so adding, editing or removing one makes
            // the item count as changed even when its sources are the same.
            if (!overrides.empty() && readFile(overrides + "/" + p.name + ".png", ov))
                r.key += "+" + hashBytes(ov);
            spr.push_back(r);
        }
        for (const auto& s : a.sounds) {
            snds.push_back(&s);
            SoundResult r;
            r.key = keyOf(src, a, s.name + "|" + s.params);
            std::vector<std::uint8_t> ov;
            if (!overrides.empty() && readFile(overrides + "/" + s.name + ".wav", ov))
                r.key += "+" + hashBytes(ov);
            sou.push_back(r);
        }
    }

    // Reuse what the cache says is current and still on disk unchanged.
    auto cached = [&](const char* section, const std::string& name, const std::string& key,
                      const std::string& file) -> const json* {
        if (key.empty() || !cache.contains(section)) return nullptr;
        const json& s = cache[section];
        if (!s.contains(name)) return nullptr;
        const json& e = s[name];
        if (!e.is_object() || e.value("key", "") != key) return nullptr;
        std::vector<std::uint8_t> b;
        // The key only proves that the inputs are the same. Hashing the output as well catches a
        // file that was deleted or altered since the last run.
        if (!readFile(file, b) || hashBytes(b) != e.value("file", "")) return nullptr;
        return &e;
    };
    std::vector<size_t> todoPics, todoSnds;
    for (size_t i = 0; i < pics.size(); ++i) {
        const json* e = cached("sprites", pics[i]->name, spr[i].key,
                               opt.out + "/sprites/" + pics[i]->name + ".png");
        // An entry without a complete box is treated as a miss, so the picture is drawn again
        // instead of getting a made-up hit box.
        if (e && e->contains("bbox") && (*e)["bbox"].is_array() && (*e)["bbox"].size() == 4) {
            SpriteResult& r = spr[i];
            r.name = pics[i]->name;
            r.frames = pics[i]->frames;
            // Size and origin come from the cache, not the table, because an override may have
            // scaled them.
            r.width = e->value("width", 0);
            r.height = e->value("height", 0);
            r.xorigin = e->value("xorigin", 0.0);
            r.yorigin = e->value("yorigin", 0.0);
            const json& b = (*e)["bbox"];
            r.bbox = {b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>()};
            r.fileHash = e->value("file", "");
            r.overridden = e->value("override", false);
            r.done = true;
        } else {
            todoPics.push_back(i);
        }
    }
    for (size_t i = 0; i < snds.size(); ++i) {
        const json* e = cached("sounds", snds[i]->name, sou[i].key,
                               opt.out + "/sounds/" + snds[i]->name + ".wav");
        if (e) {
            sou[i].name = snds[i]->name;
            sou[i].fileHash = e->value("file", "");
            sou[i].overridden = e->value("override", false);
        } else {
            todoSnds.push_back(i);
        }
    }

    // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of 1 in
    // the call below.
    int jobs = opt.jobs > 0 ? opt.jobs : static_cast<int>(std::thread::hardware_concurrency());
    // Pictures and sounds share one index range, pictures first: with 5 pictures and 3 sounds to
    // do, k = 6 is the second sound. Each task writes only its own slot, and the vectors no longer
    // grow, so the slots need no lock.
    parallelFor(todoPics.size() + todoSnds.size(), std::max(1, jobs), [&](size_t k) {
        if (k < todoPics.size()) {
            size_t i = todoPics[k];
            makeSprite(*pics[i], opt.out, overrides, spr[i], log);
        } else {
            size_t i = todoSnds[k - todoPics.size()];
            makeSound(*snds[i], opt.out, overrides, sou[i], log);
        }
    });
    // Stops before anything is pruned and before manifest and cache are replaced, so those of the
    // previous run remain.
    if (log.failed()) return 1;

    // Override files that match nothing are most likely misnamed.
    if (!overrides.empty()) {
        std::set<std::string> known;
        for (auto* p : pics) known.insert(p->name + ".png");
        for (auto* s : snds) known.insert(s->name + ".wav");
        for (const auto& e : fs::directory_iterator(overrides, ec)) {
            std::string n = e.path().filename().string();
            // Subfolders, the readme and dot files may sit among the overrides without causing a
            // warning.
            if (!e.is_regular_file() || n == "README.md" || n.rfind('.', 0) == 0) continue;
            if (!known.count(n)) log.warn("override " + n + " matches no picture or sound");
        }
    }

    json manifest = {{"sprites", json::object()}, {"sounds", json::object()}};
    json newCache = {{"sprites", json::object()}, {"sounds", json::object()}};
    std::set<std::string> keepSprites, keepSounds;
    for (const auto& r : spr) {
        manifest["sprites"][r.name] = {{"file", "sprites/" + r.name + ".png"},
                                       {"frames", r.frames},
                                       {"width", r.width},
                                       {"height", r.height},
                                       {"xorigin", r.xorigin},
                                       {"yorigin", r.yorigin},
                                       {"bbox", boxJson(r.bbox)}};
        // Holds what the next run needs to skip this picture. The frame count is left out because
        // it comes from the table and is part of the key.
        newCache["sprites"][r.name] = {{"key", r.key},
                                       {"file", r.fileHash},
                                       {"width", r.width},
                                       {"height", r.height},
                                       {"xorigin", r.xorigin},
                                       {"yorigin", r.yorigin},
                                       {"bbox", boxJson(r.bbox)},
                                       {"override", r.overridden}};
        keepSprites.insert(r.name + ".png");
    }
    for (const auto& r : sou) {
        manifest["sounds"][r.name] = {{"file", "sounds/" + r.name + ".wav"}};
        newCache["sounds"][r.name] = {
            {"key", r.key}, {"file", r.fileHash}, {"override", r.overridden}};
        keepSounds.insert(r.name + ".wav");
    }
    // The keep sets hold cached and newly made items alike; leaving out the cached ones would
    // delete files that are still current.
    pruneFolder(opt.out + "/sprites", keepSprites);
    pruneFolder(opt.out + "/sounds", keepSounds);

    std::string m = manifest.dump(1) + "\n";
    std::string c = newCache.dump(1) + "\n";
    // The manifest is rewritten every run so the build sees it as fresh.
    {
        std::ofstream out(opt.out + "/manifest.json", std::ios::binary | std::ios::trunc);
        out << m;
        if (!out) {
            std::fprintf(stderr, "artgen: cannot write %s/manifest.json\n", opt.out.c_str());
            return 1;
        }
    }
    // Comes after the manifest, so a run that fails to write the manifest leaves the previous
    // cache in place.
    writeFileIfChanged(opt.out + "/" + kCacheFile, std::vector<std::uint8_t>(c.begin(), c.end()));
    if (!opt.quiet) {
        std::fprintf(stderr, "artgen: %zu pictures (%zu drawn), %zu sounds (%zu made)\n",
                     pics.size(), todoPics.size(), snds.size(), todoSnds.size());
    }
    if (!opt.contactSheets.empty() && !writeContactSheets(areas, opt)) return 1;
    return 0;
}

}  // namespace artgen
