#pragma once
// One tutorial of "tutorial_list" with its steps and the player's progress in it. A plain value kept by the
// tutorial sequence in a map by tutorial id.
#include <string>
#include <vector>

#include <json/value.h>

#include "Tutorial/TutorialEventProgress.h"

struct sTutorialEventData {
    // 1: finished as soon as it starts; 2: checkpoints and the end are saved; others: never saved.
    enum { SAVE_AT_START = 1, SAVE_AT_CHECKPOINTS = 2 };

    std::string category;  // "TOWN" (the opening) or "GUIDE_POPUP"
    int tutorial_id = 0;
    int save_type = SAVE_AT_CHECKPOINTS;
    bool finished = false;  // progress
    int step = 0;           // progress: the last checkpoint reached
    std::vector<sTutorialEventProgress> list;

    // A missing key reads as empty, 0 or false, so a definition without "save_type" has save type 0.
    static sTutorialEventData fromJson(const Json::Value& definition);
};
