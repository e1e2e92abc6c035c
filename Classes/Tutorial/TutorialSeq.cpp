/*
 * Converts a progress record between text and numbers and wraps the finished string in the JSON
 * object that is sent or saved. The header's readProgress cuts the text at commas and gives each
 * piece to parseRecord; progressOf calls appendProgress once per definition. The two must agree on
 * the layout, since one reads what the other writes.
 */
#include "Tutorial/TutorialSeq.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "Frame/FileMgr.h"
#include "Frame/SafeJson.h"
#include "Town/StageInterface.h"

TutorialSeq::TutorialSeq() { TutorialSeq::initialize(); }

void TutorialSeq::initialize() {
    _play = false;
    _id = 0;
    _curIdx = 0;
    _stepCount = 0;
}

namespace {

// A whole decimal int filling [begin, end).
bool parseInt(const char* begin, const char* end, int& out) {
    if (begin == end) return false;
    const std::from_chars_result read = std::from_chars(begin, end, out);
    return read.ec == std::errc() && read.ptr == end;
}

}  // namespace

// Splits at the first and last colon: "12:3:T" gives id 12, step 3, finished. With a single colon
// both searches meet and the record is refused. The backward scan needs no bound, as a colon is
// known to exist.
bool TutorialSeq::parseRecord(const char* begin, const char* end, ProgressRecord& record) {
    const char* first = std::find(begin, end, ':');
    if (first == end) return false;
    const char* last = end - 1;
    while (*last != ':') --last;
    if (first == last) return false;
    if (!parseInt(begin, first, record.id) || !parseInt(first + 1, last, record.step)) return false;
    record.finished = *(end - 1) == 'T';
    return true;
}

void TutorialSeq::appendProgress(std::string& out, int id, int step, bool finished) {
    if (step == 0 && !finished) return;
    // Two 32-bit ints of at most 11 characters each, two colons, the flag, the comma and the
    // terminator make 27, so nothing is cut off.
    char record[32];
    const int length = std::snprintf(record, sizeof record, "%d:%d:%c,", id, step, finished ? 'T' : 'F');
    out.append(record, static_cast<std::size_t>(length));
}

std::string TutorialSeq::progressText(const Json::Value& progress) { return SafeJson::getString(progress, "data"); }

Json::Value TutorialSeq::progressObject(const std::string& text) {
    Json::Value object(Json::objectValue);
    object["data"] = text;
    return object;
}

bool TutorialSeq::saveProgressFile(const std::string& fileName, const std::string& text) {
    const std::string styled = progressObject(text).toStyledString();
    return FileMgr::saveFile(fileName.c_str(), styled.data(), styled.size());
}

TutorialLayer* TutorialSeq::stageOverlay() {
    StageInterface* stage = StageInterface::instance();
    return stage ? stage->getTutorialLayer() : nullptr;
}
