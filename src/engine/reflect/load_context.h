// What loading and copying need while reading fields: errors with their place, and references.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ref/object.h"
#include "engine/reflect/content_node.h"

namespace engine {

struct FieldInfo;

class Component;
class Content;
class GameObject;
class WorldBase;
class TypeInfo;
struct OperationInfo;

struct ContentError {
    std::string where;  // "file:line"
    std::string message;
};

class LoadContext {
public:
    // Finds what a reference written in content names: the content's own lookup of paths.
    using Resolver = Object* (*)(LoadContext& context, const ContentNode& node, GameObject* from,
                                 const TypeInfo& wanted);

    LoadContext(Content& content, std::vector<ContentError>& errors, Resolver resolve)
        : _content(content), _errors(errors), _resolve(resolve) {}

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
    void QueueAuthoringReset(Object& component, std::vector<const FieldInfo*> authored);
    void QueueAuthorCommand(Object& target, const OperationInfo& command);
    using AuthoringResets = std::vector<std::pair<ObjectId, std::vector<const FieldInfo*>>>;
    using AuthorCommands = std::vector<std::pair<ObjectId, const OperationInfo*>>;
    // What is queued, handed over once to whoever runs it.
    AuthoringResets TakeAuthoringResets() { return std::exchange(_resets, {}); }
    AuthorCommands TakeAuthorCommands() { return std::exchange(_commands, {}); }

    // A reference written in content: a scene path from `from`, or a content path with an extension.
    // Errors (and returns null) when nothing of type `wanted` is there.
    Object* Resolve(const ContentNode& node, GameObject* from, const TypeInfo& wanted) {
        return _resolve(*this, node, from, wanted);
    }

private:
    Content& _content;
    std::vector<ContentError>& _errors;
    Resolver _resolve;
    int _errorCount = 0;
    GameObject* _owner = nullptr;
    std::vector<std::string> _templateChain;
    std::vector<std::function<void()>> _deferred;
    AuthoringResets _resets;
    AuthorCommands _commands;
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
