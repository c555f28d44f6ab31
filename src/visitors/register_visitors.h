// Registration of the timed visitors and bonuses (see visitor_kinds.h).
#pragma once

namespace purlo {

class Runtime;

void registerVisitors(Runtime& rt);

}  // namespace purlo
