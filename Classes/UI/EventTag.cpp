/*
 * Loads a badge from one of two layouts and maps a tag word to the timeline it plays. An empty
 * timeline name is the signal between the lookup and runAnimation() that the badge has to hide.
 */
#include "UI/EventTag.h"

#include <map>

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"

EventTag* EventTag::createByCCB(bool small) {
    const char* file = small ? kSmallLayoutFile : kBigLayoutFile;
    auto* tag = LayoutFile::read<EventTag>(file, {{"EventTag", EventTagLoader::loader()}});
    if (!tag) GameLog::error("EventTag: %s gives no EventTag.", file);
    return tag;
}

std::string EventTag::getTimelineNameFromEventTypeName(const std::string& typeName) {
    static const std::map<std::string, std::string> timelines = {
        {"NEW", "new"}, {"HOT", "hot"}, {"EVENT", "event"}, {"LIMITED", "limited"}, {"SALE", "sale"}};
    const auto found = timelines.find(typeName);
    return found == timelines.end() ? std::string() : found->second;
}

void EventTag::runAnimation(const std::string& typeName) {
    const std::string timeline = getTimelineNameFromEventTypeName(typeName);
    if (timeline.empty()) {
        setVisible(false);
        return;
    }
    // Undoes an earlier hide, as the same badge may be given a new tag.
    setVisible(true);
    // Looked up on first use and then kept; a manager set earlier is not replaced.
    if (!getAnimationManager()) setAnimationManager(LayoutFile::animationManagerOf(this));
    runTimeline(timeline);
}
