// The resource list: its fetch into the cached list file and its reading.
#include <json/value.h>

#include "Comm/zeloDefaults.h"
#include "Ddr/DdrMgr.h"
#include "Ddr/DdrTransfer.h"
#include "Ddr/ZipEntryPath.h"
#include "Frame/EnvMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"

namespace {

// The server may send "result" as a text or as a boolean.
bool readsTrue(const Json::Value& value) {
    if (value.isBool()) return value.asBool();
    // The match is exact: "TRUE", a number or a missing value reads as false.
    return value.isString() && value.asString() == "true";
}

bool hasKey(const std::list<DdrInfo>& list, const std::string& key) {
    for (const DdrInfo& info : list) {
        if (info.key == key) return true;
    }
    return false;
}

DdrInfo readEntry(const Json::Value& entry) {
    DdrInfo info;
    info.key = SafeJson::getString(entry, "key");
    info.cdnUrl = SafeJson::getString(entry, "cdn_url");
    // Only the first four characters decide: a full address stays as it is, while "/a/b.zip" gets
    // the CDN server's address in front.
    if (info.cdnUrl.compare(0, 4, "http") != 0) info.cdnUrl = EnvMgr::instance()->getCdnServerAddress() + info.cdnUrl;
    info.fileSize = SafeJson::getInt64(entry, "file_size");
    return info;
}

}  // namespace

// Appends to the list without clearing it, so DdrMgr empties it first and holds g_ddrMutex during
// the call. False makes DdrMgr fetch the list again while attempts remain; true with an empty list
// means there is nothing to download.
bool ddrListParse(const std::string& language, std::list<DdrInfo>& list) {
    const std::string fileName = DdrMgr::listFileName(language);
    if (!FileMgr::isExist("", fileName, false)) {
        GameLog::info("ddrinfo none.");
        return false;
    }
    std::string text;
    FileMgr::loadFile(fileName.c_str(), text);
    Json::Value document;
    if (!SafeJson::parse(text, document)) {
        if (text.empty()) {
            GameLog::info("ddrinfo empty");
        } else {
            GameLog::info("%s", text.c_str());
        }
        GameLog::error("ddrinfo parse error.");
        return false;
    }
    if (!readsTrue(SafeJson::member(document, "result"))) {
        GameLog::info("ddrinfo error.");
        return false;
    }
    const Json::Value& entries = SafeJson::member(document, "ddrinfo");
    // A good result without an array counts as an empty list; false here would send DdrMgr through
    // its remaining fetches.
    if (!entries.isArray()) return true;
    for (const Json::Value& entry : entries) {
        DdrInfo info = readEntry(entry);
        // The key names the installed marker: it must stay a plain file name in the resource folder.
        if (!ZipEntryPath::isPlainFileName(info.key)) {
            GameLog::error("ddrinfo entry refused: key '%s'", info.key.c_str());
            continue;
        }
        // The first entry of a key wins. Keys must be unique because DdrMgr recognises the front
        // of its queues by key, and entries with one key would share one installed marker.
        if (!hasKey(list, info.key)) list.push_back(std::move(info));
    }
    return true;
}

// Runs on the list thread with the language and folder copied into its job. DdrMgr does not use
// the result: its next poll after the thread ends reads the file to see whether the fetch worked.
bool downloadingDdrInfo(const std::string& language, const DdrMgr::Settings& settings, const std::string& writablePath,
                        const std::atomic<bool>* stop) {
    const std::string url = zeloDefaults::ZELOCURL_BASE_URL() + "/api/getDdrInfo/" + "1" + "/android/" + language + "/HD";
    GameLog::info("ddrinfo url : %s", url.c_str());
    DdrTransfer::Limits limits;
    limits.connectMs = settings.listConnectMs;
    limits.totalMs = settings.listTotalMs;
    // The 0 stands where an archive download passes its listed size. The byte counter is shared
    // with those downloads, which is why downloadDdr resets it before each archive.
    return DdrTransfer::downloadToFile(url, writablePath + DdrMgr::listFileName(language), limits,
                                       DdrMgr::g_writtenSum, 0, stop);
}
