#pragma once
// A map-object kind of the static tables (one row of "tb_object"), as far as the map needs it.
#include <string>

#include <json/value.h>

class TbObject {
public:
    enum TbObjectType : int {
        INVALID = 0,
        SHOWCASE = 1,
        TOY_FACTORY = 2,
        CANDY_FACTORY = 3,
        DECORATION = 4,
        DECORATION_LINK = 5,
        TOY_LABORATORY = 6,
        TOY_BOX = 7,
        TOWN_HALL = 8,
        TOY_TOWER = 9,
        BUILTIN = 10,
        OBSTACLE = 11,
        EXPAND = 12,
        FIXED_BUILDING = 13,
    };

    // A missing key reads as 0 or the empty text.
    void deserialize(const Json::Value& row);

    int getId() const { return _id; }
    TbObjectType getType() const { return _type; }
    const std::string& getResourceCode() const { return _resourceCode; }
    // Text of the table ("SHOWCASE", ...) to the type; 0 for an unknown text.
    static TbObjectType typeFromText(const std::string& text);

private:
    int _id = 0;
    TbObjectType _type = INVALID;
    std::string _resourceCode;
};
