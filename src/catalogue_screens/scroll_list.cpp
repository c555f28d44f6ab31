// The scrolling list shared by the shops, upgrade screens and collection books:
// its motion, its visibility bands, the controller that moves the list and
// the row and marker bases.
#include "catalogue_screens/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "catalogue_screens/list_art.h"
#include "catalogue_screens/list_button.h"
#include "platform/runtime.h"
#include "state/game_state.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/screens.h"
#include "ui/topbar.h"

namespace purlo {

namespace {

// An overshoot smaller than this closes at once, so a list comes to rest
// exactly at its place instead of creeping towards it for ever.
constexpr double kSettle = 0.5;
constexpr Color kTextOutline{70, 45, 30};
constexpr double kTitleWidth = 330;  // between the header's tab arrows

// The sign gives the direction: positive moves the list up, negative down. An overshoot of 40
// gives 4 and leaves 36; one of 0.4 is closed whole.
double springStep(double overshoot) {
    return std::abs(overshoot) < kSettle ? overshoot : overshoot / 10;
}

}  // namespace

// --- Motion ----------------------------------------------------------------------------

double scrollListEndRest(int rows, const ScrollListLayout& layout) {
    // Thirteen rows of 130 under a header of 160 end at 160 + 1690 = 1850. With no rows this is
    // the first row's own place.
    return layout.blockStartY + rows * layout.blockHeight;
}

void scrollListStep(ScrollMotion& m, double pointerY, double firstY, double endY, int rows,
                    const ScrollListLayout& layout) {
    // A drag from 500 up to 480 gives 20, and the list moves up 20. `clickY` has to be read here,
    // before the next line overwrites it.
    if (m.isClick) m.dY = m.clickY - pointerY;
    m.clickY = pointerY;
    if (m.isClick) return;
    // Friction: one unit a frame towards rest. A step below one unit stops
    // rather than turning into a step the other way.
    if (m.dY > 0) m.dY = std::max(0.0, m.dY - 1);
    if (m.dY < 0) m.dY = std::min(0.0, m.dY + 1);
    // The spring replaces the coasting step instead of adding to it. With a place of 160, a first
    // row at 200 gives 4 and one at 120 gives -4, so a short list returns from both directions.
    if (rows < layout.shortListRows) {
        if (firstY != layout.blockStartY) m.dY = springStep(firstY - layout.blockStartY);
        return;
    }
    const double rest = scrollListEndRest(rows, layout);
    // An end marker above the screen's bottom means the list went too far up, so this step is
    // negative and brings it down. The next line handles a list pulled below its top.
    if (endY < kScreenH) m.dY = springStep(endY - kScreenH);
    if (endY > rest) m.dY = springStep(endY - rest);
}

// --- Visibility ------------------------------------------------------------------------

bool listRowShown(double y, double height, const ScrollListLayout& layout) {
    // A row 130 tall under a header ending at 160 needs y greater than 30: at 30 its bottom edge
    // only touches the header.
    return y < kScreenH && y > layout.blockStartY - height;
}

bool listButtonShown(double y, double height, const ScrollListLayout& layout) {
    return y < kScreenH + height && y > layout.blockStartY - height;
}

bool listButtonUsable(double y, double height, const ScrollListLayout& layout) {
    // Stricter at the top than the drawing band: a button 60 tall at y 150 is still drawn with a
    // header ending at 160, but its centre is covered, so it takes no release.
    return y < kScreenH + height && y > layout.blockStartY;
}

// --- Controller ------------------------------------------------------------------------

void ScrollListController::onCreate() {
    const ScrollListLayout& l = layout();
    depth = kListHeaderDepth;
    solidHit = false;
    blockStartY = l.blockStartY;
    blockHeight = l.blockHeight;
    motion = ScrollMotion{};
    yPos = 0;
    if (auto* first = rt().createAs<ScrollListMarker>(markerKind(), 0, blockStartY)) {
        first->controllerID = id;
        firstID = first->id;
        adopt(first);
    }
}

bool ScrollListController::blocked() const {
    const char* popup = blockingPopup();
    return popup && rt().instanceExists(popup);
}

ScrollListRow* ScrollListController::addRow(const std::string& kind, int index) {
    const double rowY = blockStartY + yPos * blockHeight;
    auto* row = rt().createAs<ScrollListRow>(kind, 0, rowY, kListRowDepth);
    // An unknown kind leaves `yPos` as it was, so the next row takes this place and the list gets
    // no gap.
    if (!row) return nullptr;
    row->index = index;
    row->controllerID = id;
    row->listLayout = &layout();
    adopt(row);
    ++yPos;
    if (const char* button = row->buttonKind()) {
        const ScrollListLayout& l = layout();
        if (Entity* b =
                rt().create(button, row->x + l.buttonDX, rowY + l.buttonDY, kListButtonDepth)) {
            row->okID = b->id;
            // A button of another class still gets its place and scrolls along, but without the
            // row's index and layout.
            if (auto* listButton = dynamic_cast<ScrollListButton*>(b)) {
                listButton->index = index;
                listButton->controllerID = id;
                listButton->listLayout = &layout();
            }
            adopt(b);
        }
    }
    return row;
}

// Call it after the last addRow: the marker's place comes from `yPos` at this moment, and onStep
// works out the resting place from the same count.
void ScrollListController::finishList() {
    if (auto* end =
            rt().createAs<ScrollListMarker>(markerKind(), 0, scrollListEndRest(yPos, layout()))) {
        end->controllerID = id;
        endID = end->id;
        adopt(end);
    }
}

void ScrollListController::adopt(const Entity* e) {
    if (!e) return;
    // Keeps the ids sorted, as the binary search in onStep needs, and skips an id that is already
    // there.
    auto at = std::lower_bound(members_.begin(), members_.end(), e->id);
    if (at == members_.end() || *at != e->id) members_.insert(at, e->id);
}

void ScrollListController::onStep() {
    // onGlobalRelease ignores a release while the popup is open, so the hold has to end here, or
    // the list would still follow the pointer after the popup closes.
    if (blocked()) motion.isClick = false;  // the popup has the pointer
    double firstY = blockStartY, endY = scrollListEndRest(yPos, layout());
    std::vector<Entity*> list = rt().all();
    for (Entity* e : list) {
        if (e->id == firstID) firstY = e->y;
        if (e->id == endID) endY = e->y;
    }
    // Uses the markers' places before the move. They are members too and move with the rows, so
    // the next frame measures the overshoot that is left.
    scrollListStep(motion, rt().pointerY(), firstY, endY, yPos, layout());
    if (motion.dY == 0) return;
    for (Entity* e : list)
        if (std::binary_search(members_.begin(), members_.end(), e->id)) e->y -= motion.dY;
}

void ScrollListController::onGlobalPress() {
    if (blocked()) return;
    motion.isClick = true;
    // Starts the drag at the press point. With the pointer last seen at 700 and pressed at 300,
    // the first step would otherwise be 400 and the list would jump.
    motion.clickY = rt().pointerY();
}

void ScrollListController::onGlobalRelease() {
    if (blocked()) return;
    // `dY` keeps the last drag step, which scrollListStep then lets coast.
    motion.isClick = false;
}

void ScrollListController::onBackKey() {
    leaveToCurrentRoom();
}

void ScrollListController::onDraw() {
    drawHeader();
}

void ScrollListController::drawHeader() {
    Runtime& r = rt();
    if (r.assets.sprite(art::kListHeader))
        r.drawSprite(art::kListHeader, 0, 0, 0);
    else
        r.drawRect(0, 0, kScreenW, blockStartY, Color{250, 236, 214});
    const int title = titleText();
    if (title < 0) return;
    scr_shopFontStyle();
    drawListText(kScreenW / 2, art::kListTitleY, langText(title), kTitleWidth, 1, HAlign::Center);
}

void ScrollListController::dumpFields(nlohmann::json& out) const {
    out["isClick"] = motion.isClick ? 1 : 0;
    out["clickY"] = motion.clickY;
    out["dY"] = motion.dY;
    out["blockStartY"] = blockStartY;
    out["blockHeight"] = blockHeight;
    out["yPos"] = yPos;
    out["firstID"] = firstID;
    out["endID"] = endID;
}

ScrollListController* listController(long long id) {
    if (id == 0) return nullptr;
    for (Entity* e : rt().all())
        if (e->id == id) return dynamic_cast<ScrollListController*>(e);
    return nullptr;
}

// --- Rows and markers ------------------------------------------------------------------

void ScrollListRow::onCreate() {
    depth = kListRowDepth;
    solidHit = false;
    animSpeed = 0;
}

double ScrollListRow::height() const {
    const SpriteInfo* info = spriteInfo();
    return info ? info->height : listLayout->blockHeight;
}

bool ScrollListRow::shown() const {
    return listRowShown(y, height(), *listLayout);
}

void ScrollListRow::onDraw() {
    if (shown()) drawRow();
}

void ScrollListRow::dumpFields(nlohmann::json& out) const {
    out["index"] = index;
    out["okID"] = okID;
    out["controllerID"] = controllerID;
}

void ScrollListMarker::onCreate() {
    visible = false;
    solidHit = false;
}

void ScrollListMarker::dumpFields(nlohmann::json& out) const {
    out["controllerID"] = controllerID;
}

void drawListText(double x, double y, const std::string& text, double width, double xscale,
                  HAlign align) {
    DrawState& d = rt().drawState;
    d.halign = align;
    d.valign = VAlign::Middle;
    d.color = kWhite;
    // Measured with the line breaks put in and `xscale` applied. A text 400 wide at 0.9 measures
    // 360; for a width of 228 the scale becomes 0.9 * 228 / 360 = 0.57, and 400 * 0.57 is 228. A
    // text that fits keeps `xscale` and is not stretched.
    const double w = rt().textWidth(hashToLineBreaks(text)) * xscale;
    const double fit = w > width && w > 0 ? xscale * width / w : xscale;
    draw_text_outline_ext(x, y, text, 2, kTextOutline, 8, fit, 1);
}

double screenLocation(const char* screen) {
    const ScreenInfo* info = screenInfo(screen);
    return info && info->location >= 0 ? info->location : 0;
}

}  // namespace purlo
