#include "Comm/Comm.h"
#include "Comm/CommResultTable.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

void Comm::makeOutput(const Json::Value& element) {
    const std::string name = SafeJson::getString(element, zeloCurlText::KEY_NAME);
    if (SafeJson::getInt64(element, zeloCurlText::KEY_ERROR_CODE) == kDuplicatedSerialCode) {
        GameLog::info("DUPLICATED_ACTION_SERIAL_IGNORED in %s.", name.c_str());
        return;
    }
    _OUTPUT_DATA record;
    record.data = SafeJson::member(element, zeloCurlText::KEY_DATA);
    const Json::Value& attachment = SafeJson::member(element, zeloCurlText::KEY_ATTACHMENT);
    const bool hasAttachment = !attachment.isNull() && !((attachment.isArray() || attachment.isObject()) && attachment.empty());
    if (hasAttachment) {
        // Data of another shape than an object keeps its value under "value" beside the attachment.
        if (!record.data.isNull() && !record.data.isObject()) {
            Json::Value wrapped(Json::objectValue);
            wrapped["value"] = record.data;
            record.data = wrapped;
        }
        record.data[zeloCurlText::KEY_ATTACHMENT] = attachment;
    }
    record.handler = CommResultTable::handlerFor(name);
    if (!record.handler) {
        GameLog::info("Unknown packet delivered - '%s'.", name.c_str());
        return;
    }
    std::lock_guard<std::mutex> lock(g_outputLock);
    g_outputQ.push_back(std::move(record));
    g_outputCond.notify_all();
}
