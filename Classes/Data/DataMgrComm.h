#pragma once
// What the server client's worker reads of the static data, safe from any thread: the constants
// table's request limit, the loaded event version and the version document's values. The static-data
// loader stores the first two when it reads the tables.
#include <string>

namespace DataMgrComm {

constexpr int kMinCommReqLimit = 1;
constexpr int kMaxCommReqLimit = 10;
constexpr std::size_t kMaxVersionAnswerBytes = 4095;

// The constants table's "COMM_REQ_LIMIT" clamped to 1..10; 1 before the table is loaded.
int getCommReqLimit();
// The raw table value; the clamp is applied here. reset() puts back the value before loading.
void setCommReqLimit(int rawLimit);

int getEventInfoVersion();
void setEventInfoVersion(int version);

// GET baseUrl + "/api/version" on the calling thread, with the given time-outs and an answer of at most
// kMaxVersionAnswerBytes; the integer member `key`, or 0 for any failure.
int fetchVersion(const std::string& baseUrl, const char* key, long connectTimeOutMs, long totalTimeOutMs);

void reset();

}  // namespace DataMgrComm
