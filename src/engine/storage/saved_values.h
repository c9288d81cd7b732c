// The current world's preference store for game code; a world without a store reads defaults and keeps
// nothing.
#pragma once

#include <string>
#include <string_view>

namespace engine::SavedValues {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
// Saves the whole store at the frame's end.
void Flush();

}  // namespace engine::SavedValues
