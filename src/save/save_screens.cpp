// The unreadable-save screen and the in-play save notice (see save_screens.h).
#include "save/save_screens.h"

#include <algorithm>

#include "platform/assets.h"
#include "platform/runtime.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "text/lang.h"
#include "text/outline.h"
#include "text/text_style.h"

namespace purlo {

namespace {

// Panel placement and the boxes its texts must fit.
constexpr double kPanelX = 28, kPanelY = 170, kPanelW = 520;
// These offsets count from the panel's top-left corner, so the title centre lies at 170 + 62 = 232
// on the screen. The message box runs from 105 to 405, which makes it 300 high with its centre at
// 255.
constexpr double kTitleY = 62, kMessageTop = 105, kMessageBottom = 405, kTextW = 440;
constexpr double kSlipY = 460, kSlipW = 396;
constexpr double kButtonY = 565, kButtonGap = 115;
constexpr double kOutline = 3;
constexpr int kShakeFrames = 24;

constexpr double kNoticeY = 200, kNoticeTextW = 470, kNoticeTextH = 96;
// The fade takes 20 of the 240 frames at each end, which leaves the plate fully opaque in between.
constexpr int kNoticeFade = 20;

// Draws `text` centred at (x, y), as large as `scale` allows within w x h.
void drawFitted(double x, double y, const std::string& text, double w, double h, double scale) {
    const std::string lines = hashToLineBreaks(text);
    const double tw = rt().textWidth(lines), th = rt().textHeight(lines);
    // The scale only ever shrinks: a text 880 wide in a box of 440 is drawn at 0.5, and a short
    // one keeps the scale asked for. The height is tested with the scale the width left. The tests
    // against 0 keep an empty measure from being divided by.
    if (tw * scale > w && tw > 0) scale = w / tw;
    if (th * scale > h && th > 0) scale = std::min(scale, h / th);
    draw_text_outline_ext(x, y, text, kOutline, kBlack, 8, scale, scale);
}

// The file's place, shortened from the left when it is too long to read.
std::string shownPath(const std::string& path) {
    constexpr std::size_t kMax = 48;
    if (path.size() <= kMax) return path;
    // The end is kept because the file's name stands there: of 60 bytes the last 45 remain, which
    // with the three dots makes 48 again.
    return "..." + path.substr(path.size() - (kMax - 3));
}

class ObjSaveProblem : public Entity {
  public:
    // The position given at creation is replaced here, and it must be set before the buttons are
    // made because their height is taken from `y` (170 + 565 = 735). On iOS there is no Quit, so
    // Try Again stands alone in the middle; elsewhere the two centres are 230 apart, which leaves
    // 20 between buttons 210 wide.
    void onCreate() override {
        x = kPanelX;
        y = kPanelY;
        sprite = art::kSaveProblemPanel;
        solidHit = false;
        const bool canQuit = rt().platform != PlatformId::Ios;
        const double by = y + kButtonY;
        rt().create(kSaveRetryBtnKind, canQuit ? kScreenW / 2 - kButtonGap : kScreenW / 2, by,
                    depth - 1);
        if (canQuit) rt().create(kSaveQuitBtnKind, kScreenW / 2 + kButtonGap, by, depth - 1);
    }
    void onStep() override {
        if (shake_ > 0) --shake_;
        // The offset flips side every three frames and shrinks with the count, in whole pixels: at
        // 23 it is 8 * 23 / 24 = 7, at 20 it is -6, below 3 it is 0. It is added to kPanelX and
        // not to `x`, so the panel cannot drift. The texts follow `x`; the buttons are entities of
        // their own and stay still.
        x = kPanelX + (shake_ > 0 ? ((shake_ / 3) % 2 ? 8 : -8) * shake_ / kShakeFrames : 0);
    }
    void onDraw() override {
        drawSelf();
        const double cx = x + kPanelW / 2;
        scr_menuBtnStyle();
        drawFitted(cx, y + kTitleY, langText(kTextNoticeTitle), kTextW, 60, 1);
        scr_descNormalStyle();
        drawFitted(cx, y + (kMessageTop + kMessageBottom) / 2, langText(problemText()), kTextW,
                   kMessageBottom - kMessageTop, 0.95);
        if (const auto& p = saveProblem()) {
            scr_descSmallStyle();
            rt().drawState.color = Color{90, 60, 45};
            const std::string shown = shownPath(p->path);
            const double w = rt().textWidth(shown);
            // A path is only ever narrowed to the slip, never stretched to fill it.
            const double s = w > kSlipW ? kSlipW / w : 1;
            rt().drawTextScaled(cx, y + kSlipY, shown, s, s);
            // The draw state is shared with whatever draws next, so the slip's brown must not stay
            // in it.
            rt().drawState.color = kWhite;
        }
    }
    void onBackKey() override {
        if (rt().platform != PlatformId::Ios) rt().system().quit();
    }
    void dumpFields(nlohmann::json& out) const override {
        const auto& p = saveProblem();
        out["file"] = p ? p->name : "";
        out["path"] = p ? p->path : "";
        out["reason"] = p ? p->reason : "";
        out["kind"] = p ? kindNames[static_cast<int>(p->kind)] : "";
        out["newer"] = p && p->kind == SaveProblemKind::Newer;
    }
    // Try Again found a file still unreadable.
    void refused() { shake_ = kShakeFrames; }

  private:
    // Indexed by the number of SaveProblemKind, as is `texts` in problemText(): a new kind needs
    // an entry at the same place in both.
    static constexpr const char* kindNames[] = {"file", "folder", "clock", "newer"};
    static int problemText() {
        constexpr int texts[] = {kTextSaveUnreadable, kTextSaveFolderUnusable, kTextSaveClockAtEnd,
                                 kTextSaveNewer};
        const auto& p = saveProblem();
        // Without a problem the first text stands in, so the index is valid even then.
        return texts[p ? static_cast<int>(p->kind) : 0];
    }
    int shake_ = 0;
};

// A button of the panel: frame 1 while held, its action on release over it.
class SaveButton : public Entity {
  public:
    void onPress() override { frame = 1; }
    void onPointerLeave() override { frame = 0; }
    void onGlobalRelease() override { frame = 0; }
    // Only a press that began on this button and never left it still has frame 1 here. That needs
    // onRelease to arrive before onGlobalRelease, which clears the frame too.
    void onRelease() override {
        if (frame < 1) return;
        frame = 0;
        act();
    }
    // The frame shows whether the button is held, so the animation must not advance it.
    void onCreate() override { animSpeed = 0; }
    void onDraw() override {
        drawSelf();
        scr_menuBtnStyle();
        drawFitted(x, y - 4 + (frame >= 1 ? 3 : 0), langText(label()), 170, 56, 0.9);
    }

  protected:
    virtual int label() const = 0;
    virtual void act() = 0;
};

class ObjSaveRetryBtn : public SaveButton {
    int label() const override { return kTextTryAgain; }
    void act() override { retrySaveLoad(); }
};

class ObjSaveQuitBtn : public SaveButton {
    int label() const override { return kTextQuit; }
    void act() override { rt().system().quit(); }
};

// The notice in play: shows for a few seconds each time saving switches
// between failing and working.
class ObjSaveNotice : public Entity {
  public:
    void onCreate() override {
        solidHit = false;
        // Starting from the present count means that only switches after this moment are shown.
        seen_ = saveHealth().changes;
    }
    void onStep() override {
        const SaveHealth& h = saveHealth();
        // The count is compared and not the flag, so a switch while the notice is up starts its
        // 240 frames again with the new text.
        if (h.changes != seen_) {
            seen_ = h.changes;
            failing_ = h.failing;
            left_ = kSaveNoticeFrames;
        } else if (left_ > 0) {
            --left_;
        }
    }
    void onDraw() override {}
    void onDrawOverlay() override {
        if (left_ <= 0) return;
        // The smallest of the three wins: fading in, 240 frames left give 1/20 and 221 give 1;
        // fading out, 10 left give 0.5.
        const double a = std::min({1.0, left_ / double(kNoticeFade),
                                   (kSaveNoticeFrames - left_ + 1) / double(kNoticeFade)});
        rt().drawSprite(art::kSaveNotice, failing_ ? 0 : 1, kScreenW / 2, kNoticeY, 1, 1, 0, kWhite,
                        a);
        scr_descNormalStyle();
        rt().drawState.alpha = a;
        drawFitted(kScreenW / 2, kNoticeY,
                   langText(failing_ ? kTextSaveFailed : kTextSaveWorksAgain), kNoticeTextW,
                   kNoticeTextH, 0.85);
        // Alpha belongs to the shared draw state; left as it is, it would fade later drawing too.
        rt().drawState.alpha = 1;
    }
    void dumpFields(nlohmann::json& out) const override {
        out["shown"] = left_ > 0 ? (failing_ ? "failed" : "worksAgain") : "";
        out["framesLeft"] = left_;
    }

  private:
    int seen_ = 0;
    bool failing_ = false;
    int left_ = 0;
};

}  // namespace

void registerSaveScreens(Runtime& r) {
    r.registry.add<ObjSaveProblem>(kSaveProblemKind, "", art::kSaveProblemPanel);
    r.registry.add<ObjSaveRetryBtn>(kSaveRetryBtnKind, "", art::kSaveRetryBtn);
    r.registry.add<ObjSaveQuitBtn>(kSaveQuitBtnKind, "", art::kSaveQuitBtn);
    r.registry.add<ObjSaveNotice>(kSaveNoticeKind);
    r.addScreen({kSaveProblemScreen, false,
                 [](Runtime& rt) {
                     // Only a save that cannot go on keeps the player here.
                     if (!saveProblem()) {
                         rt.gotoScreen(screenAfterStart());
                         return;
                     }
                     rt.create(kSaveProblemKind, 0, 0, -100);
                 },
                 kSaveProblemBackground});
}

void startSaveNotice() {
    Runtime& r = rt();
    // Creates nothing when the kind was never registered, and no second notice when one is there
    // already, so repeated calls do no harm.
    if (!r.registry.find(kSaveNoticeKind) || r.instanceExists(kSaveNoticeKind)) return;
    r.createGlobal(kSaveNoticeKind);
}

void retrySaveLoad() {
    // Loading comes first because saveProblem() is then asked about this attempt. While a problem
    // remains, the panel shakes and neither backups nor the notice start.
    scr_gameLoad();
    if (saveProblem()) {
        if (auto* panel = rt().findFirstAs<ObjSaveProblem>(kSaveProblemKind)) panel->refused();
        return;
    }
    startBackupTimer();
    startSaveNotice();
    rt().gotoScreen(screenAfterStart());
}

std::string textBeforeStart(int text, const LocaleInfo& locale, const std::string& english) {
    std::string error;
    // Loading the language file fills the langData of the global game state, so the whole state is
    // copied before and put back after; the caller finds it unchanged. `out` takes its own copy of
    // the text before that. A file that cannot be loaded, or an empty entry, leaves the English
    // text.
    const GameState saved = gs();
    std::string out = english;
    if (loadLanguageFile(dataDir() + "/Language.json", error)) {
        const std::string& t =
            gs().langData.text(text, chooseLangCode(locale.language, locale.region));
        if (!t.empty()) out = t;
    }
    gs() = saved;
    return hashToLineBreaks(out);
}

std::string alreadyRunningText(const LocaleInfo& locale) {
    return textBeforeStart(
        kTextAlreadyRunning, locale,
        "Purlo Bathhouse is already running.#Only one game can use#this save at a time.");
}

}  // namespace purlo
