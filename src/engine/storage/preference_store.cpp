/*
 * Keeps the preferences in memory for the game thread and does all disk work on one writer thread.
 * Open starts that thread and blocks until Load has handed over the contents; after that, reads
 * and changes touch only `_values` and a few flags. EndFrame and Close call Submit, which puts a
 * full copy in the writer's single `pending` slot, and Run writes it out. The writer's mutex
 * guards what both threads use, with one condition variable for each direction. Failures on the
 * writer thread wait as notes until Report logs them on the calling thread.
 */
#include "engine/storage/preference_store.h"

#include <bit>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/storage/durable_file.h"

namespace engine {
namespace {

// Appends to the full name and keeps the extension: "game.dat" gives "game.dat.bak", where
// replace_extension would give "game.bak".
std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.native() + std::string(suffix));
}

// Renames a damaged file out of the way without replacing one set aside earlier.
std::string SetAside(const std::filesystem::path& path) {
    std::filesystem::path target = WithSuffix(path, ".damaged");
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as a taken name. The second
    // damaged file gets ".damaged.2".
    for (int n = 2; n <= 1000 && std::filesystem::exists(std::filesystem::symlink_status(target, error));
         ++n) {
        target = WithSuffix(path, fmt::format(".damaged.{}", n));
    }
    std::filesystem::rename(path, target, error);
    if (error) return fmt::format("could not set it aside: {}", error.message());
    return fmt::format("set aside as '{}'", target.string());
}

enum class Outcome { Good, Missing, Bad };

struct Attempt {
    Outcome outcome = Outcome::Missing;
    PreferenceMap values;
    std::string account;  // for Bad: what was wrong and what became of the file
};

// Only a file that was read but does not decode is set aside. One that exists but cannot be read
// is also Bad, yet stays where it is.
Attempt TryLoad(const std::filesystem::path& path) {
    Attempt attempt;
    const FileContents contents = ReadWholeFile(path);
    if (contents.missing) return attempt;
    attempt.outcome = Outcome::Bad;
    if (!contents.bytes) {
        attempt.account = fmt::format("'{}' {}", path.string(), contents.error);
        return attempt;
    }
    std::string why;
    if (auto values = DecodePreferences(*contents.bytes, why)) {
        attempt.outcome = Outcome::Good;
        attempt.values = std::move(*values);
        return attempt;
    }
    // Building this message also renames the file, so a later load finds it missing rather than
    // damaged.
    attempt.account = fmt::format("'{}' is damaged ({}); {}", path.string(), why, SetAside(path));
    return attempt;
}

}  // namespace

struct PreferenceStore::Writer {
    struct Note {
        LogLevel level;
        std::string text;
    };

    // `backup` is built from the member `path`, as `file` has been moved from by then. This needs
    // `path` to be declared before `backup`.
    explicit Writer(std::filesystem::path file) : path(std::move(file)), backup(WithSuffix(path, ".bak")) {}

    // Writer thread: loads, then saves whatever snapshot is latest; older ones still waiting are dropped.
    void Run() {
        Load();
        for (;;) {
            PreferenceMap snapshot;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return pending.has_value() || stop; });
                // A waiting snapshot goes before the stop: the loop ends only when nothing is
                // pending, so the last Submit in Close is still written.
                if (!pending) return;
                snapshot = std::move(*pending);
                pending.reset();
                // Set under the same lock that empties `pending`. Otherwise a waiter could see
                // neither flag and take the writer for idle just before a write.
                busy = true;
            }
            std::string error;
            try {
                // Runs without the lock, so Submit does not wait for the disk. The backup path is
                // passed only when the main file is known good; after a load that fell back to the
                // backup, the first save must not put a bad file in its place.
                error = ReplaceFileDurably(path, EncodePreferences(snapshot), mainIsGood ? &backup : nullptr);
            } catch (const std::exception& failure) {
                // An exception leaving the thread function would end the program, so it becomes an
                // ordinary save error.
                error = failure.what();
            }
            if (error.empty()) mainIsGood = true;
            {
                std::lock_guard lock(mutex);
                busy = false;
                lastSaveFailed = !error.empty();
                if (error.empty()) {
                    ++writes;
                } else {
                    notes.push_back({LogLevel::Error, fmt::format("could not save preferences '{}': {}",
                                                                  path.string(), error)});
                }
            }
            idle.notify_all();
        }
    }

    // Tries the main file, then the backup. If both are missing, as on a first run, the store
    // starts empty without a note. After a fallback `mainIsGood` stays false, which protects the
    // backup during the next save.
    void Load() {
        PreferenceMap values;
        std::optional<Note> note;
        try {
            Attempt main = TryLoad(path);
            if (main.outcome == Outcome::Good) {
                values = std::move(main.values);
                mainIsGood = true;
            } else {
                Attempt old = TryLoad(backup);
                const std::string start = main.outcome == Outcome::Missing
                                              ? fmt::format("preference file '{}' is missing", path.string())
                                              : fmt::format("preference file {}", main.account);
                if (old.outcome == Outcome::Good) {
                    values = std::move(old.values);
                    note = Note{main.outcome == Outcome::Bad ? LogLevel::Error : LogLevel::Warning,
                                fmt::format("{}; using the backup '{}'", start, backup.string())};
                } else if (old.outcome == Outcome::Bad) {
                    note = Note{LogLevel::Error,
                                fmt::format("{}; the backup {}; starting empty", start, old.account)};
                } else if (main.outcome == Outcome::Bad) {
                    note = Note{LogLevel::Error, fmt::format("{}; no backup, starting empty", start)};
                }
            }
        } catch (const std::exception& failure) {
            values.clear();
            note = Note{LogLevel::Error, fmt::format("could not load preferences '{}': {}; starting empty",
                                                     path.string(), failure.what())};
        }
        {
            std::lock_guard lock(mutex);
            // Set even when loading failed, because Open waits for `loaded` to hold a value and
            // would otherwise never return.
            loaded = std::move(values);
            if (note) notes.push_back(std::move(*note));
        }
        idle.notify_all();
    }

    const std::filesystem::path path;
    const std::filesystem::path backup;
    std::thread thread;
    bool mainIsGood = false;  // writer thread only: the file on disk is one that loaded or was saved whole

    std::mutex mutex;
    std::condition_variable wake;  // to the writer: a snapshot or the stop
    std::condition_variable idle;  // to the game thread: loaded, or a save finished
    std::optional<PreferenceMap> loaded;
    // Holds one snapshot. A newer one replaces it, which loses nothing since each is the whole
    // store.
    std::optional<PreferenceMap> pending;
    std::vector<Note> notes;
    bool busy = false;
    bool stop = false;
    // Tells of the latest save only: a later success clears it. Close reads it to decide on a
    // retry.
    bool lastSaveFailed = false;
    int writes = 0;
};

PreferenceStore::PreferenceStore() = default;

// Destroying a std::thread that is still joinable ends the program, so the join in Close has to
// come first.
PreferenceStore::~PreferenceStore() { Close(); }

void PreferenceStore::Open(const std::filesystem::path& path) {
    // Finishes the old writer's saves first, so reopening the same path reads the newest contents.
    Close();
    _writer = std::make_unique<Writer>(path);
    // Started only once the Writer is complete: `thread` is declared before the mutex and
    // conditions, so a start from the initialiser list would let Run use them too early.
    _writer->thread = std::thread(&Writer::Run, _writer.get());
    {
        std::unique_lock lock(_writer->mutex);
        _writer->idle.wait(lock, [&] { return _writer->loaded.has_value(); });
        _values = std::move(*_writer->loaded);
        _writer->loaded.reset();
    }
    // Cleared before Report, so that an error from this load remains in `_lastError`.
    _lastError.clear();
    _flushRequested = _changedThisFrame = _unsaved = false;
    Report();
}

// Leaves `_values` in place: they can still be read afterwards, until the next Open replaces them.
void PreferenceStore::Close() {
    if (!_writer) return;
    bool retry;
    {
        // A save that failed earlier gets one more try, after whatever is still being written.
        std::unique_lock lock(_writer->mutex);
        _writer->idle.wait(lock, [&] { return !_writer->pending && !_writer->busy; });
        retry = _writer->lastSaveFailed;
    }
    if (_unsaved || _flushRequested || retry) Submit();
    {
        std::lock_guard lock(_writer->mutex);
        _writer->stop = true;
    }
    _writer->wake.notify_one();
    _writer->thread.join();
    Report();
    // Needs no lock, since the thread has been joined.
    _closedWrites = _writer->writes;
    _writer.reset();
    _flushRequested = _changedThisFrame = _unsaved = false;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    const std::string* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

// A value of another type counts as a change, even int 1 to float 1. Setting an equal value
// returns early and so causes no save.
template <typename T>
void PreferenceStore::Set(std::string_view key, T value) {
    const auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        // Bitwise for floats, so that a changed NaN payload or the sign of zero is saved too.
        const T* old = std::get_if<T>(&found->second);
        // With ==, a NaN would differ from itself and count as a change on every call.
        if constexpr (std::is_same_v<T, float>) {
            if (old && std::bit_cast<uint32_t>(*old) == std::bit_cast<uint32_t>(value)) return;
        } else {
            if (old && *old == value) return;
        }
        found->second = std::move(value);
    }
    Changed();
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // T must be one of the variant's own types, so the view is turned into a string here.
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const { return _values.contains(key); }

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    Changed();
}

void PreferenceStore::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    Changed();
}

void PreferenceStore::Flush() {
    ++_flushCount;
    _flushRequested = true;
}

// With AutoSave off, `_changedThisFrame` is cleared but `_unsaved` stays set, so Close still saves
// the change. Turning AutoSave on later does not by itself save changes from earlier frames.
void PreferenceStore::EndFrame() {
    if (_writer && (_flushRequested || (_autoSave && _changedThisFrame))) Submit();
    _flushRequested = _changedThisFrame = false;
    if (_writer) Report();
}

// Covers only snapshots already submitted; a Flush still waiting for EndFrame is not included.
void PreferenceStore::WaitIdle() {
    if (!_writer) return;
    {
        std::unique_lock lock(_writer->mutex);
        _writer->idle.wait(lock, [&] { return !_writer->pending && !_writer->busy; });
    }
    Report();
}

int PreferenceStore::WriteCount() const {
    if (!_writer) return _closedWrites;
    std::lock_guard lock(_writer->mutex);
    return _writer->writes;
}

void PreferenceStore::Changed() {
    _changedThisFrame = true;
    _unsaved = true;
}

// Needs an open writer. The copy is made before locking to keep the lock short. If three frames
// submit during one slow write, only the third snapshot is written next. `_unsaved` is cleared on
// handover, not on success; a failed write is tracked by `lastSaveFailed`.
void PreferenceStore::Submit() {
    PreferenceMap snapshot = _values;
    {
        std::lock_guard lock(_writer->mutex);
        _writer->pending = std::move(snapshot);
    }
    _writer->wake.notify_one();
    _unsaved = false;
}

// Takes the notes under the lock but logs after releasing it, so slow logging cannot hold up the
// writer. Warnings are logged without touching `_lastError`.
void PreferenceStore::Report() {
    std::vector<Writer::Note> notes;
    {
        std::lock_guard lock(_writer->mutex);
        notes.swap(_writer->notes);
    }
    for (const Writer::Note& note : notes) {
        if (note.level == LogLevel::Error) _lastError = note.text;
        Log::Write(note.level, note.text, nullptr);
    }
}

}  // namespace engine
