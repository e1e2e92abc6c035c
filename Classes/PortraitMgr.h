#pragma once
// Turns a player's portrait reference into a picture. For now the player's current portrait id and the
// list of selectable portraits.
#include <string>
#include <vector>

#include <json/value.h>

#include "Util/LazySingleton.h"

struct PortraitItem {
    int id = 0;
    std::string imageName;
};

class PortraitMgr : public LazySingleton<PortraitMgr> {
    friend class LazySingleton<PortraitMgr>;

public:
    void setCurrentID(int id) { _currentId = id; }
    int getCurrentID() const { return _currentId; }

    // An empty or non-list value keeps the earlier list; entries keep the server's order and duplicates.
    void setProfileImageList(const Json::Value& list);
    const std::vector<PortraitItem>& getPortraitList() const { return _imageList; }

    // The picture file of a portrait source: "profile_%04d_icon.png" of a number, the default picture for
    // anything else until pictures are downloaded.
    std::string getPortrait(const char* source, bool big);

private:
    PortraitMgr() = default;

    int _currentId = 0;
    std::vector<PortraitItem> _imageList;
};
