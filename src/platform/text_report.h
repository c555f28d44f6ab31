// Where the texts of a frame land: a renderer that draws nothing and keeps the
// box of every text drawn, measured with another renderer's fonts. Scripts
// write it with `texts FILE`, so tests can check that every text of every
// screen fits, in every language.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/services.h"

namespace purlo {

struct DrawnText {
    std::string font, text;
    double left = 0, top = 0, right = 0, bottom = 0;  // logical units, as drawn
    double xscale = 1, yscale = 1;
};

class TextRecorder : public Renderer {
  public:
    // `fonts` measures the texts (the offscreen renderer of headless runs).
    explicit TextRecorder(Renderer& fonts) : fonts_(fonts) {}
    void beginFrame(Color) override { texts_.clear(); }
    void endFrame() override {}
    void sprite(const SpriteDraw&) override {}
    void rect(double, double, double, double, Color, double, bool) override {}
    void text(const TextDraw& d) override;
    void measureText(const std::string& font, const std::string& text, double wrapWidth,
                     double lineSep, double& w, double& h) override {
        fonts_.measureText(font, text, wrapWidth, lineSep, w, h);
    }
    bool screenshot(const std::string&) override { return false; }

    // One entry a text: the copies an outlined text draws around itself are
    // merged into one box that holds its outline too.
    const std::vector<DrawnText>& texts() const { return texts_; }
    nlohmann::json json() const;

  private:
    Renderer& fonts_;
    std::vector<DrawnText> texts_;
};

}  // namespace purlo
