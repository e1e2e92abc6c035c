#pragma once
// A toy definition of the static tables. For now only its grade enumeration.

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
};
