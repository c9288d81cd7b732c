// The game's saved key-value store: typed values by key in one file per game, saved whole at a frame's end.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/preference_file.h"

namespace engine {

// Game code uses the store from one thread. Saving runs on the store's own writer thread, which alone
// touches the disk and is handed a copy of the contents; what it reports reaches the log on the game
// thread, at EndFrame, WaitIdle or Close.
class PreferenceStore {
public:
    PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();  // closes

    // Replaces the contents with the file's and waits until they are read. A missing file is an empty
    // store. A damaged one is set aside as "<path>.damaged", reported, and "<path>.bak" (the file as it
    // was before the latest save) is used instead, or nothing if that is damaged too.
    void Open(const std::filesystem::path& path);
    // Saves what has not been saved (even with AutoSave off) and waits for the writer to finish.
    void Close();

    // A missing key or a value of another type gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Asks for the contents to be saved when the frame ends, so that every change of the frame is saved
    // together with the others or not at all.
    void Flush();
    // The frame's end: hands the contents to the writer if a flush was asked for, or, with AutoSave on,
    // if anything changed during the frame. Never waits for the disk.
    void EndFrame();
    // Waits until the writer has nothing left to do.
    void WaitIdle();

    // On by default.
    void SetAutoSave(bool on) { _autoSave = on; }
    bool AutoSave() const { return _autoSave; }

    // Files written in full since Open.
    int WriteCount() const;
    int FlushCount() const { return _flushCount; }
    // The latest failure to read or save, as logged; empty if none since Open.
    const std::string& LastError() const { return _lastError; }

private:
    struct Writer;

    template <typename T>
    void Set(std::string_view key, T value);
    void Changed();
    void Submit();
    void Report();

    PreferenceMap _values;
    std::unique_ptr<Writer> _writer;
    std::string _lastError;
    int _flushCount = 0;
    int _closedWrites = 0;
    bool _autoSave = true;
    bool _flushRequested = false;
    bool _changedThisFrame = false;
    bool _unsaved = false;  // changed since the contents were last handed to the writer
};

}  // namespace engine
