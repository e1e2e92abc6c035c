#pragma once
// Searches and tests over trees of engine nodes: whether a touch falls on a sprite (by box or by pixel),
// the rectangle a node's sprites cover, a masked sprite, named and particle children, and the scale pulse
// of buttons and icons. Nothing is kept between calls; main thread only. The per-pixel tests draw into an
// offscreen target, so they are called from touch handling, never while a frame is drawn.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace engine

class NodeUtil {
public:
    // --- hit tests (below the root; the excluded node and invisible nodes hide their subtrees) --------
    // The box of a sprite or nine-patch holds the world point.
    static bool getSelectedRect(engine::Node* root, const engine::Vec2& worldPoint, engine::Node* excluded);
    // A non-transparent pixel of a sprite (opacity 2 and above) lies under the world point; false when
    // the engine has no GL view.
    static bool getSelected(engine::Node* root, const engine::Vec2& worldPoint, engine::Node* excluded);
    // The same for sprites drawn through a batch node.
    static bool getSelectedBatchNode(engine::Node* root, const engine::Vec2& worldPoint, engine::Node* excluded);
    // The node's own unscaled box, from its origin, holds the world point: its bounding box divided by its
    // scales (sign dropped, 0 left alone), in its node space. The node's visibility is not asked.
    static bool boxHolds(engine::Node* node, const engine::Vec2& worldPoint);

    // --- positions -------------------------------------------------------------------------------------
    // Where the node stands in the world: its position through its parent, as it is without one; (0, 0)
    // for none.
    static engine::Vec2 worldPositionOf(const engine::Node* node);

    // --- contents rectangle ----------------------------------------------------------------------------
    // The union of the boxes of the sprites and nine-patches below the node, its size times the node's
    // accumulated scale. False (rect untouched) for a null node, else whether any box was found (the
    // rect is then zero when none was). stopTag -1 stops at no tag.
    static bool getNodeContentsRect(engine::Node* node, engine::Rect& rect, bool stopAtNinePatch, int stopTag);
    // The same without the accumulated scale.
    static bool getLocalNodeContentsRect(engine::Node* node, engine::Rect& rect, bool stopAtNinePatch,
                                         int stopTag);

    // --- masking -----------------------------------------------------------------------------------------
    // A new sprite showing the picture cut to the mask's shape, placed where the mask stands; null when
    // either sprite is missing or the mask has no size.
    static engine::Sprite* maskedSpriteWithSprite(engine::Sprite* picture, engine::Sprite* mask);

    // --- children ----------------------------------------------------------------------------------------
    // A direct child of that name first, then each child's subtree in order; nodes in the skip list are
    // passed over.
    static engine::Node* getNamedNode(engine::Node* root, const std::string& name,
                                      const std::vector<engine::Node*>* skip = nullptr);
    // Cascaded opacity on for the node and every node below it.
    static void setCascadeOpacityRecursive(engine::Node* node);
    // Moves the direct children of source that are sprites, in child order, into target.
    static void moveChildSprites(engine::Node* source, engine::Node* target);
    // A layout's string property "batch_sprite" of a node of class T goes to its setBatchSpriteName; other
    // properties are ignored and a property without a name is a failed check.
    template <class T>
    static void takeBatchSprite(engine::Node* node, const char* propertyName, const char* value) {
        if (!namesBatchSprite(propertyName)) return;
        if (auto* owner = dynamic_cast<T*>(node)) owner->setBatchSpriteName(value ? value : "");
    }
    static bool namesBatchSprite(const char* propertyName);
    // The first direct child that is a particle system (of that name, when a name is given).
    static engine::ParticleSystem* getParticleNode(engine::Node* node, const std::string& name);

    // --- attention pulse ---------------------------------------------------------------------------------
    // Stops the node's actions and runs the elastic scale pulse.
    static void highlight(engine::Node* node, float baseScale, float lowFactor, float highFactor, int count,
                          float timeFactor);

private:
    enum class HitKind { Box, Pixel };
    enum class Hit { None, Found, NoView };

    static bool hitTest(engine::Node* root, const engine::Vec2& worldPoint, engine::Node* excluded, HitKind kind);
    static Hit searchChildren(engine::Node* node, const engine::Vec2& worldPoint, engine::Node* excluded,
                              HitKind kind);
    static Hit testNode(engine::Node* child, const engine::Vec2& worldPoint, HitKind kind);
    static Hit pixelHolds(engine::Sprite* sprite, const engine::Vec2& worldPoint);
    // Into the active render target, with no parent transform.
    static void drawAlone(engine::Node* node);

    static void mergeContents(engine::Node* node, engine::Rect& rect, bool& found, bool stopAtNinePatch,
                              int stopTag);
    static bool contentsRect(engine::Node* node, engine::Rect& rect, bool stopAtNinePatch, int stopTag,
                             bool scaled);
    static engine::Vec2 accumulatedScale(const engine::Node* node);
    static bool isListed(const engine::Node* node, const std::vector<engine::Node*>* list);
};
