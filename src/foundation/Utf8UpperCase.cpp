/*
 * Walks the bytes once: each ASCII byte or valid two-byte sequence is decoded to a code point,
 * mapped by UpperOf and written back by Append. All other bytes pass through one at a time, so
 * longer sequences come out unchanged.
 */
#include "foundation/Utf8UpperCase.h"

namespace {

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // 0xF7 is the division sign, which sits among the letters but has no capital.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    // The capital of this last Latin-1 letter lies outside the block, so no fixed offset fits.
    if (c == 0xFF) return 0x178;
    // Latin Extended-A pairs: upper-case even, lower-case odd, except the odd-upper runs.
    const bool oddUpperRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool paired = (c >= 0x100 && c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177) || oddUpperRun;
    // 0x101 is odd and becomes 0x100; in an odd-upper run the even 0x13A becomes 0x139.
    if (paired) return (c % 2 == (oddUpperRun ? 0u : 1u)) ? c - 1 : c;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Utf8UpperCase::Of(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Only one- and two-byte sequences hold letters with a case here.
        const bool twoBytes = lead >= 0xC2 && lead < 0xE0 && i + 1 < text.size() &&
                              (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80;
        if (lead < 0x80) {
            Append(out, UpperOf(lead));
        } else if (twoBytes) {
            Append(out, UpperOf(((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu)));
            // Steps over the continuation byte just consumed.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
