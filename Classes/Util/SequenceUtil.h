#pragma once
// Look-ups of the named timelines of a layout file. Names are compared exactly.
#include <string>
#include <vector>

namespace engine {
class AnimationManager;
class Timeline;
}  // namespace engine

class SequenceUtil {
public:
    static bool existSequence(const std::vector<engine::Timeline>& timelines, const char* name);
    // Seconds of the first timeline of that name; 0 when there is none.
    static float getSequenceDuration(const std::vector<engine::Timeline>& timelines, const char* name);
    // -1 when there is none.
    static int getSequenceId(const std::vector<engine::Timeline>& timelines, const char* name);
    // name + "_r" when the manager has that mirrored timeline, else the name itself.
    static std::string getReverseSequence(const engine::AnimationManager* manager, const std::string& name);

private:
    static const engine::Timeline* find(const std::vector<engine::Timeline>& timelines, const char* name);
};
