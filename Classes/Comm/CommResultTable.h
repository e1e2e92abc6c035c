#pragma once
// The handler of each answer element's "name" (exact, case-sensitive comparison), joined from the
// tables of the features (Comm<Feature>.cpp), each beside its builders and handlers.
#include <string>
#include <vector>

#include "Comm/CommRecords.h"

// How the answer of an action that pays out, charges or advances a mission, or whose entries each open or
// change what the player sees, finds the request it answers: the wait its builder started
// (Comm::awaitAnswer), and which of its entries grant. An answer with no
// request waiting, an entry past as many as the request posted records, and an accepted entry its request
// did not ask for are logged and never handed on.
struct CommGrant {
    enum class Entries {
        ONE_PER_RECORD,  // one entry per record, whatever it names (counts held, a confirmation)
        NAMED,           // each accepted entry names one of the request's records under entryKey, once
    };
    const char* awaited;
    Entries entries;
    const char* entryKey = nullptr;
};

struct CommResultRow {
    const char* name;
    _OUTPUT_DATA::Handler handler;
    const CommGrant* grant = nullptr;  // set for the answers matched to their requests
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
    // The row of that name; null for a name without a handler.
    static const CommResultRow* rowFor(const std::string& name);
    // The features' tables, in joining order.
    static const std::vector<const CommFeatureTable*>& features();
};
