#pragma once
// A reward that comes again after a fixed period: when it last came and when it comes next, in seconds.
#include <cstdint>

#include "Data/Reward.h"

namespace engine {
class Sprite;
}

class AutoGenReward : public Reward {
public:
    virtual ~AutoGenReward() = default;

    // Both times back to 0; the period stays.
    virtual void clear();
    // It came at now: it comes again a period later.
    virtual void regenerate(long now);

    // The reward's picture on the sprite by its type; a type without one leaves the sprite as it was.
    void setRewardIcon(engine::Sprite* sprite) const;

    int64_t period = 0;
    int64_t lastTime = 0;
    int64_t nextTime = 0;
};
