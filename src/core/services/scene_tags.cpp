/*
 * Describes the fields of the ID, tag and transform carriers to the engine's type system.
 */
#include "core/services/scene_tags.h"

#include "engine/object/ref_serializer.h"

DESCRIBE(CustomID, engine::Component) { FIELDS(ID, TagList); }

DESCRIBE(CustomTagSource, engine::Component) { FIELDS(_customTag); }

DESCRIBE(TransformReferenceHolder, engine::Component) { FIELDS(ID, TransformList); }
