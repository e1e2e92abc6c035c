/*
 * Turns layout XML into a table of pieces keyed by the pair of image and group names. initXmlData
 * passes the object itself to a SAX parser, which calls startElement and endElement in document
 * order. The tags carry no links to their parents, so the m_cur fields remember the image and
 * group read last, and a layer is filed under those. Closing a group sorts its pieces, which fixes
 * the order that the lookups see. getMapData returns a copy, while getObjectInfo returns a pointer
 * into the table.
 */
#include "Town/MapMgr.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Frame/GameLog.h"
#include "engine/platform/FileUtils.h"

namespace {

using Attributes = std::map<std::string, std::string>;

// A repeated attribute keeps its first value.
Attributes readAttributes(const char** atts) {
    Attributes attributes;
    // The array alternates name and value and ends with a null. Checking both entries of a pair
    // stops at a name without a value, and a null array gives an empty map.
    for (int i = 0; atts && atts[i] && atts[i + 1]; i += 2) attributes.emplace(atts[i], atts[i + 1]);
    return attributes;
}

std::string attribute(const Attributes& attributes, const char* name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

float decimalFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// As a C decimal read: leading digits only, 0 without any; out-of-range names clamp.
int decimalInt(const std::string& text) {
    // "12b" reads as 12 and "" as 0. The clamp matters where long is wider than int: there
    // "4000000000" becomes INT_MAX instead of wrapping to a negative number.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void trace(const char* callback, const std::string& what) { GameLog::info("%s    :     %s", callback, what.c_str()); }

}  // namespace

bool MapMgr::initXmlData(const std::string& file) {
    engine::SAXParser parser;
    if (!parser.init("UTF-8")) return false;
    parser.setDelegator(this);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(file);
    if (!files->isFileExist(fullPath)) GAME_FAILED_CHECK("MapMgr::initXmlData xml file not exists");
    // The callbacks file pieces while the parse runs and nothing is rolled back, so those read
    // before an error stay registered.
    return parser.parse(fullPath);
}

void MapMgr::startElement(void* /*ctx*/, const char* name, const char** atts) {
    const std::string element = name ? name : "";
    trace("startElement", element);
    const Attributes attributes = readAttributes(atts);
    if (element == "image") {
        m_curBg = attribute(attributes, "bg");
        m_curImage = attribute(attributes, "name");
    } else if (element == "group") {
        m_curGroup = attribute(attributes, "name");
    } else if (element == "layer") {
        ObjectInfo info;
        info.m_fileName = attribute(attributes, "filename");
        GameLog::info("icon FileName : %s", info.m_fileName.c_str());
        info.m_name = attribute(attributes, "name");
        info.m_x = decimalFloat(attribute(attributes, "x"));
        info.m_y = decimalFloat(attribute(attributes, "y"));
        info.m_w = decimalFloat(attribute(attributes, "w"));
        info.m_h = decimalFloat(attribute(attributes, "h"));
        const Key key(m_curImage, m_curGroup);
        auto found = m_mapData.find(key);
        if (found != m_mapData.end()) {
            found->second.push_back(std::move(info));
        } else {
            m_mapData.emplace(key, std::vector<ObjectInfo>{std::move(info)});
            // One background entry is added for each new pair, so an image with two groups is
            // listed twice. An image without any layer gets no entry, and getBgImage answers false
            // for it.
            m_bgList.emplace_back(m_curImage, m_curBg);
        }
    }
}

void MapMgr::endElement(void* /*ctx*/, const char* name) {
    const std::string element = name ? name : "";
    trace("endElement", element);
    if (element != "group") return;
    auto found = m_mapData.find(Key(m_curImage, m_curGroup));
    if (found == m_mapData.end()) return;
    // by the name's bytes: "10" before "9"
    std::stable_sort(found->second.begin(), found->second.end(),
                     [](const ObjectInfo& a, const ObjectInfo& b) { return a.m_name < b.m_name; });
}

void MapMgr::textHandler(void* /*ctx*/, const char* s, int len) {
    trace("textHandler", s && len > 0 ? std::string(s, static_cast<std::size_t>(len)) : std::string());
}

bool MapMgr::getBgImage(const std::string& image, std::string& bg) {
    for (const auto& entry : m_bgList) {
        if (entry.first != image) continue;
        bg = entry.second;
        return true;
    }
    return false;
}

std::vector<ObjectInfo> MapMgr::getMapData(const std::string& image, const std::string& group) {
    const auto found = m_mapData.find(Key(image, group));
    return found == m_mapData.end() ? std::vector<ObjectInfo>() : found->second;
}

ObjectInfo* MapMgr::getObjectInfo(const std::string& image, const std::string& group, int id) {
    const auto found = m_mapData.find(Key(image, group));
    if (found == m_mapData.end()) return nullptr;
    // A linear scan, because the sort by bytes is not numeric order. With pieces "07" and "7",
    // both read as 7 and "07" is returned, being sorted first. A name without digits answers to id
    // 0.
    for (ObjectInfo& info : found->second) {
        if (decimalInt(info.m_name) == id) return &info;
    }
    return nullptr;
}

int MapMgr::getObjectSize(const std::string& image, const std::string& group) {
    const auto found = m_mapData.find(Key(image, group));
    return found == m_mapData.end() ? 0 : static_cast<int>(found->second.size());
}

void MapMgr::clear() { clearMapData(); }

void MapMgr::clearMapData() {
    // Pointers handed out by getObjectInfo dangle from here on.
    m_mapData.clear();
    m_bgList.clear();
}
