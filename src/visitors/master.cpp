// The master cat's trip: the controller and its states, the master at home and
// walking, the trip popup, the result and trophy popups, the pass tickets and
// their animation.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/runtime.h"
#include "platform/value.h"
#include "save/save.h"
#include "state/game_state.h"
#include "state/safe_index.h"
#include "text/outline.h"
#include "text/text_style.h"
#include "ui/progress.h"
#include "visitors/popup_parts.h"
#include "visitors/visitor_kinds.h"

namespace purlo {

namespace {

// The master's trip runs as a state machine in the controller, which the other entities find by
// its kind and steer by setting its state. From normal, the trip popup sets out, the controller's
// step turns that into wait, and the elapsed time or the bell turns wait into timeout. Timeout
// draws a result, saves it and opens a popup, whose OK leads back to normal, at times by way of a
// trophy popup. A pass ticket goes from normal or wait through its own animation state straight to
// timeout. The trip's start lives in the game state, so a stored trip goes on after a restart.
constexpr double kTimeLeftX = 281, kTimeLeftY = 796;
constexpr double kWalkStartX = 290, kWalkStartY = 938;
constexpr double kWalkSpeed = 2, kWalkEndX = 700;
constexpr double kTicketAnimX = 25, kTicketAnimY = 282;
constexpr double kTicketMasterDX = 90, kTicketMasterDY = 320;
// The small master starts 90 to the right of the picture's x and must pass 230: after 56 moves of
// 2.5 he stands at exactly 230, so the 57th ends the animation.
constexpr double kTicketMasterSpeed = 2.5, kTicketMasterScale = 0.8, kTicketRun = 230;
constexpr double kResultOKX = 273, kResultOKY = 203;
constexpr Color kTimeOutline{60, 40, 50};

// Seconds between two date-times, always positive.
double secondsBetween(DateTime a, DateTime b) {
    return static_cast<double>(secondSpan(std::min(a, b), std::max(a, b)));
}

bool menuOpen() {
    return gs().isMainMenu == 1;
}

// An outfit that is not in the table falls back to row 0, so a picture name can still be built.
int outfitIndex(double outfit) {
    return rowIndexOr(kMasterOutfits, outfit, 0);
}

// The sprite names carry two digits, so row 3 becomes "03".
std::string twoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

std::string masterPicture(double outfit) {
    return "spr_masterCat" + twoDigits(outfitIndex(outfit));
}

std::string masterWalkPicture(double outfit) {
    return "spr_masterWalk" + twoDigits(outfitIndex(outfit));
}

// Null where there is no controller, so callers must test the result.
obj_masterController* masterController() {
    return rt().findFirstAs<obj_masterController>(kMasterControllerKind);
}

void openMasterPopup() {
    rt().create(kMasterPopupKind, kPopupX, kPopupY, kPopupDepth);
}

// --- The master at home --------------------------------------------------------------------

namespace {

// The picture while he is pressed; the idle draw below gives 0 to 3 and does not reach it.
constexpr int kBaseLook = 4;

class ObjRestRoomMaster : public obj_superBtn {
  public:
    int look = 0;
    void onCreate() override {
        obj_superBtn::onCreate();
        depth = -y;
        dressUp();
        // A first wait of 2 to 5 seconds.
        alarm[0] = kFps * rt().rng.irandom(3) + 2 * kFps;
    }
    void onScreenStart() override {
        obj_superBtn::onScreenStart();
        dressUp();
    }
    void onAlarm(int n) override {
        if (n != 0) return;
        // The draw runs from 0 to 5, and 4 and 5 fall back to look 0. Look 0 thus comes up three
        // times in six, and looks 1, 2 and 3 once each.
        const int d = rt().rng.irandom(5);
        look = d <= 3 ? d : 0;
        alarm[0] = kFps * (2 + rt().rng.irandom(3));
    }
    void onClick() override {
        if (menuOpen()) return;
        obj_masterController* c = masterController();
        if (c && c->state == kMasterNormal && !popupOpen()) openMasterPopup();
    }
    void onDraw() override { rt().drawSprite(sprite, canClick ? kBaseLook : look, x, y); }
    void dumpFields(nlohmann::json& out) const override {
        obj_superBtn::dumpFields(out);
        out["look"] = look;
    }

  private:
    // Run at creation and again at each screen start, so he wears the outfit selected by then. A
    // press still held from before is dropped.
    void dressUp() {
        canClick = false;
        sprite = masterPicture(gs().selectedMasterCatCloth);
    }
};

class ObjMasterWalking : public Entity {
  public:
    void onCreate() override {
        sprite = masterWalkPicture(gs().selectedMasterCatCloth);
        animSpeed = 0.2;
        depth = -y;
        setMotion(0, kWalkSpeed);
    }
    // Goes away past the right edge, or earlier when the trip stops waiting, as when the bell
    // brings him home or a ticket is used. From 290 at 2 a frame he stands at 700 after 205 moves
    // and is removed once he has passed it.
    void onStep() override {
        obj_masterController* c = masterController();
        if (x > kWalkEndX || !c || c->state != kMasterWait) destroy();
    }
};

}  // namespace

// --- Controller ------------------------------------------------------------------------------

void obj_masterController::onCreate() {
    obj_superBtn::onCreate();
    // A stored start other than -1 means a trip was under way, and it is taken up again. The time
    // spent away counts, because the span is measured from that start.
    state = gs().masterStartSecond == -1 ? kMasterNormal : kMasterWait;
    resultType = -1;
    resultAnimalID = -1;
    // The master has to exist already for this lookup to find him.
    if (Entity* m = rt().findFirst(kRestRoomMasterKind)) masterID = m->id;
}

// The tests follow one another without else, so one step can pass through several states: a trip
// that ended while the game was closed goes from wait to timeout to its result at once. The result
// state and the ticket's animation state have no branch here; they last until a button or the
// animation sets another.
void obj_masterController::onStep() {
    Entity* master = rt().byId(masterID);
    if (state == kMasterNormal) {
        gs().masterStartSecond = -1;
        resultType = -1;
        resultAnimalID = -1;
        if (master) master->visible = true;
    }
    if (state == kMasterOut) leave();
    if (state == kMasterWait) away();
    // A popup stands alone: the result waits while another one is open.
    if (state == kMasterTimeout && !popupOpen()) comeBack();
}

void obj_masterController::leave() {
    GameState& g = gs();
    if (Entity* master = rt().byId(masterID)) master->visible = false;
    const DateTime now = rt().now();
    g.masterStartSecond = now;
    // A clock set back cannot shorten the next trip: it counts from the end of
    // the last one when that is later.
    if (g.fixMasterTime != -1 && now < g.fixMasterTime) g.masterStartSecond = g.fixMasterTime;
    // Set along with the walker's creation, since the walker destroys itself on any step that does
    // not find this state.
    state = kMasterWait;
    rt().create(kMasterWalkingKind, kWalkStartX, kWalkStartY, -kWalkStartY);
    // Saved at the start, so a restart finds the trip under way.
    scr_gameSave();
}

void obj_masterController::away() {
    GameState& g = gs();
    // Repeated each step, so he is hidden as well when a stored trip is taken up without passing
    // through leave().
    if (Entity* master = rt().byId(masterID)) master->visible = false;
    resultType = -1;
    resultAnimalID = -1;
    const DateTime now = rt().now();
    const double span = secondsBetween(g.masterStartSecond, now);
    // Negative while the start lies ahead of the clock. If the last trip ended at 1000 and the
    // clock now says 400, the trip starts at 1000 and dueTime is -600, so he returns leavingTime
    // seconds after 1000 and not sooner.
    dueTime = g.masterStartSecond < now ? span : -span;
    if (dueTime < leavingTime) return;
    // The bell's video and the ticket's question are answered: he is back.
    // Their popups close with their buttons.
    rt().destroyAll(kAdPopupKind);
    rt().destroyAll(kTicketPopupKind);
    // Under another popup (the worker's offer) he comes back once it closes,
    // the trip still stored as it was, so that leaving the room or a restart
    // meanwhile loses nothing.
    if (popupOpen()) return;
    state = kMasterTimeout;
    // The end of this trip, which leave() compares the clock with when the next one starts.
    g.fixMasterTime = now;
}

namespace {

// The pool the master brings a result from: its table, its two draws and the
// popup that shows the result.
template <typename Row>
struct ResultPool {
    // A reference to the game state's own table, not a copy of it.
    std::vector<Row>& rows;
    int (*levelUp)(PickCaller*);
    int (*discover)(PickCaller*);
    const char* popup;
};

// A level-up when every animal of the pool is found or the first one still
// hidden (in row order) needs more reputation; otherwise a discovery attempt,
// which the draw turns into a level-up when its chance fails.
template <typename Row>
void pickResult(const ResultPool<Row>& pool, obj_masterController& c) {
    // Only the first hidden row decides. With a reputation of 30, a first hidden animal needing 50
    // gives a level-up, even if a later one needs just 10; one needing exactly 30 is tried.
    bool levelUp = true;
    for (const Row& a : pool.rows)
        if (a.unlocked == 0) {
            levelUp = a.requiredReputation > gs().reputation;
            break;
        }
    if (levelUp) {
        pool.levelUp(&c);
    } else {
        // Set before the draw, which may still change it when the discovery fails.
        c.resultType = 1;
        pool.discover(&c);
    }
    // The save comes after the draw and holds the cleared start time with the result, so a restart
    // neither loses nor repeats it.
    scr_gameSave();
    // Created last, because the popup copies the result from the controller as it is created.
    rt().create(pool.popup, kPopupX, kPopupY, kPopupDepth);
}

}  // namespace

void obj_masterController::comeBack() {
    GameState& g = gs();
    if (Entity* master = rt().byId(masterID)) master->visible = true;
    // The trip is over once its result is drawn: a restart while the result
    // popup is open does not bring a second result.
    g.masterStartSecond = -1;
    // One trip in three goes to the sauna pool once it is unlocked. While it is locked the test
    // stops early and uses no random number.
    if (g.saunaUnlock == 1 && rt().rng.irandom(2) == 0)
        pickResult(ResultPool<SaunaAnimalRow>{g.animalSaunaState, scr_pickSaunaAnimalAlready,
                                              scr_pickSaunaAnimal, kMasterResultSaunaPopupKind},
                   *this);
    else
        pickResult(ResultPool<AnimalRow>{g.animalState, scr_pickAnimalAlready, scr_pickAnimal,
                                         kMasterResultPopupKind},
                   *this);
    // Holds the controller still while the popups are open; an OK button sets it back to normal.
    state = kMasterResult;
}

std::string obj_masterController::timeLeftText() const {
    // Held at 0 once the time is up. With 95 seconds remaining, minutes is 1 and seconds is 35. A
    // negative dueTime makes the time shown longer than leavingTime.
    const double remaining = std::max(0.0, leavingTime - dueTime);
    const double minutes = std::floor(remaining / 60);
    const double seconds = std::floor(remaining - minutes * 60);
    return numberText(minutes) + langText(80) + " : " + numberText(seconds) + langText(81);
}

void obj_masterController::onDraw() {
    if (state != kMasterWait) return;
    scr_descNormalStyle();
    draw_text_outline(kTimeLeftX, kTimeLeftY, timeLeftText(), 2, kTimeOutline, 8);
}

void obj_masterController::onClick() {
    // The controller has no hit box of its own; should one be given, its
    // release opens the popup like the master's, never over another popup.
    if (state == kMasterNormal && !popupOpen()) openMasterPopup();
}

void obj_masterController::dumpFields(nlohmann::json& out) const {
    obj_superBtn::dumpFields(out);
    out["state"] = state;
    out["dueTime"] = dueTime;
    out["leavingTime"] = leavingTime;
    out["resultType"] = resultType;
    out["resultAnimalID"] = resultAnimalID;
    out["masterID"] = masterID;
    out["timeLeft"] = timeLeftText();
}

// --- Trip popup -------------------------------------------------------------------------------

namespace {

// A question on the popup panel with its OK and No buttons: the kinds of the
// buttons, the langData text, and the text's width scale in languages other
// than Korean.
struct QuestionRow {
    const char* ok;
    const char* no;
    int text;
    double otherScale;
};

// Popups keep a reference to these rows, so they must outlive every popup; at namespace scope they
// do.
const QuestionRow kMasterQuestion = {kMasterPopupOKKind, kMasterPopupNoKind, 76, 0.9};
const QuestionRow kTicketQuestion = {kTicketPopupOKKind, kTicketPopupNoKind, 115, 1};

class ObjQuestionPopup : public obj_visitorPopup {
  public:
    explicit ObjQuestionPopup(const QuestionRow& row) : row_(row) {}
    void onCreate() override {
        sprite = kPopupPanelPicture;
        addButton(row_.ok, kPopupOKX, kPopupOKY);
        addButton(row_.no, kPopupNoX, kPopupNoY);
    }
    void onDraw() override {
        drawSelf();
        drawPopupText(x + kPopupTextX, y + kPopupTextY, langText(row_.text), kPopupTextW,
                      kPopupTextH, gs().langCode == 1 ? 1 : row_.otherScale);
    }

  private:
    const QuestionRow& row_;
};

class ObjMasterPopupOK : public obj_visitorPopupBtn {
  public:
    void onClick() override {
        if (menuOpen()) return;
        // The state is tested again at the press, since it may have changed while the popup was
        // open. The trip itself starts in the controller's next step, through leave().
        if (obj_masterController* c = masterController(); c && c->state == kMasterNormal)
            c->state = kMasterOut;
        closePopup();
    }
};

class ObjPopupNo : public obj_visitorPopupBtn {
  public:
    void onClick() override {
        if (menuOpen()) return;
        closePopup();
    }
};

// --- Result popups --------------------------------------------------------------------------

class ObjResultPopup : public obj_visitorPopup {
  public:
    bool sauna = false;
    // Copies taken at creation: the controller wipes its own values as soon as it is back to
    // normal.
    double resultType = -1, resultAnimalID = -1;
    DiscoveryReveal reveal;
    void onCreate() override {
        sprite = kResultPanelPicture;
        if (obj_masterController* c = masterController()) {
            resultType = c->resultType;
            resultAnimalID = c->resultAnimalID;
        }
        addButton(sauna ? kMasterResultSaunaOKKind : kMasterResultOKKind, kResultOKX, kResultOKY);
        rt().playSound(kFindSound);
        // Only a discovery gets the reveal; a level-up is shown without it.
        if (resultType == 1) reveal.start();
        if (!sauna) scr_videoRequest();
    }
    void onStep() override { reveal.step(); }
    void onGlobalPress() override { reveal.skip(); }
    void onDraw() override {
        drawSelf();
        // Both stay empty when no row matches the result. A sauna row names its own portrait,
        // while an ordinary animal is shown with the sprite of its kind.
        std::string name, picture;
        if (sauna) {
            if (const SaunaAnimalRow* a = rowAt(gs().animalSaunaState, resultAnimalID)) {
                name = a->name;
                picture = a->portrait;
            }
        } else if (const AnimalRow* a = rowAt(gs().animalState, resultAnimalID)) {
            name = a->name;
            if (const Kind* k = rt().registry.find(a->animalKind)) picture = k->sprite;
        }
        // The light is drawn first so that it lies behind the animal, and the scale it returns
        // sizes the picture.
        const double scale = reveal.drawLight(x + kResultPictureX, y + kResultPictureY);
        drawResult(x, y, picture, name, langText(resultType == 1 ? 82 : 83), scale);
    }
    void dumpFields(nlohmann::json& out) const override {
        out["resultType"] = resultType;
        out["resultAnimalID"] = resultAnimalID;
        out["reveal"] = reveal.age();
    }
};

class ObjSaunaResultPopup : public ObjResultPopup {
  public:
    void onCreate() override {
        // Must be set before the base onCreate, which chooses the OK button by it.
        sauna = true;
        ObjResultPopup::onCreate();
    }
};

void setMasterState(const char* s) {
    if (obj_masterController* c = masterController()) c->state = s;
}

// Decides whether a trophy is due. At 20 found with the flag at 0 the trophy popup opens and the
// controller stays in the result state. A later level-up, still at 20, finds the flag at 1 and
// goes straight to normal. At 21 the flag is cleared, so that 30 can bring the next trophy.
class ObjResultOK : public obj_visitorPopupBtn {
  public:
    void onClick() override {
        GameState& g = gs();
        const int found = discoveredAnimalCount();
        if (found % 10 != 0) {
            setMasterState(kMasterNormal);
            g.isAllTrophy = 0;
            scr_gameSave();
        } else if (g.isAllTrophy == 0) {
            rt().create(kMasterTrophyPopupKind, kPopupX, kPopupY, kPopupDepth);
        } else {
            setMasterState(kMasterNormal);
        }
        closePopup();
    }
};

// Looks for no trophy, so the master is ready for another trip at once.
class ObjSaunaResultOK : public obj_visitorPopupBtn {
  public:
    void onClick() override {
        setMasterState(kMasterNormal);
        scr_gameSave();
        closePopup();
    }
};

// --- Trophy popup -----------------------------------------------------------------------------

class ObjTrophyPopup : public obj_visitorPopup {
  public:
    int trophy = -1;
    void onCreate() override {
        sprite = kTrophyPanelPicture;
        const int found = discoveredAnimalCount();
        // Trophies stand at 10, 20, 30, 40 and 50 found, giving pictures 0 to 4: 30 found gives 30
        // / 10 - 1 = 2. Any other count gives -1, which draws no picture.
        const bool step = found > 0 && found <= 50 && found % 10 == 0;
        trophy = step ? found / 10 - 1 : -1;
        // Marked and saved as the popup opens, not at its OK, so a restart in between does not
        // bring the same trophy twice.
        gs().isAllTrophy = step ? 1 : 0;
        scr_gameSave();
        rt().playSound(kFindSound);
        addButton(kMasterTrophyOKKind, kResultOKX, kResultOKY);
    }
    void onDraw() override {
        drawSelf();
        if (trophy >= 0) rt().drawSprite(kTrophyPicture, trophy, x + kTrophyX, y + kTrophyY);
        drawPopupText(x + kTrophyTextX, y + kTrophyY, langText(85), kTrophyTextW, kTrophyTextH);
    }
    void dumpFields(nlohmann::json& out) const override { out["trophy"] = trophy; }
};

class ObjTrophyOK : public obj_visitorPopupBtn {
  public:
    // The result's OK left the controller in the result state for this popup, so the way back to
    // normal is here.
    void onClick() override {
        setMasterState(kMasterNormal);
        closePopup();
    }
};

// --- Pass tickets ------------------------------------------------------------------------------

constexpr double kHintRise = 50;

class ObjPassTicket : public Entity {
  public:
    long long hintID = -1;
    void onCreate() override {
        sprite = kPassTicketPicture;
        depth = -y;
        if (Entity* h = rt().create(kTicketHintKind, x, y - kHintRise, depth - 1)) hintID = h->id;
    }
    void onPress() override {
        // Without tickets a tap does nothing, not even a click sound. With tickets the sound plays
        // even when the tests below then refuse the question.
        if (gs().coupon <= 0) return;
        rt().playSound(kClickSound);
        obj_masterController* c = masterController();
        if (popupOpen() || menuOpen() || !c) return;
        if (c->state == kMasterNormal || c->state == kMasterWait)
            rt().create(kTicketPopupKind, kPopupX, kPopupY, kPopupDepth);
    }
    void onDraw() override {
        drawSelf();
        scr_descNormalStyle();
        rt().drawState.halign = HAlign::Left;
        rt().drawState.valign = VAlign::Middle;
        draw_text_outline(x + 40, y, numberText(std::max(0.0, gs().coupon)), 2, kTimeOutline, 8);
        rt().drawState.valign = VAlign::Top;
    }
};

// The hint bubble over the tickets: shown now and then at a screen start while
// there are tickets, gone 3 seconds later.
class ObjTicketHint : public Entity {
  public:
    void onCreate() override {
        sprite = kTicketHintPicture;
        visible = false;
    }
    void onScreenStart() override {
        // The random draw is made only when there are tickets, and one draw in three shows the
        // hint.
        visible = gs().coupon > 0 && rt().rng.irandom(2) == 0;
        alarm[0] = 3 * kFps;
    }
    void onAlarm(int n) override {
        if (n == 0) visible = false;
    }
};

class ObjTicketPopupOK : public obj_visitorPopupBtn {
  public:
    void onClick() override {
        if (menuOpen() || gs().coupon <= 0) return;
        obj_masterController* c = masterController();
        // The state and the number of tickets are tested once more, as the trip can move on under
        // the question. No ticket is taken yet: the animation does that at its end.
        if (c && (c->state == kMasterNormal || c->state == kMasterWait) &&
            !rt().instanceExists(kTicketBGKind))
            rt().create(kTicketBGKind, kTicketAnimX, kTicketAnimY, kPopupDepth);
        closePopup();
    }
};

// The ticket's animation: a picture with the small master crossing it; when
// he is across, one ticket is used and the master comes back with a result.
class ObjTicketBG : public Entity {
  public:
    long long walkerID = -1;
    void onCreate() override {
        sprite = kTicketBGPicture;
        // It stands alone like a popup: what it covers takes no taps.
        shieldsPointer = true;
        animSpeed = 0;
        // One picture is chosen at random and kept, as the animation speed is 0.
        frame = rt().rng.irandom(std::max(0, frameCount() - 1));
        Entity* w =
            rt().create(kTicketMasterKind, x + kTicketMasterDX, y + kTicketMasterDY, depth - 1);
        if (w) walkerID = w->id;
        // In this state the controller's step does nothing, so a trip under way cannot end by
        // itself, nor can the master be shown again, while the animation runs.
        setMasterState(kMasterOutOut);
        hideMasters();
    }
    void onStep() override {
        // Repeated each step, so a master or walker made visible meanwhile is hidden again.
        hideMasters();
        Entity* w = rt().byId(walkerID);
        // A walker that is gone counts as having crossed; otherwise the animation would cover the
        // screen for good.
        if (w && w->x <= x + kTicketRun) return;
        // The ticket is spent only now, at the end, and the count does not drop below 0. The save
        // follows when the controller draws the result.
        gs().coupon = std::max(0.0, gs().coupon - 1);
        setMasterState(kMasterTimeout);
        if (w) w->destroy();
        destroy();
    }
    void dumpFields(nlohmann::json& out) const override { out["walkerID"] = walkerID; }

  private:
    void hideMasters() {
        if (obj_masterController* c = masterController())
            if (Entity* m = rt().byId(c->masterID)) m->visible = false;
        rt().forEach(kMasterWalkingKind, [](Entity& e) { e.visible = false; });
    }
};

// Walks on without a stop of its own: the animation watches how far he has come and destroys him.
class ObjTicketMaster : public Entity {
  public:
    void onCreate() override {
        sprite = masterWalkPicture(gs().selectedMasterCatCloth);
        animSpeed = 0.2;
        xscale = yscale = kTicketMasterScale;
        setMotion(0, kTicketMasterSpeed);
    }
};

}  // namespace

void registerMasterTrip(Runtime& rt) {
    Registry& k = rt.registry;
    const std::vector<std::string> click = {kClickSound};
    const std::vector<std::string> find = {kFindSound};
    const std::vector<std::string> found = {kFindSound, kDiscoverySound};
    // No picture is given, since the controller draws only the time left.
    k.add<obj_masterController>(kMasterControllerKind, kSuperBtnKind, "", click);
    k.add<ObjRestRoomMaster>(kRestRoomMasterKind, kSuperBtnKind, masterPicture(0), click);
    k.add<ObjMasterWalking>(kMasterWalkingKind, "", masterWalkPicture(0));
    // Registered with a factory because the popup's constructor needs its question row; the
    // ticket's question below does the same with another row.
    k.add(kMasterPopupKind, kSuperPopupKind, kPopupPanelPicture,
          [] { return std::make_unique<ObjQuestionPopup>(kMasterQuestion); });
    k.add<ObjMasterPopupOK>(kMasterPopupOKKind, kSuperBtnKind, kPopupOKPicture, click);
    k.add<ObjPopupNo>(kMasterPopupNoKind, kSuperBtnKind, kPopupNoPicture, click);
    k.add<ObjResultPopup>(kMasterResultPopupKind, kSuperPopupKind, kResultPanelPicture, found);
    k.add<ObjResultOK>(kMasterResultOKKind, kSuperBtnKind, kPopupOKPicture, click);
    k.add<ObjSaunaResultPopup>(kMasterResultSaunaPopupKind, kSuperPopupKind, kResultPanelPicture,
                               found);
    k.add<ObjSaunaResultOK>(kMasterResultSaunaOKKind, kSuperBtnKind, kPopupOKPicture, click);
    k.add<ObjTrophyPopup>(kMasterTrophyPopupKind, kSuperPopupKind, kTrophyPanelPicture, find);
    k.add<ObjTrophyOK>(kMasterTrophyOKKind, kSuperBtnKind, kPopupOKPicture, click);
    k.add<ObjPassTicket>(kPassTicketKind, "", kPassTicketPicture, click);
    k.add<ObjTicketHint>(kTicketHintKind, "", kTicketHintPicture);
    k.add(kTicketPopupKind, kSuperPopupKind, kPopupPanelPicture,
          [] { return std::make_unique<ObjQuestionPopup>(kTicketQuestion); });
    k.add<ObjTicketPopupOK>(kTicketPopupOKKind, kSuperBtnKind, kPopupOKPicture, click);
    k.add<ObjPopupNo>(kTicketPopupNoKind, kSuperBtnKind, kPopupNoPicture, click);
    k.add<ObjTicketBG>(kTicketBGKind, "", kTicketBGPicture);
    // Outfit 0 is just the registered picture; onCreate puts on the selected one.
    k.add<ObjTicketMaster>(kTicketMasterKind, "", masterWalkPicture(0));
}

}  // namespace purlo
