#pragma once
// A named timeline of a layout file. Its keys are step changes of the file's nodes, applied when the
// timeline's time reaches them.
#include <string>
#include <utility>
#include <vector>

#include "engine/layout/LayoutProperties.h"

namespace engine {

struct TimelineKey {
    double at = 0.0;     // seconds from the start
    std::string nodeId;  // a node of the timeline's file, by id
    layout::NodeProperties changes;  // visible, position, scale, rotation, opacity, colour
    layout::SpriteImage image;
};

class Timeline {
public:
    static constexpr int NO_TIMELINE = -1;

    // Keys are kept in time order; keys of the same time keep the order given.
    Timeline(std::string name, int id, double duration, int chainedId, std::vector<TimelineKey> keys);

    const std::string& getName() const { return _name; }
    int getSequenceId() const { return _id; }
    // Seconds.
    double getDuration() const { return _duration; }
    // The id of the timeline that starts when this one completes, or NO_TIMELINE.
    int getChainedSequenceId() const { return _chainedId; }
    const std::vector<TimelineKey>& getKeys() const { return _keys; }

private:
    std::string _name;
    int _id;
    double _duration;
    int _chainedId;
    std::vector<TimelineKey> _keys;
};

}  // namespace engine
