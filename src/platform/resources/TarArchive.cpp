/*
 * Walks the archive from header to header: each header is checked, its size read, and the data
 * behind it copied out when the entry is a regular file. A block of zeros ends the walk. A broken
 * header or a truncated entry discards the files gathered so far.
 */
#include "platform/resources/TarArchive.h"

#include <cstdint>

namespace engine {

namespace {
constexpr std::size_t kBlock = 512;

std::string_view Field(std::string_view header, std::size_t at, std::size_t length) {
    std::string_view field = header.substr(at, length);
    return field.substr(0, field.find('\0'));
}

// An octal number field: blanks and NULs around the digits are allowed.
std::optional<std::uint64_t> Octal(std::string_view field) {
    std::uint64_t value = 0;
    bool digits = false;
    for (char c : field) {
        if (c == ' ' || c == '\0') {
            if (digits) break;
            continue;
        }
        // The limit keeps eight times the value plus a digit within 64 bits. "0000644 " gives 6 *
        // 64 + 4 * 8 + 4 = 420.
        if (c < '0' || c > '7' || value > (UINT64_MAX >> 3)) return std::nullopt;
        value = value * 8 + static_cast<std::uint64_t>(c - '0');
        digits = true;
    }
    if (!digits) return std::nullopt;
    return value;
}

// The sum counts the checksum's own eight bytes as blanks, and takes bytes as unsigned, since a
// signed char would subtract for values above 127.
bool ChecksumMatches(std::string_view header) {
    const auto stored = Octal(header.substr(148, 8));
    if (!stored) return false;
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < kBlock; ++i)
        sum +=
            (i >= 148 && i < 156) ? static_cast<unsigned char>(' ') : static_cast<unsigned char>(header[i]);
    return sum == *stored;
}

bool AllZero(std::string_view block) { return block.find_first_not_of('\0') == std::string_view::npos; }
}  // namespace

std::optional<std::vector<TarArchive::Entry>> TarArchive::Read(std::string_view archive, std::string& error) {
    std::vector<Entry> entries;
    std::size_t at = 0;
    while (true) {
        if (at + kBlock > archive.size()) {
            error = "the archive ends inside an entry header";
            return std::nullopt;
        }
        const std::string_view header = archive.substr(at, kBlock);
        // Must come before the checksum test, which a zero block fails for want of digits in its
        // checksum field.
        if (AllZero(header)) return entries;  // the end-of-archive blocks
        if (!ChecksumMatches(header)) {
            error = "an entry header of the archive is damaged";
            return std::nullopt;
        }
        const auto size = Octal(header.substr(124, 12));
        if (!size) {
            error = "an entry size of the archive is unreadable";
            return std::nullopt;
        }
        at += kBlock;
        // The position is at most the archive's size here, so the subtraction cannot wrap.
        if (*size > archive.size() - at) {
            error = "the archive ends inside an entry";
            return std::nullopt;
        }
        const char type = header[156];
        if (type == '0' || type == '\0') {
            std::string path(Field(header, 0, 100));
            if (Field(header, 257, 6) == "ustar") {
                const std::string_view prefix = Field(header, 345, 155);
                if (!prefix.empty()) path = std::string(prefix) + "/" + path;
            }
            entries.push_back({std::move(path), std::string(archive.substr(at, *size))});
        }
        // Data is padded to whole blocks: 700 bytes advance by 1024, 512 by 512, 0 by 0.
        at += (*size + kBlock - 1) / kBlock * kBlock;
    }
}

}  // namespace engine
