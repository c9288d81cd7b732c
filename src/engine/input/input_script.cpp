/*
 * Reads a text of timed pointer and key events and plays them into Input. Load passes a file's
 * content to Parse, which checks each line and keeps the events in frame order; Feed looks up one
 * frame's events and sends them on as finger and key calls. Positions stay fractions of the screen
 * until Feed scales them, so one script fits any screen size. A script holds no playback position,
 * so the caller may ask for any frame.
 */
#include "engine/input/input_script.h"

#include <charconv>

#include "engine/device/regular_file.h"

namespace engine {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole word has to be used up, so "12x" is refused rather than read as 12.
    return ec == std::errc() && ptr == text.data() + text.size();
}

// The words are views into the line, valid only while the script's text lives. Taking '\r' as a
// separator lets files with CRLF line ends parse the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view file) {
    InputScript script;
    int lineNumber = 0;
    size_t at = 0;
    while (at <= text.size()) {
        // A last line without a newline ends at the end of the text. After a final newline one
        // more, empty line is read, and the check for the end then stops the loop.
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const auto words = Words(line);
        // Skipped lines still count in lineNumber, so messages match the file. Only a '#' that
        // starts the first word makes a comment; one after an event counts as extra words and
        // fails.
        if (words.empty() || words[0].front() == '#') {
            if (end == text.size()) break;
            continue;
        }
        auto fail = [&](std::string_view why) {
            // Enough of the line to find it; a runaway one would drown the log.
            constexpr size_t kShown = 80;
            const bool cut = line.size() > kShown;
            throw std::invalid_argument(fmt::format("{}:{}: {} (\"{}{}\")", file, lineNumber, why,
                                                    line.substr(0, kShown), cut ? "..." : ""));
        };
        InputEvent event;
        if (!ParseNumber(words[0], event.frame)) fail("a line starts with its frame number");
        if (words.size() < 2) fail("expected down, move, up or key after the frame");
        const std::string_view verb = words[1];
        if (verb == "key") {
            if (words.size() != 3) fail("expected FRAME key NAME");
            event.kind = InputEvent::Kind::Key;
            event.key = KeyFromName(words[2]);
            // KeyFromName answers None for a name it does not know, so the name "None" itself is
            // refused too.
            if (event.key == Key::None) fail("unknown key name");
        } else {
            if (verb == "down") {
                event.kind = InputEvent::Kind::Down;
            } else if (verb == "move") {
                event.kind = InputEvent::Kind::Move;
            } else if (verb == "up") {
                event.kind = InputEvent::Kind::Up;
            } else {
                fail("expected down, move, up or key");
            }
            if (words.size() != 4) fail("expected FRAME VERB X Y");
            if (!ParseNumber(words[2], event.position.x) || !ParseNumber(words[3], event.position.y)) {
                fail("X and Y are numbers");
            }
            // Negated so that NaN, which from_chars can read, fails the range test as well.
            if (!(event.position.x >= 0 && event.position.x <= 1 && event.position.y >= 0 &&
                  event.position.y <= 1)) {
                fail("X and Y are fractions of the screen, 0 to 1");
            }
        }
        // Equal frames are allowed and keep their order in the file; the rising order is what the
        // binary search in Feed relies on.
        if (!script._events.empty() && event.frame < script._events.back().frame)
            fail("frames must not go back");
        script._events.push_back(event);
        if (end == text.size()) break;
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    // An input file is written by hand or recorded from play: far less than this.
    constexpr size_t kMaxBytes = size_t{64} << 20;
    return Parse(ReadRegularFile(path, kMaxBytes), path);
}

void InputScript::Feed(uint64_t frame, Input& input) const {
    auto first = std::lower_bound(_events.begin(), _events.end(), frame,
                                  [](const InputEvent& e, uint64_t f) { return e.frame < f; });
    for (auto it = first; it != _events.end() && it->frame == frame; ++it) {
        // On a 540 by 960 screen, 0.5 and 0.25 become pixel 270, 240, with y counted upwards. A
        // key event does not use the result.
        const Vector2 pixels = it->position * input.ScreenSize();
        switch (it->kind) {
            case InputEvent::Kind::Down:
                input.FingerDown(pixels);
                break;
            case InputEvent::Kind::Move:
                input.FingerMove(pixels);
                break;
            case InputEvent::Kind::Up:
                input.FingerUp(pixels);
                break;
            case InputEvent::Kind::Key:
                // Both calls land before the same BeginFrame, so a key that was not held reads as
                // pressed for one frame and never as held. The axes, which look at held keys, do
                // not react to it.
                input.KeyDown(it->key);
                input.KeyUp(it->key);
                break;
        }
    }
}

}  // namespace engine
