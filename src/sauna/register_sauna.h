// The one entry point of the sauna: registers its kinds and its two screens
// rm_sauna and rm_saunaReady.
#pragma once

namespace purlo {

class Runtime;

void registerSauna(Runtime& rt);

}  // namespace purlo
