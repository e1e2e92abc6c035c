#pragma once
// One story of "story_list" with its steps and the player's progress in it. A plain value kept by the story
// sequence in a map by story id.
#include <string>
#include <vector>

#include <json/value.h>

#include "Tutorial/StoryEventProgress.h"

struct sStoryEventData {
    int story_id = 0;
    int save_type = 0;  // 1: finished as soon as it starts; 2: checkpoints and the end are saved
    std::string sound;
    bool finished = false;  // progress
    int step = 0;           // progress: the step the story resumes at
    std::vector<sStoryEventProgress> list;

    // A missing key reads as empty, 0 or false.
    static sStoryEventData fromJson(const Json::Value& story);
};
