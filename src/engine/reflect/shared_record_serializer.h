// A described record held through a shared pointer, so that two owners can see one record: written as the
// record's own map, or null for none. Copying an object copies the record; plain C++ copies share it.
#pragma once

#include <memory>

#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"

namespace engine {

template <DescribedRecord T>
struct Serializer<std::shared_ptr<T>> {
    static std::string Name() { return Serializer<T>::Name(); }
    static void Read(std::shared_ptr<T>& value, const ContentNode& node, LoadContext& context) {
        if (node.IsNull()) {
            value.reset();
            return;
        }
        if (!value) value = std::make_shared<T>();
        Serializer<T>::Read(*value, node, context);
    }
    static void Copy(std::shared_ptr<T>& destination, const std::shared_ptr<T>& source,
                     CopyContext& context) {
        if (!source) {
            destination.reset();
            return;
        }
        destination = std::make_shared<T>();
        Serializer<T>::Copy(*destination, *source, context);
    }
    static Value Box(const std::shared_ptr<T>&) { return {}; }
    static bool Unbox(std::shared_ptr<T>&, const Value&) { return false; }
};

}  // namespace engine
