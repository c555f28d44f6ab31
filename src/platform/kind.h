// Kinds: documented names with parent kinds, default pictures and factories.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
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
        return add(
            name, parent, sprite, [] { return std::make_unique<T>(); }, std::move(sounds));
    }
    const Kind* find(const std::string& name) const;
    const std::vector<std::unique_ptr<Kind>>& all() const { return kinds_; }
    // Problems found while registering (unknown parent, duplicate name).
    const std::vector<std::string>& errors() const { return errors_; }

  private:
    std::vector<std::unique_ptr<Kind>> kinds_;
    std::unordered_map<std::string, Kind*> byName_;
    std::vector<std::string> errors_;
};

}  // namespace purlo
