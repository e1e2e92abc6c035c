/*
 * Swaps the picture on a sprite bound from the layout and passes timeline names on to the
 * animation base.
 */
#include "Tutorial/StoryEventClueItem.h"

#include "UI/LayoutMemberBinding.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

void StoryEventClueItem::setTexture(const std::string& file) {
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    // Before the sprite is bound, the file is not even loaded.
    engine::Texture2D* picture = _clueImage && cache ? cache->addImage(file) : nullptr;
    if (!picture) return;
    _clueImage->setTexture(picture);
    // Setting the texture alone keeps the old rectangle, which would misfit a picture of another
    // size.
    _clueImage->setTextureRect(engine::Rect(engine::Vec2::ZERO, picture->getContentSize()));
}

void StoryEventClueItem::play(const std::string& name) { runTimeline(name); }

bool StoryEventClueItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UI_BIND_MEMBER(target, memberName, node, "clue_img", _clueImage);
}
