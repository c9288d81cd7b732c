// The save file's text: whatever reads back must write and read again to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/storage/preference_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto values = engine::DecodePreferences(text, why);
    if (!values) return 0;
    const std::string again = engine::EncodePreferences(*values);
    const auto reread = engine::DecodePreferences(again, why);
    if (!reread || *reread != *values) std::abort();
    return 0;
}
