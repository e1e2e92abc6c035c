#pragma once
// One event of "story_event_list" with its steps and the player's progress in it. A plain value kept by the
// generic event sequence in a map by event id.
#include <string>
#include <vector>

#include <json/value.h>

#include "Tutorial/StoryEventProgress.h"

struct sGenericEventData {
    int event_id = 0;
    int save_type = 0;  // 1: finished as soon as it starts; 2: checkpoints and the end are saved
    std::string sound;
    std::string story_type;
    bool finished = false;  // progress
    int step = 0;           // progress: the step the event resumes at
    std::vector<sStoryEventProgress> list;

    // A missing key reads as empty, 0 or false.
    static sGenericEventData fromJson(const Json::Value& event);
};
