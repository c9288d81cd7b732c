// Reading references from content: scene paths, template paths and asset paths.
#pragma once

#include "engine/ref/ref.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"

namespace engine {

template <class T>
struct Serializer<Ref<T>> {
    // Named from the registration, not the description: two classes may refer to each other.
    static std::string Name() {
        const char* written = detail::SlotOf<T>().name;
        return "reference to " + (written ? detail::CleanTypeName(written) : TypeOf<T>().Name());
    }
    static void Read(Ref<T>& value, const ContentNode& node, LoadContext& context) {
        value.Reset();
        GameObject* from = context.Owner();
        context.Defer([&value, node, from, &context] {
            value = Ref<T>(dynamic_cast<T*>(context.Resolve(node, from, TypeOf<T>())));
        });
    }
    static void Copy(Ref<T>& destination, const Ref<T>& source, CopyContext& context) {
        Object* mapped = FindObject(context.Remap(source.Id()));
        destination = Ref<T>(dynamic_cast<T*>(mapped));
    }
    static Value Box(const Ref<T>& value) { return value.Id(); }
    static bool Unbox(Ref<T>& value, const Value& box) {
        if (const ObjectId* id = box.As<ObjectId>()) {
            value = Ref<T>(dynamic_cast<T*>(FindObject(*id)));
            return true;
        }
        return false;
    }
};

}  // namespace engine
