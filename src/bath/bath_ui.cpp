// Registration of the bath hall's tray and items.
#include "bath/bath_ui.h"

#include "bath/item_tray.h"
#include "bath/items.h"
#include "platform/runtime.h"

namespace purlo {

void registerBathUi(Runtime& rt) {
    registerItems(rt);
    registerItemTray(rt);
}

}  // namespace purlo
