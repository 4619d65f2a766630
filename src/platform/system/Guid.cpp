/*
 * Lets libuuid draw a random id and writes it as text.
 */
#include "platform/system/Guid.h"

#include <uuid/uuid.h>

namespace engine {

std::string Guid::NewText() {
    uuid_t id;
    uuid_generate_random(id);
    // 32 digits, 4 hyphens and the closing NUL make 37.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

}  // namespace engine
