// The rate-this-game dialog (see rate_prompt.h).
#include "ui/rate_prompt.h"

#include "platform/runtime.h"
#include "text/outline.h"

namespace purlo {

namespace {

constexpr Color kPaper{255, 248, 235};
constexpr Color kInk{70, 50, 40};
constexpr Color kYesGreen{120, 200, 120};
constexpr Color kNoRed{220, 140, 130};
// The edges are left, top, right and bottom. The two button rectangles serve both the drawing and
// the release test, so moving one here keeps picture and touch area together.
constexpr Rect kPanel{78, 380, 498, 640};
constexpr Rect kYes{108, 540, 278, 610};
constexpr Rect kNo{298, 540, 468, 610};
constexpr double kQuestionY = 450;
// The panel is 498 - 78 = 420 wide, so centred text of this width keeps a margin of 15 on each
// side.
constexpr double kQuestionWidth = 390;  // inside the panel, whatever the language

// The fields are filled by askToRate after creation, so onCreate can't use them.
class ObjRatePrompt : public Entity {
  public:
    std::string url, question, yes, no, font;

    void onCreate() override {
        solidHit = false;
        rt().setModal(this);
    }
    // A release outside both buttons does nothing, and the dialog stays open until it gets an
    // answer or the back key.
    void onGlobalRelease() override {
        const double px = rt().pointerX(), py = rt().pointerY();
        if (kYes.contains(px, py)) {
            destroy();
            if (!url.empty()) rt().system().openUrl(url);
        } else if (kNo.contains(px, py)) {
            destroy();
        }
    }
    void onBackKey() override { destroy(); }
    void onDraw() override {}
    void onDrawOverlay() override {
        Renderer& r = rt().renderer();
        // The half-opaque black goes first because later shapes cover earlier ones; drawn after
        // the panel, it would dim the dialog too.
        r.rect(0, 0, kScreenW, kScreenH, kBlack, 0.5, false);
        r.rect(kPanel.left, kPanel.top, kPanel.right, kPanel.bottom, kPaper, 1, false);
        r.rect(kPanel.left, kPanel.top, kPanel.right, kPanel.bottom, kInk, 1, true);
        TextDraw t;
        t.font = font;
        t.halign = HAlign::Center;
        t.valign = VAlign::Middle;
        t.color = kInk;
        t.x = (kPanel.left + kPanel.right) / 2;
        t.y = kQuestionY;
        t.text = hashToLineBreaks(question);
        t.wrapWidth = kQuestionWidth;
        r.text(t);
        // The same TextDraw goes on to draw both labels, so the question's wrap width has to be
        // reset here.
        t.wrapWidth = -1;
        r.rect(kYes.left, kYes.top, kYes.right, kYes.bottom, kYesGreen, 1, false);
        r.rect(kNo.left, kNo.top, kNo.right, kNo.bottom, kNoRed, 1, false);
        t.color = kWhite;
        t.y = (kYes.top + kYes.bottom) / 2;
        t.x = (kYes.left + kYes.right) / 2;
        t.text = yes;
        r.text(t);
        t.x = (kNo.left + kNo.right) / 2;
        t.text = no;
        r.text(t);
    }
    void dumpFields(nlohmann::json& out) const override {
        out["url"] = url;
        out["question"] = question;
    }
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
