#include "bath/bath_ui.h"

namespace purlo {

void registerBathUi(Runtime& /*rt*/) {}

}  // namespace purlo
