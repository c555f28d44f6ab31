// The runtime: screens, entities, the frame loop, input, drawing state and the
// services. One runtime is current at a time (`rt()`); game code reaches the
// platform only through it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets.h"
#include "platform/entity.h"
#include "platform/kind.h"
#include "platform/particles.h"
#include "platform/path.h"
#include "platform/services.h"
#include "platform/util.h"

namespace purlo {

constexpr int kFps = 60;
constexpr double kScreenW = 576;
constexpr double kScreenH = 1024;

struct ScreenDef {
    std::string name;
    bool persistent = false;
    // Creates the screen's fixed entities (its controller and layout).
    std::function<void(Runtime&)> build;
    Color background = {40, 30, 30};
};

struct Screen {
    const ScreenDef* def = nullptr;
    std::vector<std::unique_ptr<Entity>> entities;
    ParticleSystem particles;
    bool built = false;
};

enum class InputType { Press, Move, Release, Back };
struct InputEvent {
    InputType type;
    double x = 0, y = 0;
};

// The drawing state that text and picture calls use (font, alignment, colour).
struct DrawState {
    std::string font;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    Color color = kWhite;
    double alpha = 1;
};

// Services a runtime runs with. Missing ones are replaced by null services.
struct Services {
    Renderer* renderer = nullptr;
    Audio* audio = nullptr;
    AdService* ads = nullptr;
    System* system = nullptr;
    Clock* clock = nullptr;
};

class Runtime {
  public:
    explicit Runtime(Services services = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // --- Kinds and screens ---------------------------------------------------
    Registry registry;
    void addScreen(ScreenDef def);
    const ScreenDef* screenDef(const std::string& name) const;
    // Runs `create` each time screen `name` is built, after the screen's own
    // build (entities one subsystem places on another's screen). The screen
    // need not be registered yet.
    void addScreenFixture(const std::string& name, std::function<void(Runtime&)> create);
    std::vector<std::string> screenNames() const;
    // Goes to a screen at the end of the current frame (at once when no frame runs).
    bool gotoScreen(const std::string& name);
    std::string currentScreen() const;
    std::string pendingScreen() const { return pending_; }
    Screen* screen() { return current_; }

    // --- Entities ------------------------------------------------------------
    // Creates an entity of a registered kind on the current screen and runs its
    // onCreate at once. Returns null for an unknown kind (reported on stderr).
    Entity* create(const std::string& kind, double x = 0, double y = 0, double depth = 0);
    template <typename T = Entity>
    T* createAs(const std::string& kind, double x = 0, double y = 0, double depth = 0) {
        return dynamic_cast<T*>(create(kind, x, y, depth));
    }
    // An entity living on every screen (timers run whatever screen is shown).
    Entity* createGlobal(const std::string& kind, double x = 0, double y = 0, double depth = 0);

    // Queries over the current screen and global entities, children included.
    // None of them builds a list, except all() and at(), which return one.
    bool instanceExists(const std::string& kind) const;
    int instanceCount(const std::string& kind) const;
    int instanceCount(const std::string& kind, const std::function<bool(Entity&)>& pred) const;
    Entity* findFirst(const std::string& kind) const;
    template <typename T>
    T* findFirstAs(const std::string& kind) const {
        return dynamic_cast<T*>(findFirst(kind));
    }
    // Runs fn on every live entity of the kind (globals first), as they stand
    // when it starts: entities created meanwhile wait for the next query,
    // entities destroyed meanwhile are skipped.
    template <typename F>
    void forEach(const std::string& kind, F&& fn) const {
        const Kind* k = nullptr;
        if (!kind.empty() && !(k = registry.find(kind))) return;
        forEachOf(k, fn);
    }
    // The live entity with this id on the current screen or among the
    // globals; null when there is none (never made, destroyed, or elsewhere).
    Entity* byId(long long id) const;
    template <typename T>
    T* byIdAs(long long id) const {
        return dynamic_cast<T*>(byId(id));
    }
    std::vector<Entity*> all(const std::string& kind = "") const;
    // Entities whose hit box holds the point, frontmost (smallest depth) first.
    std::vector<Entity*> at(double x, double y, const std::string& kind = "") const;
    void destroyAll(const std::string& kind);

    // --- The frame -----------------------------------------------------------
    void post(const InputEvent& e) { input_.push_back(e); }
    void postAdEvent(const AdEvent& e) { adEvents_.push_back(e); }
    // Runs one frame: input, timers, step, motion and paths, animation end,
    // particles, screen change. Drawing is separate (draw()).
    void step();
    // Draws the current screen into the renderer (larger depth first, then overlays).
    void draw();
    void draw(Renderer& target);
    // What the current screen draws now, each once, in drawing order: found by
    // a draw that paints nothing and leaves the drawing state as it was (the
    // window decodes the pictures and opens the fonts ahead of its first frame).
    struct FrameNeeds {
        std::vector<std::string> pictureFiles;
        std::vector<std::string> fonts;  // names registered with registerFont
    };
    FrameNeeds frameNeeds();
    long long frame() const { return frame_; }
    bool pointerDown() const { return pointerDown_; }
    double pointerX() const { return pointerX_; }
    double pointerY() const { return pointerY_; }

    // --- Drawing (valid inside onDraw / onDrawOverlay) -----------------------
    DrawState drawState;
    void registerFont(const std::string& name, const FontSpec& spec);
    const std::map<std::string, FontSpec>& fonts() const { return fonts_; }
    void drawSprite(const std::string& name, int frame, double x, double y, double xscale = 1,
                    double yscale = 1, double angle = 0, Color blend = kWhite, double alpha = 1);
    // The same with the picture already found (null: the stand-in).
    void drawSprite(const SpriteInfo* info, const std::string& name, int frame, double x, double y,
                    double xscale, double yscale, double angle, Color blend, double alpha);
    void drawRect(double x1, double y1, double x2, double y2, Color c, double alpha = 1,
                  bool outline = false);
    void drawText(double x, double y, const std::string& text);
    void drawTextScaled(double x, double y, const std::string& text, double xs, double ys);
    void drawTextWrapped(double x, double y, const std::string& text, double sep, double width);
    // The text in colour `outline` at each offset, then on top in the drawing colour.
    void drawTextOutlined(double x, double y, const std::string& text,
                          const std::vector<std::pair<double, double>>& offsets, Color outline,
                          double xs = 1, double ys = 1, double sep = -1, double width = -1);
    double textWidth(const std::string& text);
    double textHeight(const std::string& text);

    // --- Services --------------------------------------------------------------
    AssetManifest assets;
    const SpriteInfo* spriteInfo(const std::string& name) const;  // reports missing once
    Renderer& renderer() { return *renderer_; }
    Audio& audio() { return *audio_; }
    AdService& ads() { return *ads_; }
    System& system() { return *system_; }
    GameService gameService;
    Storage storage;
    Rng rng;
    // A seed given on the command line; without one, randomize() seeds from the clock.
    std::optional<std::uint64_t> fixedSeed;
    void randomize();
    LocaleInfo locale;
    // The system the game runs on: what Quit does, which store pages and
    // terms button there are, whether it signs in.
    PlatformId platform = PlatformId::Android;
    // The system whose advertising set-up the ad service follows: unset, the
    // same as `platform`; the desktop window sets a phone's, so that its
    // stand-in ad service's videos can be watched there.
    std::optional<PlatformId> adSystem;
    PlatformId adPlatform() const { return adSystem.value_or(platform); }
    nlohmann::json settings = nlohmann::json::object();  // assets/settings.json
    DateTime now() const;
    void setClock(Clock* c) { clock_ = c; }
    // Backends swap services after construction (the window creates its renderer).
    void setRenderer(Renderer* r);
    void setAudio(Audio* a);
    void setAds(AdService* a);
    void setSystem(System* s);
    Clock& clock() { return *clock_; }
    void playSound(const std::string& name);

    // A modal entity (a dialog over the game): while it lives, the pointer
    // and the back key reach only it, through its onGlobalPress,
    // onGlobalRelease and onBackKey. Null ends it; so does its destruction.
    void setModal(const Entity* e) { modalId_ = e ? e->id : 0; }
    Entity* modal() const;

    // Shields (Entity::shieldsPointer): whether one in front of `e` holds
    // the pointer now (a receiver of a drop there takes nothing), and whether
    // one in front of `e` overlaps its hit box (it stands hidden under it).
    bool pointerShielded(const Entity& e) const;
    bool underShield(const Entity& e) const;

    // The game's name, for the window's title.
    std::string title;

    // Game-state hooks for `dump` and `set` in scripts.
    std::function<void(nlohmann::json&)> dumpState;
    // Returns false with a message when the field or cell is unknown / bad.
    std::function<bool(const std::vector<std::string>&, std::string&)> setState;
    nlohmann::json dump();

    // Paths registered by name.
    std::map<std::string, Path> paths;

  private:
    // A text drawn now in the drawing state.
    TextDraw textDraw(double x, double y, const std::string& text, double xs, double ys, double sep,
                      double width) const;
    void dispatchInput(const InputEvent& e);
    // The shield nearest the front holding (px, py); null when none does.
    const Entity* frontShieldAt(double px, double py) const;
    void changeScreen();
    void sweep();
    void initEntity(Entity* e, const Kind* k, double x, double y, double depth);
    template <typename F>
    void eachLive(F&& fn);
    // forEach over a kind already looked up (null: every entity).
    template <typename F>
    void forEachOf(const Kind* k, F& fn) const {
        auto pass = [&](const std::vector<std::unique_ptr<Entity>>& list) {
            for (std::size_t i = 0, n = list.size(); i < n; ++i) {
                Entity* e = list[i].get();
                if (!e->destroyed_ && (!k || e->kind->isA(k))) fn(*e);
            }
        };
        pass(globals_);
        if (current_) pass(current_->entities);
    }

    Renderer* renderer_;
    Audio* audio_;
    AdService* ads_;
    System* system_;
    Clock* clock_;
    std::unique_ptr<Renderer> ownRenderer_;
    std::unique_ptr<Audio> ownAudio_;
    std::unique_ptr<AdService> ownAds_;
    std::unique_ptr<System> ownSystem_;
    std::unique_ptr<Clock> ownClock_;

    std::map<std::string, ScreenDef> screenDefs_;
    // Every entity not yet removed, by id, with the screen holding it (null
    // for globals).
    struct Placed {
        Entity* entity;
        const Screen* screen;
    };
    std::unordered_map<long long, Placed> byId_;
    std::map<std::string, std::vector<std::function<void(Runtime&)>>> screenFixtures_;
    std::map<std::string, std::unique_ptr<Screen>> screens_;
    Screen* current_ = nullptr;
    std::vector<std::unique_ptr<Entity>> globals_;
    std::string pending_;
    bool inFrame_ = false;
    long long frame_ = 0;
    long long nextId_ = 1;
    std::deque<InputEvent> input_;
    std::deque<AdEvent> adEvents_;
    bool pointerDown_ = false;
    double pointerX_ = -1, pointerY_ = -1;
    std::map<std::string, FontSpec> fonts_;
    long long modalId_ = 0;
};

// The current runtime, used by entities and game routines.
Runtime& rt();
void setCurrentRuntime(Runtime* r);

}  // namespace purlo
