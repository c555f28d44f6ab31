// An advertising service for tests in the game's process: the test says
// whether a video is loaded and whether the iOS second network can show one;
// it records every call ("load", "show", "fallbackShow", ...).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services.h"

namespace purlo {

class FakeAds : public AdService {
  public:
    bool loaded = false, fallbackReady = false;
    void init(const std::string&, const std::string&) override {}
    void requestConsent(const std::string&, const std::string&, bool, bool, bool) override {}
    void load() override { calls.push_back("load"); }
    bool isLoaded() const override { return loaded; }
    void show() override {
        calls.push_back("show");
        loaded = false;
    }
    void setPersonalized(bool on) override { calls.push_back(on ? "personal" : "general"); }
    void fallbackInit(const std::string&, bool) override {}
    bool fallbackCanShow() const override { return fallbackReady; }
    void fallbackShow() override { calls.push_back("fallbackShow"); }
    void update() override {}
    bool covering() const override { return false; }
    void drawOverlay(Renderer&) override {}
    bool pointerPress(double, double) override { return false; }
    long loads() const { return std::count(calls.begin(), calls.end(), "load"); }
};

// The services of a runtime whose advertising is `ads` (a fixture declares its
// FakeAds before the runtime, so that the ads outlive it).
inline Services servicesWithAds(FakeAds& ads) {
    Services s;
    s.ads = &ads;
    return s;
}

}  // namespace purlo
