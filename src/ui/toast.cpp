// The level toast.
#include "ui/toast.h"

#include <cmath>

#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/settings.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/labels.h"
#include "ui/rate_prompt.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

// The panel is drawn at full width and this share of its height; the toast's
// yscale holds it, so its box is the panel as seen (it takes no taps).
constexpr double kPanelYScale = 0.65;
constexpr double kSlideSpeed = 20;
constexpr Color kToastOutline{90, 60, 40};
// Entries of the "Language" table of the rate prompt: its question and answers.
constexpr int kTextRateQuestion = 110, kTextYes = 107, kTextNo = 108;

const char* storeReviewSetting() {
    switch (rt().platform) {
        case PlatformId::Android:
            return "storeReview.android";
        case PlatformId::Ios:
            return "storeReview.ios";
        default:
            return nullptr;
    }
}

// The two centred lines of the toast keep clear of the stars at its ends.
constexpr double kToastLineWidth = 370;
constexpr double kRewardY = 132;

void drawFittedLine(double x, double y, const std::string& text) {
    const double w = rt().textWidth(text);
    if (w > kToastLineWidth)
        draw_text_outline_ext(x, y, text, 2, kToastOutline, 8, kToastLineWidth / w, 1);
    else
        draw_text_outline(x, y, text, 2, kToastOutline, 8);
}

// obj_archivementToast.
class ObjArchivementToast : public Entity {
  public:
    double reward = 0;
    double state = 0;  // 0 sliding in, 1 stopped
    double level = 1;  // the level whose reward this toast paid
    bool slidOut = false;
    // A toast created while an earlier one still stands waits off screen and
    // slides in as that one leaves, so each level is seen with its reward.
    bool waiting = false;

    void onCreate() override {
        depth = kToastDepth;
        solidHit = false;
        yscale = kPanelYScale;
        x = -600;
        y = 70;
        setMotion(0, kSlideSpeed);
        GameState& g = gs();
        level = g.achievementLevel;
        reward = archivementToastReward(level);
        if (level <= 20)
            g.money += reward;
        else
            g.goldMoney += reward;
        scr_gameSave();
        state = 0;
        waiting = earlierToastStands();
        if (waiting)
            speed = 0;
        else
            alarm[0] = 5 * kFps;
    }
    // True while a toast created before this one has not begun to leave.
    bool earlierToastStands() const {
        bool stands = false;
        rt().forEach(kArchivementToastKind, [&](Entity& e) {
            auto& other = static_cast<ObjArchivementToast&>(e);
            if (other.id < id && (other.waiting || other.alarm[0] > 0 || other.x < 0))
                stands = true;
        });
        return stands;
    }
    void onStep() override {
        if (waiting) {
            if (earlierToastStands()) return;
            waiting = false;
            setMotion(0, kSlideSpeed);
            alarm[0] = 5 * kFps;
        }
        if (state == 0 && x >= 0) {
            speed = 0;
            x = 0;
            state = 1;
        }
        if (x > 600) {
            slidOut = true;
            destroy();
        }
    }
    void onAlarm(int n) override {
        if (n == 0) setMotion(0, kSlideSpeed);
    }
    void onDestroy() override {
        // Only a toast that slid out asks; one removed as the game closes does not.
        if (!slidOut || gs().achievementLevel != 3) return;
        const char* key = storeReviewSetting();
        // The question shows in the language's description font.
        scr_descNormalStyle();
        askToRate(key ? settingText(key) : std::string(), langText(kTextRateQuestion),
                  langText(kTextYes), langText(kTextNo), rt().drawState.font);
    }
    void onDraw() override {
        if (waiting) return;
        Runtime& r = rt();
        if (!sprite.empty()) r.drawSprite(sprite, 0, x, y, 1, yscale, 0, kWhite, 0.5);
        DrawState& d = r.drawState;
        scr_descNormalStyle();
        drawFittedLine(x + 275, y + 40, langText(72));
        // The level this toast announces, with the reward it paid.
        std::string line = "LV." + formatAmount(level);
        const auto& titles = gs().achievements;
        const double row = level - 1;
        if (row >= 0 && row < static_cast<double>(titles.size()))
            line += " " + titles[static_cast<std::size_t>(row)].name;
        drawFittedLine(x + 275, y + 90, line);
        scr_descSmallStyle();
        d.halign = HAlign::Right;
        // The reward line sits a little above the panel's lower rim, so the
        // acorn stays inside it.
        draw_text_outline(x + 250, y + kRewardY, langText(73) + ": ", 2, kToastOutline, 8);
        r.drawSprite(level <= 20 ? kAcornIcon : kGoldAcornIcon, 0, x + 270, y + kRewardY, 0.7, 0.7);
        d.halign = HAlign::Left;
        draw_text_outline(x + 300, y + kRewardY, formatAmount(reward), 2, kToastOutline, 8);
        d.color = kWhite;
    }
    void dumpFields(nlohmann::json& out) const override {
        out["reward"] = reward;
        out["state"] = state;
        out["level"] = level;
        out["waiting"] = waiting;
    }
};

}  // namespace

double archivementToastReward(double level) {
    if (!std::isfinite(level)) return 0;
    return level <= 20 ? 300 * level : level - 20;
}

Entity* scr_createArchivementToast() {
    return rt().create(kArchivementToastKind, -600, 70);
}

void registerToast(Runtime& rt) {
    rt.registry.add<ObjArchivementToast>(kArchivementToastKind, "", "spr_archivementToast");
}

}  // namespace purlo
