/*
 * Looks up one text in the runtime's settings JSON by descending one object level per
 * dot-separated key. Nothing is cached, so each call sees the current settings.
 */
#include "state/settings.h"

#include "platform/runtime.h"

namespace purlo {

std::string settingText(const std::string& dottedPath) {
    const nlohmann::json* node = &rt().settings;
    std::size_t start = 0;
    while (start <= dottedPath.size()) {
        const std::size_t dot = dottedPath.find('.', start);
        const std::string key =
            dottedPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object()) return {};
        auto it = node->find(key);
        if (it == node->end()) return {};
        node = &*it;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // A number or an object at the end of the path also gives an empty text.
    return node->is_string() ? node->get<std::string>() : std::string();
}

}  // namespace purlo
