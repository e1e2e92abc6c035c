/*
 * Reads an event's definition from JSON; finished and step are not read here and start as false
 * and 0 until progress is applied.
 */
#include "Tutorial/GenericEventData.h"

#include "Frame/SafeJson.h"

sGenericEventData sGenericEventData::fromJson(const Json::Value& event) {
    sGenericEventData data;
    data.event_id = SafeJson::getInt(event, "event_id");
    data.save_type = SafeJson::getInt(event, "save_type");
    data.sound = SafeJson::getString(event, "sound");
    data.story_type = SafeJson::getString(event, "story_type");
    data.list = sStoryEventProgress::listFromJson(SafeJson::member(event, "list"));
    return data;
}
