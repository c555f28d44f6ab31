/*
 * Keeps the registered kinds and answers lookups by name and questions of descent. The public ways
 * to register end in addKind, which holds each Kind behind its own unique_ptr, so pointers handed
 * out stay valid while kinds_ grows.
 */
#include "platform/kind.h"

namespace purlo {

bool Kind::isA(const Kind* ancestor) const {
    // The walk starts at this kind itself, so a kind counts as its own ancestor; a null ancestor
    // matches nothing.
    for (const Kind* k = this; k; k = k->parent)
        if (k == ancestor) return true;
    return false;
}

const Kind* Registry::add(const std::string& name, const std::string& parent,
                          const std::string& sprite, std::function<std::unique_ptr<Entity>()> make,
                          std::vector<std::string> sounds) {
    return addKind(name, parent, sprite, std::move(make), std::move(sounds));
}

Kind* Registry::addKind(const std::string& name, const std::string& parent,
                        const std::string& sprite, std::function<std::unique_ptr<Entity>()> make,
                        std::vector<std::string> sounds) {
    if (byName_.count(name)) {
        errors_.push_back("kind '" + name + "' registered twice");
        return nullptr;
    }
    const Kind* p = nullptr;
    if (!parent.empty()) {
        p = find(parent);
        // An unknown parent is only noted: the kind is still registered, without a parent, and
        // adding that parent later does not link the two.
        if (!p) errors_.push_back("kind '" + name + "' names unknown parent '" + parent + "'");
    }
    auto k = std::make_unique<Kind>();
    k->name = name;
    k->parent = p;
    k->sprite = sprite;
    k->make = std::move(make);
    k->sounds = std::move(sounds);
    Kind* raw = k.get();
    kinds_.push_back(std::move(k));
    byName_[name] = raw;
    return raw;
}

const Kind* Registry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace purlo
