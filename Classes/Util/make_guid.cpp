/*
 * Has libuuid draw a random UUID and prints it into 37 characters, terminator included.
 */
#include "Util/make_guid.h"

#include <uuid/uuid.h>

std::string make_guid::getGuid() {
    uuid_t id;
    uuid_generate_random(id);
    char text[37] = {0};
    uuid_unparse_lower(id, text);
    return text;
}
