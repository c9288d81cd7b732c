/*
 * Decodes UTF-8 strictly in a single pass, putting U+FFFD in place of malformed input instead of
 * failing.
 */
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Every character uses at least one byte, so this is enough room for the whole result.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t value = 0;
        // The second byte's range also rules out overlong forms, surrogates and values past U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        // C0 and C1 could only start overlong forms, so they fall through to the last branch with
        // stray continuation bytes and anything above F4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            value = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            value = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool valid = true;
        for (int k = 1; k < length; ++k, ++j) {
            if (j >= text.size()) {
                valid = false;
                break;
            }
            const auto byte = static_cast<unsigned char>(text[j]);
            const bool inRange = k == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
            if (!inRange) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            value = (value << 6) | (byte & 0x3F);
        }
        // A broken sequence is replaced as a whole, up to the byte that broke it.
        out.push_back(valid ? value : kReplacementCharacter);
        // The offending byte is read again as a lead, so E2 82 41 gives U+FFFD and then "A". j is
        // at least i + 1, so the loop always advances.
        i = j;
    }
    return out;
}

}  // namespace engine
