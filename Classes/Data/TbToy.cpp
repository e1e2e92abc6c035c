/*
 * Reads a toy row and answers questions that combine it with other managers: ownership, texts and
 * coin income. Grade and colours are converted once, in deserialize, and the income formula works
 * on the converted values. An unknown grade or colour text does not stop the reading: the grade
 * becomes GRADE_NONE and the colour is left out.
 */
#include "Data/TbToy.h"

#include <cmath>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Toy/ToyMgr.h"
#include "Util/CommonUtil.h"

TbToy::TbToyGradeType TbToy::getToyGradeType(const std::string& text) {
    // In enum order from GRADE_D = 0, so "A" at index 3 gives GRADE_A.
    static const char* const kGrades[] = {"D", "C", "B", "A", "S"};
    for (int grade = GRADE_D; grade <= GRADE_S; ++grade) {
        if (text == kGrades[grade]) return static_cast<TbToyGradeType>(grade);
    }
    return GRADE_NONE;
}

COLOR_TYPE TbToy::getToyColorType(const std::string& text) { return CommonUtil::getColorTypeFromString(text); }

void TbToy::deserialize(const Json::Value& row) {
    _id = SafeJson::getInt(row, "toy_id");
    _resourceCode = SafeJson::getString(row, "toy_resource_code");
    _sound = SafeJson::getString(row, "sound");
    _linkItemId = SafeJson::getInt(row, "link_item_id");
    _gradeName = SafeJson::getString(row, "grade");
    _grade = getToyGradeType(_gradeName);
    const char* const colorKeys[] = {"color_1", "color_2", "color_3"};
    // Reading a second row into the same toy would otherwise append to the first row's colours.
    _colors.clear();
    for (int index = 0; index < 3; ++index) {
        _colorNames[index] = SafeJson::getString(row, colorKeys[index]);
        const COLOR_TYPE color = getToyColorType(_colorNames[index]);
        // Positions here can differ from the columns: with no colour in color_1 and "RED" in
        // color_2, RED comes first and is the main colour, while _colorNames keeps the column
        // order.
        if (color != COLOR_ALL) _colors.push_back(color);
    }
    _toyScore = SafeJson::getInt(row, "toy_score");
    _sellPriceCoin = SafeJson::getInt(row, "sell_price_coin");
    _makeObjectId = SafeJson::getInt(row, "make_object_id");
    _tagCategory = SafeJson::getString(row, "tag_category");
    _speed = static_cast<float>(SafeJson::getDouble(row, "speed"));
    _buildingSpeed = static_cast<float>(SafeJson::getDouble(row, "building_speed"));
    _active = SafeJson::getBool(row, "is_active");
    _sellable = SafeJson::getBool(row, "is_sellable");
}

bool TbToy::isHave() const {
    return InventoryMgr::instance()->getItemCount(_linkItemId) > 0 || ToyMgr::instance()->isHaveFromToyId(_id);
}

std::string TbToy::getName() const { return STR::getToyNameText(_id); }

std::string TbToy::getDesc() const { return STR::getToyDescText(_id); }

COLOR_TYPE TbToy::getMainColor() const { return _colors.empty() ? COLOR_ALL : _colors.front(); }

float TbToy::calcAutogenCoinPerHour(const TbToy* toy, int level) {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    if (!toy || !factor) return 0.f;
    float weight = 0.f;
    for (COLOR_TYPE color : toy->_colors) weight += static_cast<float>(factor->getColorWeight(color));
    weight += static_cast<float>(factor->getGradeWeight(toy->_grade));
    // Without a production constant the level adds nothing rather than dividing by zero.
    const float rate =
        factor->coinProduction != 0 ? std::round(weight / static_cast<float>(factor->coinProduction)) : 0.f;
    // Level 1 earns the bare weight. With colour weights 10 and 20, grade weight 30 and
    // coinProduction 20, weight is 60 and rate 3, so level 3 gives coinScale * (60 + 3 * 4 * 2),
    // that is coinScale * 84.
    return factor->coinScale * (weight + rate * 4.f * static_cast<float>(level - 1));
}
