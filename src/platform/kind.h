// Kinds: documented names with parent kinds, default pictures and factories.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace purlo {

class Entity;

struct Kind {
    std::string name;
    const Kind* parent = nullptr;
    std::string sprite;  // default picture; empty = none
    std::function<std::unique_ptr<Entity>()> make;
    std::vector<std::string> sounds;  // sounds this kind plays (checked against the manifest)
    // True when an entity is of this kind's behaviour class or one derived
    // from it; unset for kinds registered with a bare factory.
    std::function<bool(const Entity&)> holds;
    bool isA(const Kind* ancestor) const;
};

class Registry {
  public:
    // Registers a kind. `parent` must already be registered (or be empty).
    // Returns the kind; registering the same name twice is an error (returns null).
    const Kind* add(const std::string& name, const std::string& parent, const std::string& sprite,
                    std::function<std::unique_ptr<Entity>()> make,
                    std::vector<std::string> sounds = {});
    template <typename T>
    const Kind* add(const std::string& name, const std::string& parent = "",
                    const std::string& sprite = "", std::vector<std::string> sounds = {}) {
        return withClass<T>(addKind(
            name, parent, sprite, [] { return std::make_unique<T>(); }, std::move(sounds)));
    }
    // A parent kind whose behaviour class is abstract: it has no entities of
    // its own, only children.
    template <typename T>
    const Kind* addAbstract(const std::string& name, const std::string& parent = "",
                            const std::string& sprite = "", std::vector<std::string> sounds = {}) {
        return withClass<T>(addKind(name, parent, sprite, nullptr, std::move(sounds)));
    }
    const Kind* find(const std::string& name) const;
    const std::vector<std::unique_ptr<Kind>>& all() const { return kinds_; }
    // Problems found while registering (unknown parent, duplicate name).
    const std::vector<std::string>& errors() const { return errors_; }

  private:
    Kind* addKind(const std::string& name, const std::string& parent, const std::string& sprite,
                  std::function<std::unique_ptr<Entity>()> make, std::vector<std::string> sounds);
    template <typename T>
    static const Kind* withClass(Kind* k) {
        if (k)
            k->holds = [](const Entity& e) {
                if constexpr (std::is_same_v<T, Entity>)
                    return true;
                else
                    return dynamic_cast<const T*>(&e) != nullptr;
            };
        return k;
    }
    std::vector<std::unique_ptr<Kind>> kinds_;
    std::unordered_map<std::string, Kind*> byName_;
    std::vector<std::string> errors_;
};

}  // namespace purlo
