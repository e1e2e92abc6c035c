#pragma once
// The social store. For now only the player's representative toy.
#include <memory>

#include "Social/RepresentToyData.h"

class SocialMgr {
public:
    static SocialMgr* instance();

    // Null while the player has no representative toy.
    const RepresentToyData* getRepresentToy() const { return _representToy.get(); }

private:
    SocialMgr() = default;

    std::unique_ptr<RepresentToyData> _representToy;
};
