// Pieces the visitors' popups share: a yes/no popup that removes its buttons
// when it closes, the buttons' common guards, and the fitted text every popup
// draws in its middle.
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"
#include "ui/super_btn.h"

namespace purlo {

// Popup panel size (spr_visitorPopup and the result panels), placed at
// (0, 290): its buttons stand at (+203, +203) and (+351, +202) and its text
// is centred in the band above them.
constexpr double kPopupX = 0, kPopupY = 290;
constexpr double kPopupTextX = 283, kPopupTextY = 100;
constexpr double kPopupTextW = 470, kPopupTextH = 150;
constexpr double kPopupOKX = 203, kPopupOKY = 203, kPopupNoX = 351, kPopupNoY = 202;
constexpr double kPopupDepth = -10000, kPopupButtonDepth = -10001;
// The trophy popup: the trophy at the left, its text beside it.
constexpr double kTrophyX = 140, kTrophyY = 112;
constexpr double kTrophyTextX = 370, kTrophyTextW = 300, kTrophyTextH = 170;

// A popup that owns its buttons (they go when it goes).
class obj_visitorPopup : public obj_superPopup {
  public:
    void onDestroy() override;
    // Creates a button of `kind` at (x + dx, y + dy) owned by this popup.
    Entity* addButton(const char* kind, double dx, double dy);

  private:
    std::vector<long long> buttons_;
};

// A popup's button: `popupID` is its popup; closing removes both. Presses
// count only while the main menu is closed.
class obj_visitorPopupBtn : public obj_superBtn {
  public:
    long long popupID = -1;
    void onPress() override;
    void dumpFields(nlohmann::json& out) const override;
    // Removes the popup with its buttons.
    void closePopup();
};

// Text N of the language table, centred at (x, y), its lines shrunk as one
// block to fit w x h, in the description style with a brown outline; xs and
// ys scale its width and height first (the popups that squeeze or stretch a
// text for some languages).
void drawPopupText(double x, double y, const std::string& text, double w, double h, double xs = 1,
                   double ys = 1, Color color = kWhite);

// A result popup's middle: the animal's picture at the left (at `scale`),
// its name in a warm colour and `line` (when given) at the right, clear of
// the OK button.
constexpr double kResultPictureScale = 1.3;
void drawResult(double x, double y, const std::string& picture, const std::string& name,
                const std::string& line, double scale = kResultPictureScale);

// The moment of a new animal in its result popup: a white flash and a
// shimmer, then its picture pops in before a turning light, which keeps
// glowing softly behind it while the popup stands. The pop lasts a second; a
// tap anywhere ends it at once. The popup, its OK button and its rules stay
// as they are.
class DiscoveryReveal {
  public:
    static constexpr int kFrames = 60;
    void start();
    void step();
    void skip();
    bool on() const { return age_ >= 0; }
    int age() const { return age_; }
    // Draws the light at (x, y) (the picture's place) and returns the scale
    // to draw the picture at now.
    double drawLight(double x, double y) const;

  private:
    int age_ = -1;  // frames since the start; -1 for no reveal
    long long flash_ = -1;
};
constexpr const char* kDiscoverySound = "snd_newFriend";
constexpr double kResultPictureX = 150, kResultPictureY = 118;
constexpr double kResultTextX = 370, kResultNameY = 76, kResultLineY = 136;
constexpr double kResultTextW = 300;

}  // namespace purlo
