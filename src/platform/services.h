// Interfaces of the platform services. Game code talks only to these; the SDL
// backend and the null (recording) backend implement them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/util.h"

namespace purlo {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color&) const = default;
};
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A font the game refers to by name (`ft_menu`), resolved through fontconfig.
struct FontSpec {
    std::string family;  // fontconfig family, e.g. "Noto Sans CJK KR"
    int pixelSize = 24;
    bool bold = false;
    std::string package;  // Debian package that provides it (for error messages)
};

struct TextDraw {
    std::string font;  // registered font name
    std::string text;  // UTF-8; '\n' breaks lines
    double x = 0, y = 0;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    Color color = kWhite;
    double alpha = 1;
    double xscale = 1, yscale = 1;
    double lineSep = -1;    // pixels between line tops; -1 = the font's own
    double wrapWidth = -1;  // wrap into lines no wider than this; -1 = no wrap
    bool operator==(const TextDraw&) const = default;
};

struct SpriteDraw {
    const SpriteInfo* sprite = nullptr;  // null: draw the magenta stand-in
    std::string name;
    int frame = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;  // degrees, counter-clockwise
    Color blend = kWhite;
    double alpha = 1;
    bool operator==(const SpriteDraw&) const = default;
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Color clear) = 0;
    virtual void endFrame() = 0;
    virtual void sprite(const SpriteDraw& d) = 0;
    // While on, pictures and rectangles add their light to what is below
    // (sparks, glows) instead of covering it.
    virtual void setAdditive(bool on) { (void)on; }
    virtual void rect(double x1, double y1, double x2, double y2, Color c, double alpha,
                      bool outline) = 0;
    virtual void text(const TextDraw& d) = 0;
    // An outlined text: `d` in colour `outline` at each offset, then `d` on
    // top. A renderer may draw the whole as one prepared picture.
    virtual void outlinedText(const TextDraw& d,
                              const std::vector<std::pair<double, double>>& offsets,
                              Color outline) {
        TextDraw copy = d;
        copy.color = outline;
        for (const auto& [dx, dy] : offsets) {
            copy.x = d.x + dx;
            copy.y = d.y + dy;
            text(copy);
        }
        text(d);
    }
    // Width and height of a text as it would be drawn (before scaling).
    virtual void measureText(const std::string& font, const std::string& text, double wrapWidth,
                             double lineSep, double& w, double& h) = 0;
    // Writes the last finished frame as PNG; false when this renderer has no pixels.
    virtual bool screenshot(const std::string& path) = 0;
};

class Audio {
  public:
    virtual ~Audio() = default;
    virtual void playMusic(const std::string& sound, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual bool musicPlaying() const = 0;
    virtual std::string currentMusic() const = 0;
    virtual void playSound(const std::string& sound) = 0;
    // Gain of the effects group, 0..1; set at once (ms = 0) or faded over ms.
    virtual void setEffectsGain(double gain, int ms) = 0;
    virtual double effectsGain() const = 0;
    // Gain of the music track, 0..1 (the track plays at full gain or not at all).
    virtual double musicGain() const { return musicPlaying() ? 1.0 : 0.0; }
    virtual void update(double dtMs) = 0;
    // While paused (the game is hidden or in the background) nothing is heard;
    // music and effects go on where they were when it resumes.
    virtual void setPaused(bool paused) { (void)paused; }
};

// What reading a stored file found.
enum class FileState {
    Ok,
    Missing,     // nothing under that name (or a folder, which is no save)
    Unreadable,  // something is there but cannot be read: never to be replaced
    TooLarge,    // more bytes than the reader's bound (not read whole)
};

struct StoredFile {
    FileState state = FileState::Missing;
    std::vector<std::uint8_t> bytes;  // Ok only
    std::string reason;               // Unreadable: why, from the system
};

// The application's private storage: one folder, plain file names.
class Storage {
  public:
    explicit Storage(std::string dir = "");
    const std::string& dir() const { return dir_; }
    std::string path(const std::string& name) const;
    bool exists(const std::string& name) const;
    bool remove(const std::string& name) const;
    // Reads at most `maxBytes`; a larger file is TooLarge after reading no more
    // than that. Something at the name that cannot be opened or read (no
    // permission, a read error, a link to nowhere, a device) is Unreadable.
    StoredFile read(const std::string& name, std::size_t maxBytes) const;
    // read() with a bound of kMaxStoredFileBytes; nullopt unless Ok.
    std::optional<std::vector<std::uint8_t>> readBytes(const std::string& name) const;
    // Writes a new temporary file beside it (created exclusively, never through
    // a link), flushes it to disk, renames it over the old one and flushes the
    // folder, so a crash or power cut leaves either the old or the new file
    // whole. False (with the reason in `why`) when any step fails; the old
    // file is then untouched.
    bool writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes,
                    std::string* why = nullptr) const;
    std::optional<std::vector<std::string>> readLines(const std::string& name) const;

    // Tests: make reading `name` fail with this system error (0 = none).
    std::function<int(const std::string& name)> readFault;
    // Tests: called at each step of writing `name` (a slow disk waits here).
    enum class WriteStep { Creating, Renaming };  // before the temporary file; before its rename
    std::function<void(const std::string& name, WriteStep step)> writeStep;

  private:
    std::string dir_;
};

// Told of every file a Storage has written whole or removed, by its full path,
// once the file system holds it: the browser build keeps a copy of its save
// folder in the browser's own storage this way. A false from written() fails
// the write (the save is not kept), with the reason in `why`.
class StorageMirror {
  public:
    virtual ~StorageMirror() = default;
    virtual bool written(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string& why) = 0;
    virtual void removed(const std::string& path) = 0;
};
// The process's mirror (none by default; not owned).
void setStorageMirror(StorageMirror* mirror);

// The bound of Storage::readBytes: far above anything the game writes.
constexpr std::size_t kMaxStoredFileBytes = 1 << 20;

// Holds a save folder for this process alone until destroyed: an advisory lock
// on the folder itself (which a deleted or replaced lock file cannot undo;
// where the file system can lock folders) and one on the lock file in it
// (which games that lock only the file also see).
// A second process asking for the same folder is told that it is taken; the
// first one's files are not touched.
class FolderLock {
  public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& o) noexcept : dirFd_(o.dirFd_), fileFd_(o.fileFd_) {
        o.dirFd_ = o.fileFd_ = -1;
    }
    FolderLock& operator=(FolderLock&& o) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class Result {
        Taken,
        Busy,         // another game holds it
        Unreachable,  // no folder can be reached there (a link to a missing drive, a file)
        Failed,       // the lock cannot be taken (the lock file is read-only, another
                      // user's, a link, a folder or cannot be opened)
    };
    // Takes the lock of `dir`, making the folder when nothing at all stands at
    // its place and the lock file when it is missing. Anything but Taken
    // leaves nothing held and says why in `why`.
    Result take(const std::string& dir, std::string& why);
    bool held() const { return dirFd_ >= 0; }

  private:
    void release();
    int dirFd_ = -1, fileFd_ = -1;
};
constexpr const char* kFolderLockName = "purlo.lock";

// Files outside the storage that the player names (moving progress by hand).
// Writes a plain file at `path`: creates it, or replaces the plain file there
// by rename (written beside it and flushed first, like every save). A link, a
// device, a folder, a pipe or a socket at `path` is refused: it is never
// replaced and nothing is written through it. False with the reason in `why`.
bool writePlainFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    std::string& why);
// Reads at most `maxBytes` of the file at `path` (a link is followed: reading
// changes nothing). A folder, a device or a pipe there is Unreadable, saying so.
StoredFile readPlainFile(const std::string& path, std::size_t maxBytes);
// All of `bytes` to standard output; refused when it is a terminal (the bytes
// are no text) or closed early.
bool writeStandardOutput(const std::vector<std::uint8_t>& bytes, std::string& why);
// Standard input to its end, at most `maxBytes` (more is TooLarge).
StoredFile readStandardInput(std::size_t maxBytes);

// Lines of a text file by absolute path (data files shipped with the game).
std::optional<std::vector<std::string>> readTextLines(const std::string& path);

// An INI-style key file: [section] key=value.
class KeyFile {
  public:
    bool load(const std::string& path);  // false when missing or unreadable
    // Parses a stored file's bytes (what Storage::read gave).
    bool loadBytes(const std::vector<std::uint8_t>& bytes);
    bool has(const std::string& section, const std::string& key) const;
    std::string readText(const std::string& section, const std::string& key,
                         const std::string& def) const;
    // A finite number, or `def` when the key is absent or not a number.
    double readReal(const std::string& section, const std::string& key, double def) const;
    static bool parseText(const std::string& text, KeyFile& out);

  private:
    std::map<std::string, std::map<std::string, std::string>> values_;
};

enum class AdEventType {
    Opened,
    Started,
    Rewarded,
    Closed,
    Loaded,
    Failed,
    Consent,
    VideoCompleted
};
struct AdEvent {
    AdEventType type = AdEventType::Loaded;
    std::string network = "main";  // "main" or "fallback" (iOS second network)
    std::string detail;
};
const char* adEventName(AdEventType t);
bool parseAdEvent(const std::string& name, AdEventType& out);

class AdService {
  public:
    virtual ~AdService() = default;
    virtual void init(const std::string& unitId, const std::string& appId) = 0;
    virtual void requestConsent(const std::string& publisherId, const std::string& privacyUrl,
                                bool a, bool b, bool c) = 0;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    virtual void setPersonalized(bool on) = 0;
    // Second network (iOS fallback).
    virtual void fallbackInit(const std::string& gameId, bool testMode) = 0;
    virtual bool fallbackCanShow() const = 0;
    virtual void fallbackShow() = 0;
    // Called every frame; may post events through the sink.
    virtual void update() = 0;
    // True while a full-screen video covers the game (input goes to it).
    virtual bool covering() const = 0;
    virtual void drawOverlay(Renderer& r) = 0;
    virtual bool pointerPress(double x, double y) = 0;
    std::function<void(const AdEvent&)> sink;
    std::vector<std::string> calls;  // every call made, for tests
};

class GameService {
  public:
    bool signedIn = false;
    int signInStarts = 0;
    bool isSignedIn() const { return signedIn; }
    void startSignIn() {
        ++signInStarts;
        signedIn = true;
    }
};

// Date-time source. Headless runs use a virtual clock that moves one frame per
// frame and can jump.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    virtual void advanceFrame() {}
    virtual void jump(double /*seconds*/) {}
};

class SystemClock : public Clock {
  public:
    DateTime now() const override;
};

class VirtualClock : public Clock {
  public:
    explicit VirtualClock(DateTime start) : start_(start) {}
    // Computed from whole frames and jumped seconds, so no rounding piles up.
    DateTime now() const override { return start_ + (frames_ / 60.0 + jumped_) / kSecondsPerDay; }
    void advanceFrame() override { ++frames_; }
    void jump(double seconds) override { jumped_ += seconds; }

  private:
    DateTime start_;
    long long frames_ = 0;
    double jumped_ = 0;
};

enum class PlatformId { Android, Ios, Other };
const char* platformName(PlatformId p);
bool parsePlatform(const std::string& name, PlatformId& out);

// The system the game believes it runs on, and the one whose video ads its ad
// service plays (unset: the same), from --platform and --ads. Headless runs
// play the phone (Android). The window is a program of the desktop, "any
// other system" (Quit ends it), whose stand-in ad service plays Android's.
struct Systems {
    PlatformId platform;
    std::optional<PlatformId> ads;
};
Systems chooseSystems(bool window, std::optional<PlatformId> platform,
                      std::optional<PlatformId> ads);

// Opening addresses, quitting and minimising.
class System {
  public:
    virtual ~System() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual void minimise() = 0;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    int quitCount = 0;  // how often the game asked to end
    int minimiseCount = 0;
};

}  // namespace purlo
