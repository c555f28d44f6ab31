// Audio through SDL_mixer: one music track and the effects on a channel group
// whose volume is the effects gain. The device opens on a thread of its own
// (probing a sound server can take tens of milliseconds), so the window's
// first frame does not wait for it; the audio takes the device on its first
// update after it is ready. Until then, and for good without a device, it
// stays silent but keeps the same state, so the game behaves the same: the
// music asked for meanwhile starts when the device is ready, effects played
// meanwhile are simply not heard. Where the build names the mixer's library
// (PURLO_MIXER_LIBRARY, on Linux) the opener thread also loads it, with its
// codecs and their libraries, instead of the program loading it at start.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sdl/sdl_backend.h"

namespace purlo::sdl {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 16;
constexpr int kEffectsGroup = 1;

// The mixer's functions the audio calls, as a table.
#define PURLO_MIXER_FUNCTIONS(X)                                                                 \
    X(OpenAudio)                                                                                 \
    X(CloseAudio)                                                                                \
    X(AllocateChannels)                                                                          \
    X(GroupChannels)                                                                             \
    X(GroupAvailable)                                                                            \
    X(GroupOldest) X(Volume) X(LoadWAV) X(FreeChunk) X(PlayChannel) X(HaltChannel) X(Pause)      \
        X(Resume) X(LoadMUS) X(FreeMusic) X(PlayMusic) X(HaltMusic) X(PauseMusic) X(ResumeMusic) \
            X(PlayingMusic)

struct Mixer {
#define PURLO_MIXER_MEMBER(name) decltype(&Mix_##name) name = nullptr;
    PURLO_MIXER_FUNCTIONS(PURLO_MIXER_MEMBER)
#undef PURLO_MIXER_MEMBER
};

// Loads the table once; false (with `error`) when the mixer cannot be had.
bool loadMixer(Mixer& mix, std::string& error) {
#ifdef PURLO_MIXER_LIBRARY
    void* lib = SDL_LoadObject(PURLO_MIXER_LIBRARY);
    if (!lib) {
        error = std::string("cannot load the sound mixer ") + PURLO_MIXER_LIBRARY + ": " +
                SDL_GetError();
        return false;
    }
#define PURLO_MIXER_LOAD(name)                                                                \
    mix.name = reinterpret_cast<decltype(mix.name)>(SDL_LoadFunction(lib, "Mix_" #name));     \
    if (!mix.name) {                                                                          \
        error = std::string("the sound mixer ") + PURLO_MIXER_LIBRARY + " has no Mix_" #name; \
        return false;                                                                         \
    }
#else
#define PURLO_MIXER_LOAD(name) mix.name = &Mix_##name;
#endif
    PURLO_MIXER_FUNCTIONS(PURLO_MIXER_LOAD)
#undef PURLO_MIXER_LOAD
    (void)error;
    return true;
}

// The table, loaded by the first opener thread that asks; null when there is
// no mixer. Only an audio whose device is open calls through it.
const Mixer* mixer() {
    static Mixer mix;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        std::string error;
        loaded = loadMixer(mix, error);
        if (!loaded) std::fprintf(stderr, "purlo: %s; playing silently\n", error.c_str());
    });
    return loaded ? &mix : nullptr;
}

class SdlAudio : public Audio {
  public:
    explicit SdlAudio(const AssetManifest& assets) : assets_(assets) {}

    ~SdlAudio() override {
        if (opener_.joinable()) opener_.join();
        if (!opened_) return;
        mix_->HaltChannel(-1);
        mix_->HaltMusic();
        if (music_) mix_->FreeMusic(music_);
        for (auto& [name, chunk] : chunks_) {
            if (chunk) mix_->FreeChunk(chunk);
        }
        mix_->CloseAudio();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Starts opening the device on the opener thread (once). The browser
    // build has no threads and opens it at once: there the device is the
    // page's sound context, quick to make, which the page wakes on the
    // player's first touch.
    void openDevice() {
        if (state_ != AudioDevice::Closed) return;
        state_ = AudioDevice::Opening;
#ifdef __EMSCRIPTEN__
        opened_ = openOnThisThread();
        ready_.store(true, std::memory_order_release);
        takeDevice();
        return;
#endif
        opener_ = std::thread([this] {
            opened_ = openOnThisThread();
            ready_.store(true, std::memory_order_release);
        });
    }

    AudioDevice device() const {
        return state_;
    }

    void playMusic(const std::string& sound, bool loop) override {
        stopMusic();
        const std::string file = assets_.sound(sound);
        if (file.empty()) {
            reportMissingAsset("sound", sound);
            return;
        }
        current_ = sound;
        loop_ = loop;
        if (open()) startMusic(file);
    }

    void stopMusic() override {
        current_.clear();
        if (!open()) return;
        mix_->HaltMusic();
        if (music_) mix_->FreeMusic(music_);
        music_ = nullptr;
    }

    bool musicPlaying() const override {
        if (current_.empty()) return false;
        // Silent, a track plays until it is stopped (as in the null audio).
        return !open() || mix_->PlayingMusic() != 0;
    }

    std::string currentMusic() const override {
        return current_;
    }

    void playSound(const std::string& sound) override {
        if (!open()) {
            if (!assets_.hasSound(sound)) reportMissingAsset("sound", sound);
            return;
        }
        Mix_Chunk* chunk = this->chunk(sound);
        if (!chunk) return;
        int channel = mix_->GroupAvailable(kEffectsGroup);
        if (channel < 0) channel = mix_->GroupOldest(kEffectsGroup);
        if (channel < 0) return;
        mix_->PlayChannel(channel, chunk, 0);
    }

    void setEffectsGain(double gain, int ms) override {
        if (!std::isfinite(gain)) {
            std::fprintf(stderr, "purlo: effects gain %f is not a number; ignored\n", gain);
            return;
        }
        gain = std::clamp(gain, 0.0, 1.0);
        if (ms <= 0) {
            gain_ = target_ = gain;
            fadeMs_ = 0;
            applyGain();
            return;
        }
        from_ = gain_;
        target_ = gain;
        fadeMs_ = ms;
        elapsedMs_ = 0;
    }

    double effectsGain() const override {
        return gain_;
    }

    void setPaused(bool paused) override {
        paused_ = paused;
        if (!open()) return;
        if (paused) {
            mix_->Pause(-1);
            mix_->PauseMusic();
        } else {
            mix_->Resume(-1);
            mix_->ResumeMusic();
        }
    }

    void update(double dtMs) override {
        if (state_ == AudioDevice::Opening && ready_.load(std::memory_order_acquire)) takeDevice();
        if (fadeMs_ <= 0 || !std::isfinite(dtMs) || dtMs <= 0) return;
        elapsedMs_ += dtMs;
        if (elapsedMs_ >= fadeMs_) {
            gain_ = target_;
            fadeMs_ = 0;
        } else {
            gain_ = from_ + (target_ - from_) * (elapsedMs_ / fadeMs_);
        }
        applyGain();
    }

  private:
    // On the opener thread: touches nothing but SDL's audio and the mixer,
    // which no other thread uses until the device is taken.
    bool openOnThisThread() {
        if (!(mix_ = mixer())) return false;
        if (!SDL_WasInit(SDL_INIT_AUDIO)) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                std::fprintf(stderr, "purlo: no audio (%s); playing silently\n", SDL_GetError());
                return false;
            }
            ownsSubsystem_ = true;
        }
        if (mix_->OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            std::fprintf(stderr, "purlo: cannot open the audio device (%s); playing silently\n",
                         Mix_GetError());
            if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            ownsSubsystem_ = false;
            return false;
        }
        mix_->AllocateChannels(kChannels);
        mix_->GroupChannels(0, kChannels - 1, kEffectsGroup);
        return true;
    }

    // The device is ready (or failed): play on it what the game asked for
    // meanwhile, as it stands now.
    void takeDevice() {
        if (opener_.joinable()) opener_.join();
        state_ = opened_ ? AudioDevice::Open : AudioDevice::Silent;
        if (!open()) return;
        applyGain();
        if (!current_.empty()) startMusic(assets_.sound(current_));
        if (paused_) setPaused(true);
    }

    void startMusic(const std::string& file) {
        music_ = mix_->LoadMUS(file.c_str());
        if (!music_ || mix_->PlayMusic(music_, loop_ ? -1 : 0) != 0) {
            std::fprintf(stderr, "purlo: cannot play music \"%s\" (%s): %s\n", current_.c_str(),
                         file.c_str(), Mix_GetError());
        }
    }

    Mix_Chunk* chunk(const std::string& sound) {
        auto it = chunks_.find(sound);
        if (it != chunks_.end()) return it->second;
        const std::string file = assets_.sound(sound);
        Mix_Chunk* c = nullptr;
        if (file.empty()) {
            reportMissingAsset("sound", sound);
        } else if (!(c = mix_->LoadWAV(file.c_str()))) {
            std::fprintf(stderr, "purlo: cannot load sound \"%s\" (%s): %s\n", sound.c_str(),
                         file.c_str(), Mix_GetError());
        }
        chunks_.emplace(sound, c);  // a failure is remembered, not retried every play
        return c;
    }

    // The device is taken and playing.
    bool open() const {
        return state_ == AudioDevice::Open;
    }

    void applyGain() {
        if (!open()) return;
        const int volume = static_cast<int>(std::lround(gain_ * MIX_MAX_VOLUME));
        for (int ch = 0; ch < kChannels; ++ch) mix_->Volume(ch, volume);
    }

    const AssetManifest& assets_;
    AudioDevice state_ = AudioDevice::Closed;
    std::thread opener_;
    std::atomic<bool> ready_{false};  // the opener is done; opened_ tells how
    bool opened_ = false;             // written by the opener before ready_
    const Mixer* mix_ = nullptr;      // likewise
    bool ownsSubsystem_ = false;      // likewise
    bool loop_ = false;
    bool paused_ = false;
    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::string current_;
    double gain_ = 1, from_ = 1, target_ = 1;
    double fadeMs_ = 0, elapsedMs_ = 0;
};

}  // namespace

std::unique_ptr<Audio> makeAudio(const AssetManifest& assets) {
    return std::make_unique<SdlAudio>(assets);
}

void openAudioDevice(Audio& audio) {
    if (auto* a = dynamic_cast<SdlAudio*>(&audio)) a->openDevice();
}

AudioDevice audioDevice(const Audio& audio) {
    auto* a = dynamic_cast<const SdlAudio*>(&audio);
    return a ? a->device() : AudioDevice::Silent;
}

}  // namespace purlo::sdl
