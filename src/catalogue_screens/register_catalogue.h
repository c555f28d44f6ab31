// The one entry point of the catalogue screens: the item shops and the
// collection books with the scrolling list they are built on.
#pragma once

namespace purlo {

class Runtime;

void registerCatalogueScreens(Runtime& rt);

}  // namespace purlo
