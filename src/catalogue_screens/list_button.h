// The button of a list row (buy, set, lucky box, upgrade): a common button
// that moves with its list, draws only while in view, takes a release only
// below the header and never while the screen's popup is open.
//
// Its picture has three frames: 0 normal, 1 dimmed (too dear) or locked, 2
// pressed. The label (a text of langData) is drawn centred on it. Children
// say whether they are dimmed and what they do in onClick(); a press that
// began on the button counts when released on it, even if the list moved a
// little meanwhile, and each press buys at most once. A press that turned
// into a scroll of the list (the button moved more than a few units with
// it) and a release with the pointer off the screen buy nothing.
#pragma once

#include "ui/super_btn.h"

namespace purlo {

class ScrollListController;
struct ScrollListLayout;

class ScrollListButton : public obj_superBtn {
  public:
    int index = 0;  // the table row of its row
    long long controllerID = 0;
    const ScrollListLayout* listLayout = nullptr;

    void onCreate() override;
    void onPress() override;
    void onRelease() override;
    void onDraw() override;
    void dumpFields(nlohmann::json& out) const override;

    // The dimmed or locked look: too dear, no video yet.
    virtual bool dimmed() const { return false; }
    // The label's text of langData; -1 for none.
    virtual int label() const { return -1; }

    // True while it is drawn, and while a release on it counts.
    bool shown() const;
    bool usable() const;
    // True while the list's popup is open.
    bool blocked() const;

  protected:
    double height() const;
    // The label's centre relative to the button (a badge may push it right).
    virtual double labelShift() const { return 0; }
    virtual double labelWidth() const;

  private:
    double pressY_ = 0;  // where the button stood when pressed
};

}  // namespace purlo

namespace purlo {

// A header button leading to the other screen of a pair (the tab arrows
// between the two shops and between the two books). One that needs the
// sauna is darkened and does nothing while `saunaUnlock` is not 1.
class ListTabArrow : public obj_superBtn {
  public:
    ListTabArrow(const char* target, bool needsSauna) : target_(target), needsSauna_(needsSauna) {}
    void onCreate() override;
    void onClick() override;
    bool available() const override;
    void dumpFields(nlohmann::json& out) const override;

  private:
    const char* target_;
    bool needsSauna_;
};

// obj_shopCancel: back to `currentRoom`.
class ListCloseButton : public obj_superBtn {
  public:
    void onCreate() override;
    void onClick() override;
};

// Where the header's buttons stand.
constexpr double kHeaderButtonY = 115;
constexpr double kHeaderLeftX = 62, kHeaderRightX = 514;

}  // namespace purlo
