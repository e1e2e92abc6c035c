#pragma once
// The handler of each answer element's "name" (exact, case-sensitive comparison), joined from the
// tables of the features (Comm<Feature>.cpp), each beside its builders and handlers.
#include <string>
#include <vector>

#include "Comm/CommRecords.h"

struct CommResultRow {
    const char* name;
    _OUTPUT_DATA::Handler handler;
};

struct CommFeatureTable {
    std::vector<CommResultRow> rows;
    // Names its builders send whose answers no handler takes yet: logged as unknown and dropped.
    std::vector<const char*> unanswered;
};

class CommResultTable {
public:
    // Null for a name without a handler.
    static _OUTPUT_DATA::Handler handlerFor(const std::string& name);
    // The features' tables, in joining order.
    static const std::vector<const CommFeatureTable*>& features();
};
