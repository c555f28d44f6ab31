// The rate-this-game dialog (see rate_prompt.h).
#include "ui/rate_prompt.h"

#include "platform/runtime.h"
#include "text/outline.h"

namespace purlo {

namespace {

// The panel stands at (kPanelX, kPanelY), its two answer buttons centred on
// their row; the question sits between the stars and the buttons.
constexpr double kPanelX = 68, kPanelY = 360, kPanelW = 440;
constexpr double kButtonY = 575, kYesX = 193, kNoX = 383;
constexpr double kButtonW = 170, kButtonH = 70, kLabelW = 140, kLabelH = 52;
constexpr double kQuestionY = 470, kQuestionW = 390, kQuestionH = 110;
constexpr Color kOutline{90, 60, 40};

enum class Answer { None, Yes, No };

Rect buttonBox(double cx) {
    return {cx - kButtonW / 2, kButtonY - kButtonH / 2, cx + kButtonW / 2, kButtonY + kButtonH / 2};
}

Answer answerAt(double x, double y) {
    if (buttonBox(kYesX).contains(x, y)) return Answer::Yes;
    if (buttonBox(kNoX).contains(x, y)) return Answer::No;
    return Answer::None;
}

// Draws `text` centred at (x, y) in white with the popup's outline, shrunk
// evenly when it is larger than w x h.
void drawFitted(double x, double y, const std::string& text, double w, double h) {
    const std::string lines = hashToLineBreaks(text);
    const double tw = rt().textWidth(lines), th = rt().textHeight(lines);
    double s = 1;
    if (tw > w && tw > 0) s = w / tw;
    if (th * s > h && th > 0) s = h / th;
    draw_text_outline_ext(x, y, text, 3, kOutline, 8, s, s);
}

class ObjRatePrompt : public Entity {
  public:
    std::string url, question, yes, no, font;

    void onCreate() override {
        solidHit = false;
        rt().setModal(this);
    }
    // An answer counts when the press began on its button and ends there, as
    // with every button of the game; it shows pressed meanwhile.
    void onGlobalPress() override { held_ = answerAt(rt().pointerX(), rt().pointerY()); }
    void onGlobalRelease() override {
        const Answer a = answerAt(rt().pointerX(), rt().pointerY());
        const bool same = a == held_;
        held_ = Answer::None;
        if (!same || a == Answer::None) return;
        destroy();
        if (a == Answer::Yes && !url.empty()) rt().system().openUrl(url);
    }
    void onBackKey() override { destroy(); }
    void onDraw() override {}
    void onDrawOverlay() override {
        Runtime& r = rt();
        r.renderer().rect(0, 0, kScreenW, kScreenH, kBlack, 0.5, false);
        r.drawSprite(kRatePopupPicture, 0, kPanelX, kPanelY);
        const bool heldNow = r.pointerDown() && answerAt(r.pointerX(), r.pointerY()) == held_;
        DrawState& d = r.drawState;
        const DrawState before = d;
        d.font = font;
        d.halign = HAlign::Center;
        d.valign = VAlign::Middle;
        d.color = kWhite;
        drawFitted(kPanelX + kPanelW / 2, kQuestionY, question, kQuestionW, kQuestionH);
        const struct {
            Answer answer;
            const char* picture;
            double x;
            const std::string& label;
        } buttons[] = {{Answer::Yes, kRatePopupYesPicture, kYesX, yes},
                       {Answer::No, kRatePopupNoPicture, kNoX, no}};
        for (const auto& b : buttons) {
            const int frame = heldNow && held_ == b.answer ? 1 : 0;
            r.drawSprite(b.picture, frame, b.x, kButtonY);
            drawFitted(b.x, kButtonY - 4 + frame * 3, b.label, kLabelW, kLabelH);
        }
        d = before;
    }
    void dumpFields(nlohmann::json& out) const override {
        out["url"] = url;
        out["question"] = question;
    }

  private:
    Answer held_ = Answer::None;
};

}  // namespace

Entity* askToRate(const std::string& storeUrl, const std::string& question, const std::string& yes,
                  const std::string& no, const std::string& font) {
    auto* p = dynamic_cast<ObjRatePrompt*>(rt().createGlobal(kRatePromptKind));
    if (!p) return nullptr;
    p->url = storeUrl;
    // The built-in question is English only, so callers that want another language must pass their
    // own text. Either text goes through the "#" conversion when drawn.
    if (!question.empty())
        p->question = question;
    else
        p->question = rt().title.empty() ? "Enjoying the game?" : "Enjoying " + rt().title + "?";
    p->yes = yes;
    p->no = no;
    p->font = font;
    return p;
}

// This has to run before askToRate, which creates the dialog by its kind name.
void registerRatePrompt(Runtime& rt) {
    rt.registry.add<ObjRatePrompt>(kRatePromptKind);
}

}  // namespace purlo
