// Serving a wished item to a bath animal: its reward, reputation and visit.
// The payment formula, the discovery draws and the level counts are in
// ui/progress.h.
#pragma once

#include "ui/progress.h"

namespace purlo {

class ObjAnimals;

// Serves item row `item` to the animal: heart burst, a flying heart carrying
// the item's reward, a rising text, the item sound; one more visit;
// reputation += the animal's payment worth; the level-up popup on every tenth
// visit; a new bath cycle (the wish timer stops); save.
void scr_add_reputation_item(ObjAnimals& animal, double item);

}  // namespace purlo
