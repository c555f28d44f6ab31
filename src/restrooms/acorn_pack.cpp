// The acorn pack: its cap, rate and fill, and the pack entity.
#include "restrooms/acorn_pack.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "platform/value.h"
#include "save/save.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/effects.h"
#include "ui/labels.h"

namespace purlo {

namespace {

constexpr double kCapStep = 2500;
constexpr double kSecondsPerAcorn = 2;

template <typename Row>
double ownedSum(const std::vector<Row>& rows) {
    double n = 0;
    for (const Row& r : rows) n += r.owned != 0 ? 1 : 0;
    return n;
}

constexpr Color kPackTextOutline{80, 50, 30};
constexpr double kTextGap = 74;  // the amount's line below the pack's centre

}  // namespace

double scr_acornPackMaximum() {
    const GameState& g = gs();
    return kCapStep + (g.restRoom2Unlock == 1 ? kCapStep : 0) + (g.saunaUnlock == 1 ? kCapStep : 0);
}

double scr_acornPackRate() {
    const GameState& g = gs();
    double n = 0;
    for (std::size_t r = 0; r < g.restRoomState.size() && r <= 45; ++r)
        if (!isBathRow(static_cast<int>(r)) && g.restRoomState[r].owned != 0) n += 1;
    if (g.restRoom2Unlock == 1) n += ownedSum(g.restRoom2State);
    if (g.saunaUnlock == 1) n += ownedSum(g.saunaRoomState);
    return n;
}

double scr_acornPackSpan(DateTime now) {
    const GameState& g = gs();
    const DateTime from = g.autoMoneyStartTime, mark = g.autoMoneyClockMark;
    const double clock = std::max<double>(0, secondSpan(from, now));
    if (mark < 0) return clock / kSecondsPerAcorn;
    // The time before the mark was paid for once already: of it, the pack
    // counts only as much as the game has run since the clock was put back,
    // so a clock turned back and forth again pays nothing twice. Beyond the
    // mark the clock counts as ever.
    const double lived = std::max<double>(0, rt().frame() - g.autoMoneyMarkFrame) / kFps;
    const double beforeMark = std::max<double>(0, secondSpan(from, std::min(now, mark)));
    const double afterMark = std::max<double>(0, secondSpan(mark, now));
    return (std::min(beforeMark, lived) + afterMark) / kSecondsPerAcorn;
}

void scr_acornPackRestart(DateTime now) {
    GameState& g = gs();
    g.autoMoneyStartTime = now;
    if (g.autoMoneyClockMark < 0) return;
    if (now >= g.autoMoneyClockMark)
        g.autoMoneyClockMark = -1;  // the clock is past every moment paid for
    else
        g.autoMoneyMarkFrame = static_cast<double>(rt().frame());
}

bool scr_acornPackClockBack(DateTime now) {
    GameState& g = gs();
    if (!(now < g.autoMoneyStartTime)) return false;
    // The clock stands before the last emptying (it ran ahead and was put
    // right, or was turned back): the pack fills again from now, remembering
    // the latest moment it has paid up to.
    g.autoMoneyClockMark = std::max(g.autoMoneyClockMark, g.autoMoneyStartTime);
    scr_acornPackRestart(now);
    scr_gameSave();
    return true;
}

double scr_acornPackStored(double span, double rate) {
    return rate > 0 ? std::floor(std::max(0.0, span)) * rate : 0;
}

int scr_acornPackStage(double stored, double maximum) {
    if (stored <= 0 || maximum <= 0) return 0;
    const double ratio = stored / maximum;
    if (ratio < 0.35) return 1;
    if (ratio < 0.65) return 2;
    if (ratio < 1) return 3;
    return 4;
}

// --- obj_restDotoriPack -------------------------------------------------------------

void obj_restDotoriPack::onCreate() {
    sprite = kAcornPackPicture;
    animSpeed = 0;
    maximum = scr_acornPackMaximum();
    settle();
}

void obj_restDotoriPack::onScreenStart() {
    maximum = scr_acornPackMaximum();
}

double obj_restDotoriPack::stored() const {
    return scr_acornPackStored(span, totalNum);
}

void obj_restDotoriPack::settle() {
    GameState& g = gs();
    totalNum = scr_acornPackRate();
    const DateTime now = rt().now();
    if (totalNum <= 0 || !std::isfinite(g.autoMoneyStartTime)) {
        scr_acornPackRestart(now);  // nothing fills while nothing counts
        span = 0;
    } else {
        scr_acornPackClockBack(now);
        span = scr_acornPackSpan(now);
    }
    frame = scr_acornPackStage(stored(), maximum);
}

void obj_restDotoriPack::onStep() {
    settle();
}

std::string obj_restDotoriPack::amountText() const {
    if (totalNum <= 0) return "";
    const double held = stored();
    return held > maximum ? numberText(maximum)
                          : numberText(held) + "(+" + numberText(totalNum) + ")";
}

void obj_restDotoriPack::onDraw() {
    drawSelf();
    if (totalNum <= 0) return;
    scr_descNormalStyle();
    draw_text_outline(x, y + kTextGap, amountText(), 2, kPackTextOutline, 8);
    // The hint stands centred under the pack while it fits there; a longer
    // one runs on to the right, clear of the screen's edge.
    scr_descSmallStyle();
    const std::string& hint = langText(7);
    const double w = std::min(rt().textWidth(hint), kHintWidth);
    drawFittedLabel(std::max(x, kHintMargin + w / 2), y + kTextGap + 30, hint, kHintWidth);
}

void obj_restDotoriPack::onRelease() {
    settle();
    const double held = stored();
    if (held <= 0) return;
    const double pay = std::min(held, maximum);
    // Credited when the acorn reaches the counter, or at once should the room
    // be left before it gets there.
    scr_flyAcornFast(x, y - 20, pay);
    scr_plusText(x, y - 40, pay);
    scr_acornPackRestart(rt().now());
    span = 0;
    frame = 0;
    rt().playSound(kAcornPackSound);
    scr_gameSave();
}

void obj_restDotoriPack::dumpFields(nlohmann::json& out) const {
    out["maximum"] = maximum;
    out["span"] = span;
    out["totalNum"] = totalNum;
    out["stored"] = stored();
    out["text"] = amountText();
}

void registerAcornPack(Runtime& rt) {
    rt.registry.add<obj_restDotoriPack>(kAcornPackKind, "", kAcornPackPicture, {kAcornPackSound});
}

}  // namespace purlo
