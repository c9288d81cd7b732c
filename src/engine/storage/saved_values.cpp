/*
 * Forwards each call to the preference store of the current world, which Store looks up anew every
 * time. Without a world or a store, reads return the caller's fallback, HasKey is false, and
 * writes and Flush do nothing, so callers need no check of their own.
 */
#include "engine/storage/saved_values.h"

#include "engine/object/world_base.h"
#include "engine/storage/preference_store.h"

namespace engine::SavedValues {

namespace {
// The pointer is not kept between calls, so after a change of world the next call reaches the new
// world's store.
PreferenceStore* Store() {
    WorldBase* world = WorldBase::CurrentOrNull();
    return world ? world->Preferences() : nullptr;
}
}  // namespace

int GetInt(std::string_view key, int fallback) {
    PreferenceStore* store = Store();
    return store ? store->GetInt(key, fallback) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    PreferenceStore* store = Store();
    return store ? store->GetFloat(key, fallback) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    PreferenceStore* store = Store();
    return store ? store->GetString(key, fallback) : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    if (PreferenceStore* store = Store()) store->SetInt(key, value);
}

void SetFloat(std::string_view key, float value) {
    if (PreferenceStore* store = Store()) store->SetFloat(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    if (PreferenceStore* store = Store()) store->SetString(key, value);
}

bool HasKey(std::string_view key) {
    PreferenceStore* store = Store();
    return store && store->HasKey(key);
}

void DeleteKey(std::string_view key) {
    if (PreferenceStore* store = Store()) store->DeleteKey(key);
}

void Flush() {
    if (PreferenceStore* store = Store()) store->Flush();
}

}  // namespace engine::SavedValues
