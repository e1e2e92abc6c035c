#pragma once
// What the server client's worker reads of the static data, safe from any thread: the constants
// table's request limit, the loaded event version and the server's version document.
#include <string>

namespace DataMgrComm {

constexpr int kMinCommReqLimit = 1;
constexpr int kMaxCommReqLimit = 10;

// The constants table's "COMM_REQ_LIMIT" clamped to 1..10; 1 before the table is loaded.
int getCommReqLimit();
// Stores a raw table value, clamped (the tests' stand-in for a loaded table).
void setCommReqLimit(int rawLimit);

int getEventInfoVersion();

// GET baseUrl + "/api/version" on the calling thread with the given time-outs; the integer member
// `key`, or 0 for any failure (an answer past the size bound included).
int fetchVersion(const std::string& baseUrl, const char* key, long connectTimeOutMs, long totalTimeOutMs);

// Forgets the loaded static data.
void reset();

}  // namespace DataMgrComm
