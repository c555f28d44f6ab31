// The one entry point of the sauna: registers its kinds, its two screens
// rm_sauna and rm_saunaReady, and the closed-sauna notice on the sauna
// upgrade screen.
#pragma once

namespace purlo {

class Runtime;

void registerSauna(Runtime& rt);

}  // namespace purlo
