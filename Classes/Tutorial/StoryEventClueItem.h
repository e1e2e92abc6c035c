#pragma once
// The clue picture of the story dialogue: a sprite ("clue_img") that opens and closes with its own
// layout's timelines.
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Sprite;
}  // namespace engine

class StoryEventClueItem : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(StoryEventClueItem)

    // The picture, whole, through the texture cache; a file that cannot be loaded keeps the old one.
    void setTexture(const std::string& file);
    // Runs the named timeline of its own layout; nothing without one.
    void play(const std::string& name);
    engine::Sprite* getClueImage() const { return _clueImage; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    StoryEventClueItem() = default;

private:
    engine::Sprite* _clueImage = nullptr;  // "clue_img"
};

// Makes the layout class "StoryEventClueItem".
using StoryEventClueItemLoader = LayoutLoader<StoryEventClueItem, engine::LayerLoader>;
