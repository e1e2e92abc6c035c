#pragma once
// The handler of each answer element's "name" (exact, case-sensitive comparison). Features add their
// rows beside their handlers' Parts of the table.
#include <string>

#include "Comm/CommRecords.h"

class CommResultTable {
public:
    // Null for a name without a handler.
    static _OUTPUT_DATA::Handler handlerFor(const std::string& name);
};
