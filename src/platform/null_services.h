// Null backends: they draw and play nothing but record what they were asked,
// so draw order, shown texts and sounds can be tested without pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

namespace purlo {

struct DrawRecord {
    enum Type { Sprite, Rect, Text } type;
    std::string name;  // picture name, or the text
    std::string font;
    double x = 0, y = 0;
    int frame = 0;
    Color color;
    double alpha = 1;
    bool additive = false;
};

class NullRenderer : public Renderer {
  public:
    bool record = false;  // keep DrawRecords of the last frame
    std::vector<DrawRecord> records;
    void beginFrame(Color) override {
        if (record) records.clear();
    }
    void endFrame() override {}
    void sprite(const SpriteDraw& d) override;
    void setAdditive(bool on) override { additive = on; }
    bool additive = false;
    void rect(double x1, double y1, double x2, double y2, Color c, double alpha,
              bool outline) override;
    void text(const TextDraw& d) override;
    void measureText(const std::string& font, const std::string& text, double wrapWidth,
                     double lineSep, double& w, double& h) override;
    bool screenshot(const std::string&) override { return false; }
};

class NullAudio : public Audio {
  public:
    void playMusic(const std::string& sound, bool loop) override;
    void stopMusic() override { music_.clear(); }
    bool musicPlaying() const override { return !music_.empty(); }
    std::string currentMusic() const override { return music_; }
    void playSound(const std::string& sound) override { played.push_back(sound); }
    void setEffectsGain(double gain, int ms) override;
    double effectsGain() const override { return gain_; }
    void update(double dtMs) override;
    std::vector<std::string> played;
    std::vector<std::string> musicStarts;

  private:
    std::string music_;
    double gain_ = 1, from_ = 1, to_ = 1, fadeMs_ = 0, fadeDone_ = 0;
};

// The built-in stand-in for the rewarded-video service. In the window it loads
// a "video" a short while after a load request and shows a full-screen
// countdown that can be watched to the end or closed early; headless it only
// records calls and leaves every event to the script (`ad EVENT`).
class StandInAds : public AdService {
  public:
    explicit StandInAds(bool automatic) : automatic_(automatic) {}
    void init(const std::string& unitId, const std::string& appId) override;
    void requestConsent(const std::string& publisherId, const std::string& privacyUrl, bool a,
                        bool b, bool c) override;
    void load() override;
    bool isLoaded() const override { return loaded_; }
    void show() override;
    void setPersonalized(bool on) override;
    void fallbackInit(const std::string& gameId, bool testMode) override;
    bool fallbackCanShow() const override { return fallbackReady_; }
    void fallbackShow() override;
    void update() override;
    bool covering() const override { return showing_; }
    void drawOverlay(Renderer& r) override;
    bool pointerPress(double x, double y) override;
    // Events delivered from outside (scripts) keep the stand-in's idea of
    // whether a video is loaded in step.
    void noteEvent(const AdEvent& e);

  private:
    void emit(AdEventType t, const std::string& network = "main");
    bool automatic_;
    bool loaded_ = false, loading_ = false, showing_ = false, fallbackReady_ = false;
    bool showingFallback_ = false;
    int loadTimer_ = 0, showFrames_ = 0;
};

class NullSystem : public System {
  public:
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void quit() override {
        quitRequested = true;
        ++quitCount;
    }
    void minimise() override { ++minimiseCount; }
};

}  // namespace purlo
