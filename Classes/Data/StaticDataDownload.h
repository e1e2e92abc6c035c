#pragma once
// The background transfers of the static data: one download thread at most per kind, and one fetch of
// the server's version document. Threads touch only their own file, libcurl and their process-wide
// state below; everything they produce is read by the main thread, which never waits for them.
#include <chrono>
#include <string>

#include <json/value.h>

#include "Data/StaticDataTransfer.h"

namespace StaticDataDownload {

enum Kind : int { LANG = 0, BASE = 1, EVENT = 2, NOTICE = 3, KIND_COUNT = 4 };

constexpr std::size_t kMaxVersionAnswerBytes = 4095;

bool isDownloading(Kind kind);
// Starts the kind's download of url into path unless one runs; logs the thread's creation messages.
void start(Kind kind, const std::string& url, const std::string& path);

enum class VersionState { PENDING, READY, FAILED };
// The server's version document for the main thread: PENDING while it is being fetched (the fetch is
// started here when none is held or the last one failed), READY with the document, or FAILED once,
// after which the next call fetches again.
VersionState takeVersionDocument(const std::string& baseUrl, Json::Value& document);
// Forgets the held document, so that the next check asks the server again.
void forgetVersionDocument();

// The version document fetched on the calling thread; false for any failure.
bool fetchVersionDocument(const std::string& baseUrl, const StaticDataTransfer::TimeOuts& timeOuts,
                          Json::Value& document);

void setTimeOuts(const StaticDataTransfer::TimeOuts& timeOuts);
StaticDataTransfer::TimeOuts getTimeOuts();

// Until at most leftRunning downloads and version fetches run or the time-out passed; true when so.
bool waitUntilIdle(std::chrono::milliseconds timeout, int leftRunning = 0);

}  // namespace StaticDataDownload
