#include "bath/bath_ui.h"

#include <cmath>
#include <cstdio>

#include "bath/effects.h"
#include "bath/item_tray.h"
#include "bath/items.h"
#include "bath/toast.h"
#include "bath/topbar.h"
#include "platform/runtime.h"

#if __has_include("save/save.h")
#include "save/save.h"
#define PURLO_BATH_UI_SAVES 1
#endif

namespace purlo {

void bathUiSave() {
#ifdef PURLO_BATH_UI_SAVES
    scr_gameSave();
#endif
}

std::string formatAmount(double v) {
    if (!std::isfinite(v)) return "0";
    char buf[64];
    if (std::abs(v - std::round(v)) < 1e-9)
        std::snprintf(buf, sizeof buf, "%.0f", std::round(v));
    else
        std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

void registerBathUi(Runtime& rt) {
    if (rt.registry.find("obj_itemController")) return;
    registerEffects(rt);
    registerItems(rt);
    registerItemTray(rt);
    registerTopBar(rt);
    registerToast(rt);
}

}  // namespace purlo
