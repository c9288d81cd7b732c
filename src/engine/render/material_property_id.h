// Material property names as small integer IDs, for callers that look a name up once and reuse it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The ID of a property name, made on its first look-up in the current world; the same name always gives the
// same ID there. IDs count up from 0.
int MaterialPropertyID(std::string_view name);
// The name an ID was made from; empty for an ID never handed out.
const std::string& MaterialPropertyName(int id);

}  // namespace engine
