#include "state/register_state.h"

#include "platform/runtime.h"
#include "state/game_state.h"
#include "state/startup.h"
#include "state/state_access.h"
#include "text/fonts.h"

namespace purlo {

namespace {

// The only entity of the start-up screen.
class ObjStart : public Entity {
  public:
    void onCreate() override { scr_start(); }
};

// Stand-in controller of the bath hall until the bath hall brings its own.
class BathStandIn : public Entity {
  public:
    void onScreenStart() override { gs().currentRoom = kScreenBath; }
};

constexpr const char* kBathStandInKind = "obj_bathStandIn";

}  // namespace

void registerState(Runtime& runtime) {
    runtime.registry.add<ObjStart>("obj_start");
    runtime.addScreen({kStartScreen, false, [](Runtime& r) { r.create("obj_start"); }});
    registerFonts(runtime);
    runtime.dumpState = [](nlohmann::json& out) { dumpGameState(out); };
    runtime.setState = [](const std::vector<std::string>& args, std::string& error) {
        return setGameState(args, error);
    };
    if (!runtime.screenDef(kScreenBath)) {
        runtime.registry.add<BathStandIn>(kBathStandInKind);
        runtime.addScreen({kScreenBath, true, [](Runtime& r) { r.create(kBathStandInKind); }});
    }
}

}  // namespace purlo
