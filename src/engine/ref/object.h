// The base of everything a Ref can hold: scene objects, components and assets.
#pragma once

#include <cstdint>
#include <string>

#include "engine/log/log.h"

namespace engine {

class TypeInfo;
class WorldBase;
template <class T>
class Type;

// An index into the world's object table and the generation of its slot; {0, 0} is none.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object : public LogSubject {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static void Describe(Type<Object>& type);

    ObjectId Id() const { return _id; }
    // The described type; set when the world registers the object.
    const TypeInfo& GetType() const { return *_type; }
    // Where the object is, for logs: "Root/Child/Name" or the asset's content path.
    std::string Path() const override = 0;
    // True from the call to Destroy until the memory is released at the frame's end.
    bool IsDestroying() const { return _destroying; }

private:
    friend class WorldBase;
    ObjectId _id;
    const TypeInfo* _type = nullptr;
    bool _destroying = false;
};

}  // namespace engine
