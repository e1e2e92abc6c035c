#include "Comm/Comm.h"
#include "Comm/CommResultTable.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

namespace {

// Only a JSON integer is a code: the text "150001" or a fraction is none.
bool isIntegerCode(const Json::Value& value, int64_t code) {
    const bool integer = value.type() == Json::intValue || value.type() == Json::uintValue;
    return integer && value.isInt64() && value.asInt64() == code;
}

}  // namespace

bool Comm::makeOutput(Json::Value element) {
    const std::string name = SafeJson::getString(element, zeloCurlText::KEY_NAME);
    if (isIntegerCode(SafeJson::member(element, zeloCurlText::KEY_ERROR_CODE), kDuplicatedSerialCode)) {
        GameLog::info("DUPLICATED_ACTION_SERIAL_IGNORED in %s.", name.c_str());
        return false;
    }
    const CommResultRow* row = CommResultTable::rowFor(name);
    if (!row) {
        GameLog::info("Unknown packet delivered - '%s'.", name.c_str());
        return false;
    }
    _OUTPUT_DATA record;
    record.handler = row->handler;
    record.grant = row->grant;
    Json::Value attachment;
    if (element.isObject()) {
        element.removeMember(zeloCurlText::KEY_DATA, &record.data);
        element.removeMember(zeloCurlText::KEY_ATTACHMENT, &attachment);
    }
    // Null, [] and {} are all empty(): no attachment.
    if (!attachment.empty()) {
        // Data of another shape than an object keeps its value under "value" beside the attachment.
        if (!record.data.isNull() && !record.data.isObject()) {
            Json::Value wrapped(Json::objectValue);
            wrapped["value"] = std::move(record.data);
            record.data = std::move(wrapped);
        }
        record.data[zeloCurlText::KEY_ATTACHMENT] = std::move(attachment);
    }
    std::lock_guard<std::mutex> lock(g_outputLock);
    g_outputQ.push_back(std::move(record));
    // A waiter is woken once what it waits for is there, not for every element on the way.
    if (g_responsesAwaited != 0 && g_outputQ.size() >= g_responsesAwaited) g_outputCond.notify_all();
    return true;
}
