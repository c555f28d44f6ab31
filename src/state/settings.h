// Build settings from assets/settings.json (ad identifiers, store, terms and
// privacy addresses), read through the current runtime.
#pragma once

#include <string>

namespace purlo {

// The text at a dotted path of the settings ("ads.android.appId"); empty when
// the path is absent or does not hold a text.
std::string settingText(const std::string& dottedPath);

}  // namespace purlo
