#pragma once
// The toy colours. -1, and any value outside 0 to 6, stands for no colour or all colours.

enum COLOR_TYPE : int {
    COLOR_ALL = -1,
    COLOR_RED = 0,
    COLOR_ORANGE = 1,
    COLOR_YELLOW = 2,
    COLOR_GREEN = 3,
    COLOR_BLUE = 4,
    COLOR_INDIGO = 5,
    COLOR_VIOLET = 6,
};
