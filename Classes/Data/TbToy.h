#pragma once
// A toy definition of the static tables. For now its grade enumeration and the text conversions.
#include <string>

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

    // "D" ... "S"; any other text gives GRADE_NONE.
    static TbToyGradeType getToyGradeType(const std::string& text);
    // "RED" ... "VIOLET"; any other text gives COLOR_ALL (-1).
    static COLOR_TYPE getToyColorType(const std::string& text);
};
