/*
 * Builds a story from its JSON definition; finished and step keep their defaults, since progress
 * is not read here.
 */
#include "Tutorial/StoryEventData.h"

#include "Frame/SafeJson.h"

sStoryEventData sStoryEventData::fromJson(const Json::Value& story) {
    sStoryEventData data;
    data.story_id = SafeJson::getInt(story, "story_id");
    data.save_type = SafeJson::getInt(story, "save_type");
    data.sound = SafeJson::getString(story, "sound");
    data.list = sStoryEventProgress::listFromJson(SafeJson::member(story, "list"));
    return data;
}
