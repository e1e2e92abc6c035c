/*
 * Turns one tutorial definition into a value, its steps kept in array order because progress is
 * stored as an index into them.
 */
#include "Tutorial/TutorialEventData.h"

#include "Frame/SafeJson.h"

sTutorialEventData sTutorialEventData::fromJson(const Json::Value& definition) {
    sTutorialEventData data;
    data.category = SafeJson::getString(definition, "category");
    data.tutorial_id = SafeJson::getInt(definition, "tutorial_id");
    data.save_type = SafeJson::getInt(definition, "save_type");
    const Json::Value& steps = SafeJson::member(definition, "list");
    // A "list" that is no array leaves a tutorial without steps.
    if (!steps.isArray()) return data;
    data.list.reserve(steps.size());
    for (const Json::Value& step : steps) data.list.push_back(sTutorialEventProgress::fromJson(step));
    return data;
}
