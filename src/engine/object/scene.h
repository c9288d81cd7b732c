// A loaded scene: its root objects in order.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& Name() const { return _name; }
    // The scene's place in the game's build list; -1 for scenes made at run time.
    int BuildIndex() const { return _buildIndex; }
    const std::vector<GameObject*>& Roots() const { return _roots; }
    bool IsLoaded() const { return _loaded; }

private:
    friend class WorldBase;
    friend class Transform;
    std::string _name;
    int _buildIndex = -1;
    std::vector<GameObject*> _roots;
    bool _loaded = true;
    bool _persistent = false;  // holds the objects that survive loads
};

}  // namespace engine
