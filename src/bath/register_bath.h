// The one entry point of the bath hall: registers every kind of the hall and
// its screen rm_bath00.
#pragma once

namespace purlo {

class Runtime;

void registerBath(Runtime& rt);

}  // namespace purlo
