/*
 * Runs the game's world: screens, the entities on them, input, ad events, motion and drawing.
 * step() advances one frame in a fixed order: queued input, ad events, alarms, onStep, motion,
 * animation, services, and last a requested screen change. Entities are reached through snapshots
 * of pointers; destroying one merely marks it, and sweep() frees it between passes, so a handler
 * may destroy anything without breaking the loop that called it. draw() shows the state that
 * step() left and sends drawing calls to whichever renderer is active. While handlers run,
 * gCurrent names this runtime, so that rt() finds it.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

#include "platform/null_services.h"

namespace purlo {

namespace {
Runtime* gCurrent = nullptr;
}

Runtime& rt() {
    // Aborts rather than returning null, since callers get a reference and could not check it.
    if (!gCurrent) {
        std::cerr << "purlo: no runtime is current\n";
        std::abort();
    }
    return *gCurrent;
}

void setCurrentRuntime(Runtime* r) {
    gCurrent = r;
}

Runtime::Runtime(Services s)
    : renderer_(s.renderer), audio_(s.audio), ads_(s.ads), system_(s.system), clock_(s.clock) {
    // Services passed in are borrowed; a missing one is replaced by a default that this runtime
    // owns. The raw pointers are what the rest of the code uses, in both cases.
    if (!renderer_) {
        ownRenderer_ = std::make_unique<NullRenderer>();
        renderer_ = ownRenderer_.get();
    }
    if (!audio_) {
        ownAudio_ = std::make_unique<NullAudio>();
        audio_ = ownAudio_.get();
    }
    if (!ads_) {
        ownAds_ = std::make_unique<StandInAds>(false);
        ads_ = ownAds_.get();
    }
    if (!system_) {
        ownSystem_ = std::make_unique<NullSystem>();
        system_ = ownSystem_.get();
    }
    if (!clock_) {
        ownClock_ = std::make_unique<SystemClock>();
        clock_ = ownClock_.get();
    }
    // Called although ads_ is already set, because setAds() also connects the sink that fills
    // adEvents_.
    setAds(ads_);
    // The first runtime becomes the current one; a later one takes over only while it steps, draws
    // or is destroyed, or through setCurrentRuntime().
    if (!gCurrent) gCurrent = this;
}

Runtime::~Runtime() {
    // Entities may call rt() from onDestroy; keep this runtime current meanwhile.
    Runtime* prev = gCurrent;
    gCurrent = this;
    // Covers persistent screens that were left earlier as well as the current one. Globals go
    // last, so a screen's entities can still reach them from onDestroy.
    for (auto& [name, screen] : screens_) {
        for (auto& e : screen->entities)
            if (e->created_) e->onDestroy();
        for (auto& e : screen->entities) byId_.erase(e->id);
        screen->entities.clear();
    }
    for (auto& e : globals_)
        if (e->created_) e->onDestroy();
    globals_.clear();
    // Never leaves gCurrent pointing at the runtime being destroyed; if another one was current,
    // it is current again.
    gCurrent = prev == this ? nullptr : prev;
}

void Runtime::setRenderer(Renderer* r) {
    renderer_ = r ? r : ownRenderer_.get();
}
void Runtime::setAudio(Audio* a) {
    audio_ = a ? a : ownAudio_.get();
}
void Runtime::setSystem(System* s) {
    system_ = s ? s : ownSystem_.get();
}
void Runtime::setAds(AdService* a) {
    ads_ = a ? a : ownAds_.get();
    // Events are queued, not delivered here, so a service may emit at any point of a frame; step()
    // hands them to the entities.
    ads_->sink = [this](const AdEvent& e) { adEvents_.push_back(e); };
}

// --- Screens -------------------------------------------------------------------

void Runtime::addScreen(ScreenDef def) {
    std::string name = def.name;
    screenDefs_[name] = std::move(def);
}

void Runtime::addScreenFixture(const std::string& name, std::function<void(Runtime&)> create) {
    // Fixtures add up under a name and run in the order added, after the screen's own build.
    screenFixtures_[name].push_back(std::move(create));
}

const ScreenDef* Runtime::screenDef(const std::string& name) const {
    auto it = screenDefs_.find(name);
    return it == screenDefs_.end() ? nullptr : &it->second;
}

std::vector<std::string> Runtime::screenNames() const {
    std::vector<std::string> out;
    for (const auto& [name, def] : screenDefs_) out.push_back(name);
    return out;
}

bool Runtime::gotoScreen(const std::string& name) {
    if (!screenDef(name)) {
        std::cerr << "purlo: unknown screen '" << name << "'\n";
        return false;
    }
    pending_ = name;
    // Within a frame the change waits for the end of step(), because handlers are still walking
    // the current screen's entities. If several changes are requested in one frame, the last one
    // wins.
    if (!inFrame_) changeScreen();
    return true;
}

std::string Runtime::currentScreen() const {
    return current_ ? current_->def->name : "";
}

// Leaves the current screen and enters the pending one. A persistent screen stays in screens_ with
// its entities and is not built again on return; another is destroyed and built afresh on the next
// visit. Going to the screen already shown therefore restarts it, unless it is persistent, in
// which case it just gets the end and start hooks.
void Runtime::changeScreen() {
    if (pending_.empty()) return;
    std::string target = pending_;
    pending_.clear();
    const ScreenDef* def = screenDef(target);
    if (!def) return;
    if (current_) {
        for (Entity* e : all()) e->onScreenEnd();
        // Resets the hover flag without calling onPointerLeave, so a persistent screen does not
        // come back with an entity still hovered.
        for (auto& e : current_->entities) e->pointerInside_ = false;
        if (!current_->def->persistent) {
            Screen* old = current_;
            // Unset before the onDestroy calls: create() then refuses to add to the list being
            // walked, and all() finds just the globals.
            current_ = nullptr;
            for (auto& e : old->entities)
                if (e->created_ && !e->destroyed_) {
                    e->destroyed_ = true;
                    e->onDestroy();
                }
            // The ids must go before the screen is erased, or byId_ would keep pointers to freed
            // entities.
            for (auto& e : old->entities) byId_.erase(e->id);
            screens_.erase(old->def->name);
        }
    }
    auto& slot = screens_[target];
    if (!slot) {
        slot = std::make_unique<Screen>();
        slot->def = def;
    }
    current_ = slot.get();
    // A press begun on the old screen must not make Move events hover entities on the new one.
    pointerDown_ = false;
    if (!current_->built) {
        current_->built = true;
        // current_ already points at the new screen, so create() works inside the build function
        // and the fixtures.
        if (def->build) def->build(*this);
        if (auto it = screenFixtures_.find(target); it != screenFixtures_.end())
            for (const auto& create : it->second) create(*this);
    }
    // Globals get this hook on each change too, not just the entities of the new screen.
    for (Entity* e : all()) e->onScreenStart();
    // Frees what the build or the hooks destroyed, before the next frame begins.
    sweep();
}

// --- Entities --------------------------------------------------------------------

void Runtime::initEntity(Entity* e, const Kind* k, double x, double y, double depth) {
    e->runtime_ = this;
    e->kind = k;
    e->id = nextId_++;
    // The previous position equals the start, so a new entity does not appear to have moved. All
    // of these values are set before onCreate, which may overwrite them.
    e->x = e->xstart = e->xprevious = x;
    e->y = e->ystart = e->yprevious = y;
    e->depth = depth;
    e->sprite = k->sprite;
}

Entity* Runtime::create(const std::string& kindName, double x, double y, double depth) {
    const Kind* k = registry.find(kindName);
    // Abstract kinds have no factory and are refused with the same message as unknown names.
    if (!k || !k->make) {
        std::cerr << "purlo: cannot create unknown kind '" << kindName << "'\n";
        return nullptr;
    }
    if (!current_) {
        std::cerr << "purlo: cannot create '" << kindName << "' with no screen active\n";
        return nullptr;
    }
    std::unique_ptr<Entity> owned = k->make();
    Entity* e = owned.get();
    initEntity(e, k, x, y, depth);
    current_->entities.push_back(std::move(owned));
    byId_[e->id] = {e, current_};
    // Set before onCreate because sweep() looks for destroyed entities with created_ set; one that
    // destroys itself in onCreate would otherwise never be removed. The entity is also in the list
    // and in byId_ by now, so onCreate can look it up.
    e->created_ = true;
    e->onCreate();
    return e;
}

Entity* Runtime::createGlobal(const std::string& kindName, double x, double y, double depth) {
    const Kind* k = registry.find(kindName);
    if (!k || !k->make) {
        std::cerr << "purlo: cannot create unknown kind '" << kindName << "'\n";
        return nullptr;
    }
    std::unique_ptr<Entity> owned = k->make();
    Entity* e = owned.get();
    initEntity(e, k, x, y, depth);
    e->global_ = true;
    globals_.push_back(std::move(owned));
    // No screen is stored, which makes byId() find a global whichever screen is current.
    byId_[e->id] = {e, nullptr};
    e->created_ = true;
    e->onCreate();
    return e;
}

// Returns the live entities of a kind and its descendants, globals first, then the current screen.
// An empty name means every kind, an unknown one gives an empty list. The pointers hold until the
// next sweep() or screen change, so do not keep them across frames; keep ids instead.
std::vector<Entity*> Runtime::all(const std::string& kindName) const {
    std::vector<Entity*> out;
    const Kind* k = nullptr;
    if (!kindName.empty()) {
        k = registry.find(kindName);
        if (!k) return out;
    }
    auto add = [&](const std::vector<std::unique_ptr<Entity>>& list) {
        for (const auto& e : list)
            if (!e->destroyed_ && (!k || e->kind->isA(k))) out.push_back(e.get());
    };
    add(globals_);
    if (current_) add(current_->entities);
    return out;
}

bool Runtime::instanceExists(const std::string& kind) const {
    return findFirst(kind) != nullptr;
}

int Runtime::instanceCount(const std::string& kind) const {
    int n = 0;
    forEach(kind, [&](Entity&) { ++n; });
    return n;
}

int Runtime::instanceCount(const std::string& kind,
                           const std::function<bool(Entity&)>& pred) const {
    int n = 0;
    forEach(kind, [&](Entity& e) {
        if (pred(e)) ++n;
    });
    return n;
}

Entity* Runtime::byId(long long id) const {
    auto it = byId_.find(id);
    if (it == byId_.end()) return nullptr;
    const Placed& p = it->second;
    // Entities of a persistent screen that was left still exist but cannot be found until that
    // screen is current again.
    if (p.entity->destroyed_ || (p.screen && p.screen != current_)) return nullptr;
    return p.entity;
}

Entity* Runtime::findFirst(const std::string& kindName) const {
    const Kind* k = registry.find(kindName);
    if (!k) return nullptr;
    auto scan = [&](const std::vector<std::unique_ptr<Entity>>& list) -> Entity* {
        for (const auto& e : list)
            if (!e->destroyed_ && e->kind->isA(k)) return e.get();
        return nullptr;
    };
    // The screen is searched before the globals, the opposite of the order in all(), so the two
    // can disagree on which entity comes first.
    if (current_)
        if (Entity* e = scan(current_->entities)) return e;
    return scan(globals_);
}

std::vector<Entity*> Runtime::at(double x, double y, const std::string& kind) const {
    std::vector<Entity*> out;
    forEach(kind, [&](Entity& e) {
        if (e.visible && e.containsPoint(x, y)) out.push_back(&e);
    });
    // Lowest depth first, so the front entity is at index 0; equal depths keep the order in which
    // they were visited.
    std::stable_sort(out.begin(), out.end(),
                     [](const Entity* a, const Entity* b) { return a->depth < b->depth; });
    return out;
}

void Runtime::destroyAll(const std::string& kind) {
    for (Entity* e : all(kind)) e->destroy();
}

void Runtime::sweep() {
    auto clean = [this](std::vector<std::unique_ptr<Entity>>& list) {
        // onDestroy may create or destroy others; repeat until nothing is left to remove.
        for (;;) {
            // Collected first, since onDestroy may add entities to `list`, which would break a
            // loop running over it.
            std::vector<Entity*> dead;
            for (auto& e : list)
                if (e->destroyed_ && e->created_) dead.push_back(e.get());
            if (dead.empty()) break;
            for (Entity* e : dead) {
                e->created_ = false;  // onDestroy runs once
                e->onDestroy();
            }
            // Entities destroyed by this round's onDestroy calls still have created_ set and stay
            // for the next round. If A's onDestroy destroys B, round one removes A, round two
            // calls B's onDestroy and removes it, and round three finds nothing and stops.
            std::erase_if(list, [this](const std::unique_ptr<Entity>& e) {
                const bool gone = e->destroyed_ && !e->created_;
                if (gone) byId_.erase(e->id);
                return gone;
            });
        }
    };
    clean(globals_);
    if (current_) clean(current_->entities);
}

// The raw pointers stay valid because sweep() runs between passes, never inside one, and a screen
// change waits for the end of the frame. Do not call either from a handler.
template <typename F>
void Runtime::eachLive(F&& fn) {
    // A snapshot: entities created during the pass wait for the next one,
    // entities destroyed during it are skipped from then on.
    std::vector<Entity*> list = all();
    for (Entity* e : list)
        if (!e->destroyed_) fn(*e);
}

// --- The frame ---------------------------------------------------------------------

void Runtime::dispatchInput(const InputEvent& ev) {
    Entity* dialog = modal();
    if (ev.type == InputType::Back) {
        if (dialog) {
            dialog->onBackKey();
            return;
        }
        if (ads_->covering()) return;
        eachLive([](Entity& e) { e.onBackKey(); });
        return;
    }
    // Positions far outside the screen (scripts can send any number) are held
    // to a margin of one screen around it: still outside, but finite and near.
    pointerX_ = std::clamp(ev.x, -kScreenW, 2 * kScreenW);
    pointerY_ = std::clamp(ev.y, -kScreenH, 2 * kScreenH);
    if (ads_->covering()) {
        if (ev.type == InputType::Press) ads_->pointerPress(pointerX_, pointerY_);
        return;
    }
    if (dialog) {
        // A dialog gets the global hooks alone, without hit tests or hover, and has to check the
        // pointer position itself.
        if (ev.type == InputType::Press) dialog->onGlobalPress();
        if (ev.type == InputType::Release) dialog->onGlobalRelease();
        return;
    }
    // A shield at the pointer keeps what stands behind it from the pointer.
    const Entity* shield = frontShieldAt(pointerX_, pointerY_);
    // The shield itself can be hit, and so can anything strictly in front of it. With a shield at
    // depth 10, an entity at 9 is reachable while others at 10 or 11 are not.
    auto hit = [&](const Entity& e) {
        return e.visible && e.solidHit && e.containsPoint(pointerX_, pointerY_) &&
               (!shield || &e == shield || e.depth < shield->depth);
    };
    // Calls the enter and leave hooks only when the state changes. Passing false takes the pointer
    // off every entity.
    auto updateHover = [&](bool down) {
        eachLive([&](Entity& e) {
            bool inside = down && hit(e);
            if (inside == e.pointerInside_) return;
            e.pointerInside_ = inside;
            if (inside)
                e.onPointerEnter();
            else
                e.onPointerLeave();
        });
    };
    switch (ev.type) {
        case InputType::Press:
            pointerDown_ = true;
            // Hover is settled first, so an entity gets onPointerEnter before onPress.
            updateHover(true);
            eachLive([&](Entity& e) {
                if (hit(e)) e.onPress();
            });
            eachLive([](Entity& e) { e.onGlobalPress(); });
            break;
        case InputType::Move:
            if (pointerDown_) updateHover(true);
            break;
        case InputType::Release:
            // The release may come at a new position with no Move before it, so hover is brought
            // up to date first.
            if (pointerDown_) updateHover(true);
            // Where the press began is not checked: an entity gets onRelease even if the finger
            // came down elsewhere.
            eachLive([&](Entity& e) {
                if (hit(e)) e.onRelease();
            });
            eachLive([](Entity& e) { e.onGlobalRelease(); });
            pointerDown_ = false;
            updateHover(false);  // a finger lifted is off every entity
            break;
        // Handled at the top of the function; the case merely completes the switch.
        case InputType::Back:
            break;
    }
}

void Runtime::step() {
    Runtime* prev = gCurrent;
    gCurrent = this;
    // From here on gotoScreen() only notes the target.
    inFrame_ = true;

    while (!input_.empty()) {
        InputEvent ev = input_.front();
        // Removed before it is dispatched, so handlers may queue more input; that is still handled
        // in this frame.
        input_.pop_front();
        dispatchInput(ev);
    }
    while (!adEvents_.empty()) {
        AdEvent ev = adEvents_.front();
        adEvents_.pop_front();
        // Done before the entities hear of the event, so isLoaded() already agrees with it in
        // their onAdEvent.
        if (auto* standIn = dynamic_cast<StandInAds*>(ads_)) standIn->noteEvent(ev);
        eachLive([&](Entity& e) { e.onAdEvent(ev); });
    }
    sweep();

    eachLive([](Entity& e) {
        for (int n = 0; n < kAlarmCount && !e.destroyed_; ++n) {
            // An alarm set to 1 rings on the next pass; 0 and negative values are off. One set
            // during onAlarm for a higher index is still counted in this same pass, so a value of
            // 1 rings at once.
            if (e.alarm[n] > 0 && --e.alarm[n] == 0) {
                // Switched off before the call, so that onAlarm can set the same alarm again
                // without it being overwritten.
                e.alarm[n] = -1;
                e.onAlarm(n);
            }
        }
    });
    // Runs before the motion pass, so a speed set in onStep moves the entity in this very frame.
    eachLive([](Entity& e) { e.onStep(); });

    eachLive([](Entity& e) {
        e.xprevious = e.x;
        e.yprevious = e.y;
        if (e.friction != 0 && e.speed != 0) {
            // Friction works on the size of the speed and stops at zero instead of turning the
            // entity round: with friction 1, -3 becomes -2 and 0.5 becomes 0.
            double s = std::max(0.0, std::abs(e.speed) - e.friction);
            e.speed = e.speed < 0 ? -s : s;
        }
        if (e.gravity != 0) {
            double hx = e.hspeed(), vy = e.vspeed();
            double g = e.gravityDirection * 3.14159265358979323846 / 180.0;
            hx += e.gravity * std::cos(g);
            // Angles run counter-clockwise while y grows downward, hence the minus here and in
            // atan2. With no speed, gravity 0.5 at 270 degrees gives vy 0.5, which is speed 0.5 in
            // direction -90, straight down.
            vy -= e.gravity * std::sin(g);
            e.speed = std::hypot(hx, vy);
            e.direction = std::atan2(-vy, hx) * 180.0 / 3.14159265358979323846;
        }
        if (e.speed != 0) {
            e.x += e.hspeed();
            e.y += e.vspeed();
        }
        if (e.path) {
            double len = e.path->length();
            // pathSpeed is a distance per frame, turned into a share of the length: 5 on a path of
            // 200 adds 0.025. A path without length ends at once instead of dividing by zero.
            double pos = e.pathPosition + (len > 0 ? e.pathSpeed / len : 1.0);
            bool ended = pos >= 1 || pos <= 0;
            if (ended) {
                switch (e.pathEnd) {
                    case PathEnd::Stop:
                        pos = std::clamp(pos, 0.0, 1.0);
                        break;
                    case PathEnd::Restart:
                    case PathEnd::Continue:
                        // Keeps the overshoot, so looping stays even: 1.02 becomes 0.02 and -0.02
                        // becomes 0.98.
                        pos = pos >= 1 ? pos - 1 : pos + 1;
                        break;
                    case PathEnd::Reverse:
                        // Held at the end point, where the overshoot is dropped; the changed sign
                        // leads back from the next frame on.
                        pos = std::clamp(pos, 0.0, 1.0);
                        e.pathSpeed = -e.pathSpeed;
                        break;
                }
            }
            e.pathPosition = pos;
            auto [px, py] = e.path->at(pos);
            // Overrides the movement by speed above: while on a path, the path decides the
            // position.
            e.x = px + e.pathXOffset;
            e.y = py + e.pathYOffset;
            // Let go after the position is set, so the entity comes to rest exactly on the end
            // point.
            if (ended && e.pathEnd == PathEnd::Stop) e.path = nullptr;
        }
    });

    eachLive([](Entity& e) {
        if (e.animSpeed == 0 || e.sprite.empty()) return;
        int frames = e.frameCount();
        e.frame += e.animSpeed;
        if (e.frame >= frames) {
            // Takes off as many whole rounds as needed: with 4 frames, 9.5 becomes 1.5.
            // onAnimationEnd still runs once, however many rounds passed.
            e.frame -= frames * std::floor(e.frame / frames);
            e.onAnimationEnd();
        } else if (e.frame < 0) {
            // The same for backward animation: with 4 frames, -0.5 becomes 3.5.
            e.frame += frames * std::ceil(-e.frame / frames);
            e.onAnimationEnd();
        }
    });

    if (current_) current_->particles.update();
    sweep();
    // Events that the service sends from here wait in adEvents_ for the next step().
    ads_->update();
    // A fixed frame length rather than measured time, so fades take the same number of frames in
    // each run.
    audio_->update(1000.0 / kFps);
    clock_->advanceFrame();
    ++frame_;
    // Must come before changeScreen(), so that the hooks and build functions it calls count as
    // outside the frame.
    inFrame_ = false;
    changeScreen();
    gCurrent = prev ? prev : this;
}

void Runtime::draw() {
    draw(*renderer_);
}

void Runtime::draw(Renderer& target) {
    Runtime* prev = gCurrent;
    gCurrent = this;
    Renderer* saved = renderer_;
    // Drawing helpers called from onDraw go through renderer_, so swapping it sends them to
    // `target` as well.
    renderer_ = &target;
    target.beginFrame(current_ ? current_->def->background : Color{0, 0, 0});
    std::vector<Entity*> list;
    for (Entity* e : all())
        if (e->visible) list.push_back(e);
    // Back to front: higher depths are painted first. Ties keep the order of all(), so an entity
    // later in that list covers an earlier one.
    std::stable_sort(list.begin(), list.end(),
                     [](const Entity* a, const Entity* b) { return a->depth > b->depth; });
    bool particlesDrawn = false;
    for (Entity* e : list) {
        // Particles go in just before the first entity in front of them. At the default depth of
        // -10000, an entity at -10000 is painted under them and one at -10001 over them.
        if (!particlesDrawn && current_ && e->depth < current_->particles.depth) {
            current_->particles.draw();
            particlesDrawn = true;
        }
        e->onDraw();
    }
    if (!particlesDrawn && current_) current_->particles.draw();
    // A second pass, so overlays lie above every entity and the particles; the ad's own overlay
    // then covers these too.
    for (Entity* e : list) e->onDrawOverlay();
    ads_->drawOverlay(target);
    target.endFrame();
    renderer_ = saved;
    gCurrent = prev ? prev : this;
}

namespace {

// A renderer that paints nothing and notes the picture files and the fonts
// drawn; texts are measured by another renderer.
class NeedsNoter : public Renderer {
  public:
    explicit NeedsNoter(Renderer& fonts) : fonts_(fonts) {}
    void beginFrame(Color) override {}
    void endFrame() override {}
    void sprite(const SpriteDraw& d) override {
        // A picture the assets do not know has no SpriteInfo and is left out.
        if (d.sprite) note(d.sprite->file, needs.pictureFiles, seenPictures_);
    }
    void rect(double, double, double, double, Color, double, bool) override {}
    void text(const TextDraw& d) override { note(d.font, needs.fonts, seenFonts_); }
    void measureText(const std::string& font, const std::string& text, double wrapWidth,
                     double lineSep, double& w, double& h) override {
        // Measured for real, because entities may lay out their drawing by text size; made-up
        // sizes could change what gets drawn.
        fonts_.measureText(font, text, wrapWidth, lineSep, w, h);
    }
    bool screenshot(const std::string&) override { return false; }
    Runtime::FrameNeeds needs;

  private:
    static void note(const std::string& name, std::vector<std::string>& list,
                     std::set<std::string>& seen) {
        // The set keeps names unique while the list keeps the order in which they were first
        // drawn.
        if (!name.empty() && seen.insert(name).second) list.push_back(name);
    }
    Renderer& fonts_;
    std::set<std::string> seenPictures_, seenFonts_;
};

}  // namespace

Runtime::FrameNeeds Runtime::frameNeeds() {
    NeedsNoter noter(*renderer_);
    // This is a real pass through onDraw with a painting-free renderer, so drawState is put back
    // afterwards. Anything else that an onDraw changes stays changed.
    const DrawState saved = drawState;
    draw(noter);
    drawState = saved;
    return noter.needs;
}

// --- Drawing -------------------------------------------------------------------------

void Runtime::registerFont(const std::string& name, const FontSpec& spec) {
    fonts_[name] = spec;
}

const SpriteInfo* Runtime::spriteInfo(const std::string& name) const {
    const SpriteInfo* s = assets.sprite(name);
    if (!s) reportMissingAsset("picture", name);
    return s;
}

void Runtime::drawSprite(const std::string& name, int frame, double x, double y, double xscale,
                         double yscale, double angle, Color blend, double alpha) {
    drawSprite(spriteInfo(name), name, frame, x, y, xscale, yscale, angle, blend, alpha);
}

void Runtime::drawSprite(const SpriteInfo* info, const std::string& name, int frame, double x,
                         double y, double xscale, double yscale, double angle, Color blend,
                         double alpha) {
    SpriteDraw d;
    d.sprite = info;
    d.name = name;
    // An unknown picture counts as one frame, so the division below is defined and the call still
    // reaches the renderer, with a null sprite and the name.
    int frames = d.sprite ? d.sprite->frames : 1;
    // Wraps in both directions, as % keeps the sign in C++: with 4 frames, 5 becomes 1 and -1
    // becomes 3.
    d.frame = ((frame % frames) + frames) % frames;
    d.x = x;
    d.y = y;
    d.xscale = xscale;
    d.yscale = yscale;
    d.angle = angle;
    d.blend = blend;
    // The two alphas multiply: 0.5 drawn under a drawState alpha of 0.5 gives 0.25.
    d.alpha = alpha * drawState.alpha;
    renderer_->sprite(d);
}

void Runtime::drawRect(double x1, double y1, double x2, double y2, Color c, double alpha,
                       bool outline) {
    renderer_->rect(x1, y1, x2, y2, c, alpha * drawState.alpha, outline);
}

void Runtime::drawText(double x, double y, const std::string& text) {
    drawTextWrapped(x, y, text, -1, -1);
}

TextDraw Runtime::textDraw(double x, double y, const std::string& text, double xs, double ys,
                           double sep, double width) const {
    // Values are matched by position, so this list must follow the field order of TextDraw;
    // several neighbours are plain doubles, and a swap would still compile.
    return TextDraw{drawState.font,
                    text,
                    x,
                    y,
                    drawState.halign,
                    drawState.valign,
                    drawState.color,
                    drawState.alpha,
                    xs,
                    ys,
                    sep,
                    width};
}

void Runtime::drawTextScaled(double x, double y, const std::string& text, double xs, double ys) {
    renderer_->text(textDraw(x, y, text, xs, ys, -1, -1));
}

void Runtime::drawTextWrapped(double x, double y, const std::string& text, double sep,
                              double width) {
    renderer_->text(textDraw(x, y, text, 1, 1, sep, width));
}

void Runtime::drawTextOutlined(double x, double y, const std::string& text,
                               const std::vector<std::pair<double, double>>& offsets, Color outline,
                               double xs, double ys, double sep, double width) {
    renderer_->outlinedText(textDraw(x, y, text, xs, ys, sep, width), offsets, outline);
}

double Runtime::textWidth(const std::string& text) {
    double w = 0, h = 0;
    // Uses the font set in drawState at the time of the call, without wrapping or scale; set the
    // font before measuring.
    renderer_->measureText(drawState.font, text, -1, -1, w, h);
    return w;
}

double Runtime::textHeight(const std::string& text) {
    double w = 0, h = 0;
    renderer_->measureText(drawState.font, text, -1, -1, w, h);
    return h;
}

// --- Services ------------------------------------------------------------------------

DateTime Runtime::now() const {
    return clock_->now();
}

void Runtime::randomize() {
    if (fixedSeed) {
        // Each call restarts the same sequence, which makes runs repeatable.
        rng.seed(*fixedSeed);
        return;
    }
    // Milliseconds of the clock; a reading too large (or before 1970) for the
    // integer wraps instead of overflowing.
    double t = std::fmod(now() * kSecondsPerDay * 1000.0, 9.0e18);
    // The limit of 9.0e18 above fits a signed 64-bit integer; a negative reading wraps in the step
    // to unsigned, and one that is not finite counts as 0.
    auto ms = std::isfinite(t) ? static_cast<std::uint64_t>(static_cast<std::int64_t>(t)) : 0;
    rng.seed(ms ^ 0x9E3779B97F4A7C15ull);
}

void Runtime::playSound(const std::string& name) {
    if (!assets.hasSound(name)) reportMissingAsset("sound", name);
    // Passed on even when the asset is missing, so a recording backend still notes the request.
    audio_->playSound(name);
}

const Entity* Runtime::frontShieldAt(double px, double py) const {
    const Entity* front = nullptr;
    forEach("", [&](Entity& e) {
        if (e.shieldsPointer && e.visible && e.containsPoint(px, py) &&
            (!front || e.depth < front->depth))
            front = &e;
    });
    return front;
}

bool Runtime::pointerShielded(const Entity& e) const {
    const Entity* s = frontShieldAt(pointerX_, pointerY_);
    // The same rule as the hit test in dispatchInput(): an entity at the shield's own depth counts
    // as behind it.
    return s && s != &e && e.depth >= s->depth;
}

bool Runtime::underShield(const Entity& e) const {
    if (!e.hasBox()) return false;
    bool under = false;
    forEach("", [&](Entity& s) {
        // Compares boxes instead of the pointer position, so a partial overlap is enough. `under`
        // skips further tests once a shield is found, since the visit itself goes on.
        if (!under && s.shieldsPointer && s.visible && &s != &e && e.depth >= s.depth &&
            s.overlaps(e))
            under = true;
    });
    return under;
}

Entity* Runtime::modal() const {
    if (modalId_ == 0) return nullptr;
    // Searching the live entities means a dialog that was destroyed, or whose screen was left,
    // stops being modal without modalId_ being reset.
    for (Entity* e : all())
        if (e->id == modalId_) return e;
    return nullptr;
}

nlohmann::json Runtime::dump() {
    nlohmann::json j = nlohmann::json::object();
    j["screen"] = currentScreen();
    j["frame"] = frame_;
    // Called before the entities and the platform part are written, so those replace anything it
    // stores under the same keys.
    if (dumpState) dumpState(j);
    nlohmann::json ents = nlohmann::json::array();
    for (Entity* e : all()) {
        nlohmann::json o;
        o["kind"] = e->kind->name;
        o["x"] = e->x;
        o["y"] = e->y;
        o["depth"] = e->depth;
        o["visible"] = e->visible;
        if (e->hasBox()) {
            Rect b = e->box();
            o["bbox"] = {b.left, b.top, b.right, b.bottom};
        }
        if (!e->sprite.empty()) o["sprite"] = e->sprite;
        nlohmann::json f = nlohmann::json::object();
        // Kept in an object of its own, so an entity's field called "x" cannot overwrite the
        // position above.
        e->dumpFields(f);
        o["fields"] = f;
        ents.push_back(o);
    }
    j["entities"] = ents;
    // What a script cannot see or hear: the sound, the opened addresses and
    // the requests to leave.
    Audio& a = *audio_;
    nlohmann::json p = nlohmann::json::object();
    // Silence is written as null, so it cannot be confused with a music name.
    p["music"] = a.musicPlaying() ? nlohmann::json(a.currentMusic()) : nlohmann::json(nullptr);
    p["musicGain"] = a.musicGain();
    p["effectsGain"] = a.effectsGain();
    p["openedUrls"] = system_->openedUrls;
    p["minimiseCount"] = system_->minimiseCount;
    p["quitCount"] = system_->quitCount;
    j["platform"] = p;
    return j;
}

}  // namespace purlo
