/*
 * Describes Asset and DataAsset to reflection, marking the former's kind.
 */
#include "engine/object/asset.h"

namespace engine {

DESCRIBE(Asset, Object) { type.SetKind(TypeInfo::Kind::Asset); }
DESCRIBE(DataAsset, Asset) {}

}  // namespace engine
