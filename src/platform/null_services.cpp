/*
 * Backends that let the game run without a window, sound output or an ad network, plus small
 * lookups for names and defaults. The renderer and the audio turn calls into records that can be
 * read back later. The ad service logs its calls and, when automatic, plays out a video by
 * counting frames: load() or show() starts a counter, update() runs it down, and emit() passes the
 * resulting events to the sink. The rest maps enumeration values to names and back, picks platform
 * defaults and reads the system clock.
 */
#include "platform/null_services.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace purlo {

void NullRenderer::sprite(const SpriteDraw& d) {
    if (record)
        records.push_back(
            {DrawRecord::Sprite, d.name, "", d.x, d.y, d.frame, d.blend, d.alpha, additive});
}

void NullRenderer::rect(double x1, double y1, double, double, Color c, double alpha, bool) {
    if (record) records.push_back({DrawRecord::Rect, "", "", x1, y1, 0, c, alpha, additive});
}

void NullRenderer::text(const TextDraw& d) {
    if (record)
        records.push_back({DrawRecord::Text, d.text, d.font, d.x, d.y, 0, d.color, d.alpha});
}

void NullRenderer::measureText(const std::string&, const std::string& text, double wrapWidth,
                               double lineSep, double& w, double& h) {
    // A rough monospace estimate: half an em per byte of a 24-pixel font.
    double lines = 1, longest = 0, cur = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            longest = std::max(longest, cur);
            cur = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // Reached for the first byte of a UTF-8 character; continuation bytes (10xxxxxx) are
            // skipped, so a two-byte letter adds 12 once.
            cur += 12;
            // Breaks at the character that no longer fits, even inside a word. With wrapWidth 30
            // and the text "abcd", c brings cur to 36: the first line closes at 24 and c opens the
            // next with 12. The result is w 24 and, at the default spacing, h 56.
            if (wrapWidth > 0 && cur > wrapWidth) {
                ++lines;
                longest = std::max(longest, cur - 12);
                cur = 12;
            }
        }
    }
    longest = std::max(longest, cur);
    w = longest;
    h = lines * (lineSep > 0 ? lineSep : 28);
}

void NullAudio::playMusic(const std::string& sound, bool) {
    music_ = sound;
    musicStarts.push_back(sound);
}

void NullAudio::setEffectsGain(double gain, int ms) {
    gain = std::clamp(gain, 0.0, 1.0);
    if (ms <= 0) {
        gain_ = from_ = to_ = gain;
        fadeMs_ = 0;
        return;
    }
    // A fade starts from the gain reached so far, so one begun halfway through another does not
    // jump.
    from_ = gain_;
    to_ = gain;
    fadeMs_ = ms;
    fadeDone_ = 0;
}

void NullAudio::update(double dtMs) {
    if (fadeMs_ <= 0) return;
    fadeDone_ += dtMs;
    // Capped at 1 so that a long last step does not overshoot the target. A fade from 1 to 0 over
    // 100 ms stands at 0.75 after 25 ms.
    double f = std::min(1.0, fadeDone_ / fadeMs_);
    gain_ = from_ + (to_ - from_) * f;
    if (f >= 1) fadeMs_ = 0;
}

void StandInAds::init(const std::string& unitId, const std::string& appId) {
    calls.push_back("init " + unitId + " " + appId);
}

void StandInAds::requestConsent(const std::string& publisherId, const std::string& privacyUrl,
                                bool a, bool b, bool c) {
    calls.push_back("consent " + publisherId + " " + privacyUrl + " " + (a ? "1" : "0") +
                    (b ? "1" : "0") + (c ? "1" : "0"));
    if (automatic_) emit(AdEventType::Consent);
}

void StandInAds::load() {
    calls.push_back("load");
    // Asking again while a video is loading restarts the wait; once one is loaded, the request is
    // merely logged.
    if (automatic_ && !loaded_) {
        loading_ = true;
        loadTimer_ = 90;  // a video "arrives" after a second and a half
    }
}

void StandInAds::show() {
    calls.push_back("show");
    if (!loaded_) return;
    // Showing uses the video up, so the next one needs a new load().
    loaded_ = false;
    if (automatic_) {
        showing_ = true;
        showingFallback_ = false;
        showFrames_ = 5 * 60;
        emit(AdEventType::Opened);
        emit(AdEventType::Started);
    }
}

void StandInAds::setPersonalized(bool on) {
    calls.push_back(std::string("personalized ") + (on ? "1" : "0"));
}

void StandInAds::fallbackInit(const std::string& gameId, bool testMode) {
    calls.push_back("fallbackInit " + gameId + " " + (testMode ? "1" : "0"));
    if (automatic_) fallbackReady_ = true;
}

void StandInAds::fallbackShow() {
    calls.push_back("fallbackShow");
    // Unlike show(), this path sends no Opened or Started event and leaves fallbackReady_ set, so
    // the fallback can be shown repeatedly.
    if (!fallbackReady_ || !automatic_) return;
    showing_ = true;
    showingFallback_ = true;
    showFrames_ = 5 * 60;
}

void StandInAds::emit(AdEventType t, const std::string& network) {
    if (sink) sink(AdEvent{t, network, ""});
}

void StandInAds::noteEvent(const AdEvent& e) {
    // Events of the fallback network say nothing about the main video and must not change loaded_.
    if (e.network != "main") return;
    if (e.type == AdEventType::Loaded) loaded_ = true;
    if (e.type == AdEventType::Failed) loaded_ = false;
}

void StandInAds::update() {
    if (loading_ && --loadTimer_ <= 0) {
        loading_ = false;
        loaded_ = true;
        emit(AdEventType::Loaded);
    }
    if (showing_ && --showFrames_ <= 0) {
        // Cleared before the events go out, so a sink that asks covering() hears that the screen
        // is free again.
        showing_ = false;
        if (showingFallback_) {
            emit(AdEventType::VideoCompleted, "fallback");
        } else {
            emit(AdEventType::Rewarded);
            emit(AdEventType::Closed);
        }
    }
}

void StandInAds::drawOverlay(Renderer& r) {
    if (!showing_) return;
    r.rect(0, 0, 576, 1024, Color{20, 20, 30}, 0.92, false);
    TextDraw t;
    // No font of the game: the renderer's own face.
    t.halign = HAlign::Center;
    t.valign = VAlign::Middle;
    t.x = 288;
    t.y = 480;
    // Frames are rounded up to whole seconds at 60 a second: 300 and 241 both show 5, 240 shows 4,
    // and the last frame still shows 1.
    t.text = "Sample video\n" + std::to_string((showFrames_ + 59) / 60);
    r.text(t);
    r.rect(456, 40, 536, 100, Color{200, 80, 80}, 1, false);
    t.x = 496;
    t.y = 70;
    t.text = "X";
    r.text(t);
}

bool StandInAds::pointerPress(double x, double y) {
    if (!showing_) return false;
    // These bounds repeat the X rectangle in drawOverlay(); change both together.
    if (x >= 456 && x < 536 && y >= 40 && y < 100) {  // closed early: no reward
        showing_ = false;
        if (!showingFallback_) emit(AdEventType::Closed);
    }
    // A press beside the X is swallowed too, so nothing under the video reacts to it.
    return true;
}

namespace {

// Each name of an enumeration once: what scripts and logs write for its value.
template <typename E>
struct Named {
    E value;
    const char* name;
};

// Read in both directions, by adEventName() and parseAdEvent(). A value without a row prints as
// "?" and cannot be parsed.
constexpr Named<AdEventType> kAdEventNames[] = {
    {AdEventType::Opened, "opened"},     {AdEventType::Started, "started"},
    {AdEventType::Rewarded, "rewarded"}, {AdEventType::Closed, "closed"},
    {AdEventType::Loaded, "loaded"},     {AdEventType::Failed, "failed"},
    {AdEventType::Consent, "consent"},   {AdEventType::VideoCompleted, "completed"},
};

constexpr Named<PlatformId> kPlatformNames[] = {
    {PlatformId::Android, "android"},
    {PlatformId::Ios, "ios"},
    {PlatformId::Other, "other"},
};

template <typename E, std::size_t N>
const char* nameOf(const Named<E> (&table)[N], E value, const char* otherwise) {
    for (const Named<E>& row : table)
        if (row.value == value) return row.name;
    return otherwise;
}

// Matching is exact, including case; on failure `out` keeps the value the caller gave it.
template <typename E, std::size_t N>
bool parseName(const Named<E> (&table)[N], const std::string& name, E& out) {
    for (const Named<E>& row : table)
        if (name == row.name) {
            out = row.value;
            return true;
        }
    return false;
}

}  // namespace

const char* adEventName(AdEventType t) {
    return nameOf(kAdEventNames, t, "?");
}

bool parseAdEvent(const std::string& name, AdEventType& out) {
    return parseName(kAdEventNames, name, out);
}

const char* platformName(PlatformId p) {
    return nameOf(kPlatformNames, p, "other");
}

bool parsePlatform(const std::string& name, PlatformId& out) {
    return parseName(kPlatformNames, name, out);
}

Systems chooseSystems(bool window, std::optional<PlatformId> platform,
                      std::optional<PlatformId> ads) {
    Systems s{platform.value_or(window ? PlatformId::Other : PlatformId::Android), ads};
    // A window with no platform given becomes Other and gets Android ads; a headless run becomes
    // Android and leaves `ads` empty. An explicit `ads` is kept in either case.
    if (!ads && window && s.platform == PlatformId::Other) s.ads = PlatformId::Android;
    return s;
}

DateTime SystemClock::now() const {
    auto t = std::chrono::system_clock::now().time_since_epoch();
    // Days since the clock's epoch, with the time of day as the fraction: noon of the first day is
    // 0.5.
    return std::chrono::duration<double>(t).count() / kSecondsPerDay;
}

}  // namespace purlo
