// The text form of a preference file: a header line, one entry a line, a checksum line.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// Writes the entries in key order. Keys and strings may hold any bytes; control characters, backslashes
// and (in keys) '=' are escaped, so each entry stays on one line. Floats read back bit for bit.
std::string EncodePreferences(const PreferenceMap& values);

// Reads what EncodePreferences wrote. Anything else (another header or version, a line it cannot read,
// a repeated key, a missing or wrong checksum, bytes after it) gives nothing, and `why` says what and
// on which line.
std::optional<PreferenceMap> DecodePreferences(std::string_view text, std::string& why);

}  // namespace engine
