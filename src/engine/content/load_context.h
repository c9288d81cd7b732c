// What loading and copying need while reading fields: errors with their place, and references.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/content_node.h"
#include "engine/object/object.h"

namespace engine {

struct FieldInfo;

class Component;
class Content;
class GameObject;
class World;
class TypeInfo;
struct OperationInfo;

struct ContentError {
    std::string where;  // "file:line"
    std::string message;
};

class LoadContext {
public:
    LoadContext(Content& content, std::vector<ContentError>& errors) : _content(content), _errors(errors) {}

    void Error(const ContentNode& at, const std::string& message);
    bool HasErrors() const { return _errorCount > 0; }
    std::vector<ContentError>& Errors() { return _errors; }

    Content& GetContent() { return _content; }
    // The object whose component is being read: scene paths are relative to it.
    GameObject* Owner() const { return _owner; }
    void SetOwner(GameObject* owner) { _owner = owner; }
    // Templates being expanded, outermost first, for error messages and cycle checks.
    std::vector<std::string>& TemplateChain() { return _templateChain; }

    // Runs after the whole file is built, when every path can be resolved.
    void Defer(std::function<void()> step) { _deferred.push_back(std::move(step)); }
    void RunDeferred();

    // Authoring runs once the file is whole: reference filling for new components, then the commands.
    // The filling is for the fields left unset: what the file wrote into `authored` is kept.
    void QueueAuthoringReset(Component& component, std::vector<const FieldInfo*> authored);
    void QueueAuthorCommand(Object& target, const OperationInfo& command);
    void RunAuthoring(World& world);

    // A reference written in content: a scene path from `from`, or a content path with an extension.
    // Errors (and returns null) when nothing of type `wanted` is there.
    Object* Resolve(const ContentNode& node, GameObject* from, const TypeInfo& wanted);

private:
    Content& _content;
    std::vector<ContentError>& _errors;
    int _errorCount = 0;
    GameObject* _owner = nullptr;
    std::vector<std::string> _templateChain;
    std::vector<std::function<void()>> _deferred;
    std::vector<std::pair<ObjectId, std::vector<const FieldInfo*>>> _resets;
    std::vector<std::pair<ObjectId, const OperationInfo*>> _commands;
};

// Maps the objects of a copied tree to their copies, so references inside it follow the copy.
class CopyContext {
public:
    void Map(const Object& original, Object& copy) {
        _map.push_back({original.Id(), copy.Id()});
        _sorted = false;
    }
    ObjectId Remap(ObjectId id) const;

private:
    struct Pair {
        ObjectId original;
        ObjectId copy;
    };
    mutable std::vector<Pair> _map;
    mutable bool _sorted = true;
};

}  // namespace engine
