#include "Data/TbObject.h"

#include "Frame/SafeJson.h"

namespace {

struct TypeName {
    const char* text;
    TbObject::TbObjectType type;
};

const TypeName kTypeNames[] = {
    {"SHOWCASE", TbObject::SHOWCASE},         {"TOY_FACTORY", TbObject::TOY_FACTORY},
    {"CANDY_FACTORY", TbObject::CANDY_FACTORY}, {"DECORATION", TbObject::DECORATION},
    {"DECORATION_LINK", TbObject::DECORATION_LINK}, {"TOY_LABORATORY", TbObject::TOY_LABORATORY},
    {"TOY_BOX", TbObject::TOY_BOX},           {"TOWN_HALL", TbObject::TOWN_HALL},
    {"TOY_TOWER", TbObject::TOY_TOWER},       {"BUILTIN", TbObject::BUILTIN},
    {"OBSTACLE", TbObject::OBSTACLE},         {"EXPAND", TbObject::EXPAND},
    {"FIXED_BUILDING", TbObject::FIXED_BUILDING},
};

}  // namespace

TbObject::TbObjectType TbObject::typeFromText(const std::string& text) {
    for (const TypeName& entry : kTypeNames) {
        if (text == entry.text) return entry.type;
    }
    return INVALID;
}

void TbObject::deserialize(const Json::Value& row) {
    _id = SafeJson::getInt(row, "object_id");
    _type = typeFromText(SafeJson::getString(row, "object_type"));
    _resourceCode = SafeJson::getString(row, "resource_code");
}
