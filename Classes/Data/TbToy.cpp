#include "Data/TbToy.h"

#include "Util/CommonUtil.h"

TbToy::TbToyGradeType TbToy::getToyGradeType(const std::string& text) {
    static const char* const kGrades[] = {"D", "C", "B", "A", "S"};
    for (int grade = GRADE_D; grade <= GRADE_S; ++grade) {
        if (text == kGrades[grade]) return static_cast<TbToyGradeType>(grade);
    }
    return GRADE_NONE;
}

COLOR_TYPE TbToy::getToyColorType(const std::string& text) { return CommonUtil::getColorTypeFromString(text); }
