/*
 * Answers questions about named timelines through one linear search, whose null result each
 * look-up turns into its own default.
 */
#include "Util/SequenceUtil.h"

#include "engine/layout/AnimationManager.h"
#include "engine/layout/Timeline.h"

bool SequenceUtil::existSequence(const std::vector<engine::Timeline>& timelines, const char* name) {
    return find(timelines, name) != nullptr;
}

float SequenceUtil::getSequenceDuration(const std::vector<engine::Timeline>& timelines, const char* name) {
    const engine::Timeline* timeline = find(timelines, name);
    return timeline ? static_cast<float>(timeline->getDuration()) : 0.f;
}

int SequenceUtil::getSequenceId(const std::vector<engine::Timeline>& timelines, const char* name) {
    const engine::Timeline* timeline = find(timelines, name);
    return timeline ? timeline->getSequenceId() : -1;
}

// Lets callers ask for the mirrored form without checking first: "open" becomes "open_r" only if
// that timeline exists.
std::string SequenceUtil::getReverseSequence(const engine::AnimationManager* manager, const std::string& name) {
    if (!manager) return name;
    const std::string mirrored = name + "_r";
    return existSequence(manager->getSequences(), mirrored.c_str()) ? mirrored : name;
}

const engine::Timeline* SequenceUtil::find(const std::vector<engine::Timeline>& timelines, const char* name) {
    // A null name counts as not found, and must be caught before the comparison below.
    if (!name) return nullptr;
    for (const engine::Timeline& timeline : timelines) {
        // The pointer refers into the caller's vector and holds only while that is unchanged.
        if (timeline.getName() == name) return &timeline;
    }
    return nullptr;
}
