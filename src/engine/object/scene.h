// A loaded scene: its root objects in order.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name, bool persistent = false)
        : _name(std::move(name)), _persistent(persistent) {}

    const std::string& Name() const { return _name; }
    // The scene's place in the game's build list; -1 for scenes made at run time.
    int BuildIndex() const { return _buildIndex; }
    const std::vector<GameObject*>& Roots() const { return _roots; }
    bool IsLoaded() const { return _loaded; }
    // The scene that holds the objects that survive loads.
    bool IsPersistent() const { return _persistent; }

    // For the world: where the scene stands in the build list, its roots, its unloading.
    void SetBuildPlace(int buildIndex, std::string name) {
        _buildIndex = buildIndex;
        _name = std::move(name);
    }
    void AddRoot(GameObject& root) { _roots.push_back(&root); }
    void RemoveRoot(GameObject& root) { std::erase(_roots, &root); }
    void MarkUnloaded() { _loaded = false; }

private:
    std::string _name;
    int _buildIndex = -1;
    std::vector<GameObject*> _roots;
    bool _loaded = true;
    bool _persistent = false;
};

}  // namespace engine
