// How content resolves the references it reads and runs the authoring it queued.
#pragma once

#include "engine/reflect/load_context.h"

namespace engine {

class WorldBase;

// A scene path from `from` ("Child/Grandchild", "../Sibling", "/Root/Child"), or a content path with an
// extension for an asset or a template. Errors (and returns null) when nothing of type `wanted` is there.
Object* ResolveReference(LoadContext& context, const ContentNode& node, GameObject* from,
                         const TypeInfo& wanted);

// Runs the queued reference filling, then the authoring commands, with "is playing" false.
void RunAuthoring(LoadContext& context, WorldBase& world);

}  // namespace engine
