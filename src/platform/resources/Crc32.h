#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// The CRC-32 of the bytes (the one zip and gzip use).
std::uint32_t Crc32(std::string_view bytes);

}  // namespace engine
