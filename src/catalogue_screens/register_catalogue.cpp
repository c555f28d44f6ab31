// Registers every kind and screen of the catalogue screens.
#include "catalogue_screens/register_catalogue.h"

#include "catalogue_screens/book.h"
#include "catalogue_screens/shop.h"
#include "catalogue_screens/upgrade.h"

namespace purlo {

void registerCatalogueScreens(Runtime& rt) {
    registerShops(rt);
    registerBooks(rt);
    registerUpgradeScreens(rt);
}

}  // namespace purlo
