#pragma once
// A toy of the static tables: one row of "toy_list", with the grade letters and colour names converted.
// A missing key reads as 0, false or the empty text.
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/ColorType.h"

class TbToy {
public:
    enum TbToyGradeType : int {
        GRADE_NONE = -1,
        GRADE_D = 0,
        GRADE_C = 1,
        GRADE_B = 2,
        GRADE_A = 3,
        GRADE_S = 4,
    };

    void deserialize(const Json::Value& row);
    // "D" ... "S"; any other text gives GRADE_NONE.
    static TbToyGradeType getToyGradeType(const std::string& text);
    // "RED" ... "VIOLET"; any other text gives COLOR_ALL (-1).
    static COLOR_TYPE getToyColorType(const std::string& text);

    int getId() const { return _id; }
    const std::string& getResourceCode() const { return _resourceCode; }
    const std::string& getSound() const { return _sound; }
    int getLinkItemId() const { return _linkItemId; }
    const std::string& getGradeName() const { return _gradeName; }
    TbToyGradeType getGrade() const { return _grade; }
    // Colours 1 to 3 that name a colour, in that order.
    const std::vector<COLOR_TYPE>& getColors() const { return _colors; }
    const std::string& getColorName(int index) const { return _colorNames[index]; }
    int getToyScore() const { return _toyScore; }
    int getSellPriceCoin() const { return _sellPriceCoin; }
    int getMakeObjectId() const { return _makeObjectId; }
    const std::string& getTagCategory() const { return _tagCategory; }
    float getSpeed() const { return _speed; }
    float getBuildingSpeed() const { return _buildingSpeed; }
    bool isActive() const { return _active; }
    bool isSellable() const { return _sellable; }
    // The player holds one of its toy balls or owns a toy of this kind.
    bool isHave() const;
    // The texts of its toy id; empty when the language has none.
    std::string getName() const;
    std::string getDesc() const;
    // The first of its colours; COLOR_ALL (-1) when it has none.
    COLOR_TYPE getMainColor() const;
    // Coins per hour a toy of that level makes by itself, from the constants' colour and grade weights;
    // 0 without a toy.
    static float calcAutogenCoinPerHour(const TbToy* toy, int level);

private:
    int _id = 0;
    std::string _resourceCode;
    std::string _sound;
    int _linkItemId = 0;
    std::string _gradeName;
    TbToyGradeType _grade = GRADE_NONE;
    std::string _colorNames[3];
    std::vector<COLOR_TYPE> _colors;
    int _toyScore = 0;
    int _sellPriceCoin = 0;
    int _makeObjectId = 0;
    std::string _tagCategory;
    float _speed = 0.f;
    float _buildingSpeed = 0.f;
    bool _active = false;
    bool _sellable = false;
};
