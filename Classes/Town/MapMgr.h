#pragma once
// A registry of picture layouts read from XML: each image (with its background) holds groups of
// placed pieces, looked up by image, group and the piece's numeric name. Nothing in the game makes it
// or reads a file with it yet; the town map does not depend on it. Main thread.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Util/LazySingleton.h"
#include "engine/platform/SAXParser.h"

// One placed piece: its picture, its name (a decimal number, the piece's id) and its rectangle.
struct ObjectInfo {
    std::string m_fileName;
    std::string m_name;
    float m_x = 0.f;
    float m_y = 0.f;
    float m_w = 0.f;
    float m_h = 0.f;
};

class MapMgr : public LazySingleton<MapMgr>, public engine::SAXDelegator {
    friend class LazySingleton<MapMgr>;

public:
    // Reads the file (through the search paths) into the registry; false when it is missing or not
    // well-formed. Later files add to what is there.
    bool initXmlData(const std::string& file);

    // "image" (bg, name), "group" (name; its end sorts the group by name) and "layer" (filename,
    // name, x, y, w, h: one piece filed under the image and group read last).
    void startElement(void* ctx, const char* name, const char** atts) override;
    void endElement(void* ctx, const char* name) override;
    void textHandler(void* ctx, const char* s, int len) override;

    // The background of the first (image, group) entry of that image; false when there is none.
    bool getBgImage(const std::string& image, std::string& bg);
    std::vector<ObjectInfo> getMapData(const std::string& image, const std::string& group);
    // The first piece of the group whose name reads as the id; null when there is none. Valid until
    // the registry changes.
    ObjectInfo* getObjectInfo(const std::string& image, const std::string& group, int id);
    int getObjectSize(const std::string& image, const std::string& group);

    void clear();
    void clearMapData();

private:
    MapMgr() = default;

    using Key = std::pair<std::string, std::string>;  // (image name, group name)

    std::map<Key, std::vector<ObjectInfo>> m_mapData;
    std::vector<std::pair<std::string, std::string>> m_bgList;  // (image name, background), file order
    std::string m_curBg;
    std::string m_curGroup;
    std::string m_curImage;
};
