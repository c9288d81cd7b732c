/*
 * Converts a preference map to a line-based text and back. The text is a header, one "type
 * key=value" line per entry and a last line with a CRC-32 of everything before it. Escaping keeps
 * line breaks out of keys and values, so the decoder can split on newlines first and unescape
 * afterwards. Decoding is all or nothing: the first bad line gives no map and a reason with its
 * line number.
 */
#include "engine/storage/preference_file.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace engine {
namespace {

// The newline is part of the match, so a header that merely starts the same way, such as one
// ending in 10, is refused.
constexpr std::string_view kHeader = "qel-preferences 1\n";
constexpr std::string_view kChecksumTag = "checksum ";

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        // One step per bit with the reflected CRC-32 polynomial, lowest bit first, which is why
        // Crc32 shifts right.
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

// The standard CRC-32: "123456789" gives cbf43926, and empty input gives 0.
uint32_t Crc32(std::string_view bytes) {
    static constexpr std::array<uint32_t, 256> kTable = MakeCrcTable();
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) crc = kTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void AppendEscaped(std::string& out, std::string_view text, bool isKey) {
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '=':
                // Only a key needs this, because the reader ends the key at the first bare equals
                // sign. Key a=b with value c=d is written as a\=b=c=d.
                if (isKey) out += '\\';
                out += '=';
                break;
            default:
                // Bytes from 0x80 up are copied as they are, so UTF-8 text stays readable; byte
                // 0x01 becomes \x01.
                if (byte < 0x20 || byte == 0x7F) {
                    out += fmt::format("\\x{:02x}", byte);
                } else {
                    out += ch;
                }
        }
    }
}

// Accepts lower case only, the form AppendEscaped writes.
std::optional<int> HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return std::nullopt;
}

// Reads escaped text from `line` at `pos` up to an unescaped `stop` (or the end when stop is 0).
std::optional<std::string> ReadEscaped(std::string_view line, size_t& pos, char stop) {
    std::string out;
    while (pos < line.size()) {
        const char ch = line[pos++];
        // pos has already moved past the stop character, so the caller can read the value from
        // there.
        if (stop != 0 && ch == stop) return out;
        if (ch != '\\') {
            out += ch;
            continue;
        }
        // A backslash with nothing after it is an error, not a literal backslash.
        if (pos >= line.size()) return std::nullopt;
        const char code = line[pos++];
        switch (code) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case '=':
                out += '=';
                break;
            case 'x': {
                // Both digits must be on the line. For \x1f they give 1 * 16 + 15 = 31.
                if (pos + 2 > line.size()) return std::nullopt;
                const auto high = HexDigit(line[pos]), low = HexDigit(line[pos + 1]);
                if (!high || !low) return std::nullopt;
                out += static_cast<char>(*high * 16 + *low);
                pos += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    // A stop character that never came means the key has no equals sign.
    if (stop != 0) return std::nullopt;
    return out;
}

std::string FormatFloat(float value) {
    // NaNs keep their payload; everything else is the shortest text that reads back to the same bits.
    if (std::isnan(value)) return fmt::format("nan:{:08x}", std::bit_cast<uint32_t>(value));
    // The shortest form of any float is well under 32 characters, so the conversion cannot run out
    // of room.
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// from_chars stops quietly at the first character it cannot use, so the end pointer is checked
// too: "12x" is refused, as are empty text, a leading space or plus sign, and a number out of
// range.
template <typename T>
std::optional<T> ParseWhole(std::string_view text, int base = 10) {
    T value{};
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>) {
        result = std::from_chars(text.data(), end, value);
    } else {
        result = std::from_chars(text.data(), end, value, base);
    }
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    if (text.starts_with("nan:")) {
        const std::string_view digits = text.substr(4);
        if (digits.size() != 8) return std::nullopt;
        const auto bits = ParseWhole<uint32_t>(digits, 16);
        // Only NaN bits may use this form; nan:3f800000 would be 1.0 and is refused, so an
        // ordinary number has no second spelling here.
        if (!bits || !std::isnan(std::bit_cast<float>(*bits))) return std::nullopt;
        return std::bit_cast<float>(*bits);
    }
    const auto value = ParseWhole<float>(text);
    // from_chars also reads a plain "nan", which carries no payload and is refused. Infinities
    // pass.
    if (!value || std::isnan(*value)) return std::nullopt;
    return value;
}

// `pos` is the first character after the equals sign. Numbers must fill the rest of the line,
// while a string is unescaped to the end, so bare equals signs in it are kept.
std::optional<PreferenceValue> ParseValue(std::string_view tag, std::string_view line, size_t pos) {
    const std::string_view rest = line.substr(pos);
    if (tag == "int") {
        if (auto value = ParseWhole<int>(rest)) return PreferenceValue(*value);
        return std::nullopt;
    }
    if (tag == "float") {
        if (auto value = ParseFloat(rest)) return PreferenceValue(*value);
        return std::nullopt;
    }
    if (tag == "string") {
        if (auto value = ReadEscaped(line, pos, 0)) return PreferenceValue(std::move(*value));
    }
    return std::nullopt;
}

}  // namespace

std::string EncodePreferences(const PreferenceMap& values) {
    std::string out(kHeader);
    for (const auto& [key, value] : values) {
        const size_t index = value.index();
        // The tag comes from the variant's index but the value is written by type, so the
        // alternatives must stay in the order int, float, string.
        out += index == 0 ? "int " : index == 1 ? "float " : "string ";
        AppendEscaped(out, key, true);
        out += '=';
        if (const int* number = std::get_if<int>(&value)) {
            out += fmt::format("{}", *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            out += FormatFloat(*real);
        } else {
            AppendEscaped(out, std::get<std::string>(value), false);
        }
        out += '\n';
    }
    // The checksum is computed before anything is appended, so it covers the header and entries
    // but not its own line.
    out += fmt::format("{}{:08x}\n", kChecksumTag, Crc32(out));
    return out;
}

std::optional<PreferenceMap> DecodePreferences(std::string_view text, std::string& why) {
    if (!text.starts_with(kHeader)) {
        why = "line 1: expected the header \"qel-preferences 1\"";
        return std::nullopt;
    }
    PreferenceMap values;
    size_t start = kHeader.size();
    for (int lineNumber = 2;; ++lineNumber) {
        const size_t end = text.find('\n', start);
        // Each line needs its newline, the checksum line included, so a file cut short anywhere is
        // refused.
        if (end == std::string_view::npos) {
            why = fmt::format("line {}: the file ends before its checksum", lineNumber);
            return std::nullopt;
        }
        const std::string_view line = text.substr(start, end - start);
        // Entry lines start with int, float or string, so even a key named "checksum" cannot be
        // mistaken for this one.
        if (line.starts_with(kChecksumTag)) {
            const std::string_view digits = line.substr(kChecksumTag.size());
            const auto stored = digits.size() == 8 ? ParseWhole<uint32_t>(digits, 16) : std::nullopt;
            if (!stored) {
                why =
                    fmt::format("line {}: expected eight hexadecimal digits after \"checksum\"", lineNumber);
                return std::nullopt;
            }
            // `start` is where the checksum line begins, which gives the same bytes that
            // EncodePreferences summed.
            if (*stored != Crc32(text.substr(0, start))) {
                why = fmt::format("line {}: the checksum does not match the contents", lineNumber);
                return std::nullopt;
            }
            if (end + 1 != text.size()) {
                why = fmt::format("line {}: unexpected bytes after the checksum", lineNumber + 1);
                return std::nullopt;
            }
            return values;
        }
        const size_t space = line.find(' ');
        // Without a space the key read starts at the end of the line, finds no equals sign and
        // fails, which leads to the message below.
        size_t pos = space == std::string_view::npos ? line.size() : space + 1;
        auto key = ReadEscaped(line, pos, '=');
        auto value = key ? ParseValue(line.substr(0, space), line, pos) : std::nullopt;
        if (!value) {
            why = fmt::format("line {}: expected \"int|float|string KEY=VALUE\"", lineNumber);
            return std::nullopt;
        }
        // emplace leaves the earlier entry alone and reports false for a repeated key. Keys are
        // compared unescaped, so two spellings of one key also collide.
        if (!values.emplace(std::move(*key), std::move(*value)).second) {
            why = fmt::format("line {}: the key appears twice", lineNumber);
            return std::nullopt;
        }
        start = end + 1;
    }
}

}  // namespace engine
