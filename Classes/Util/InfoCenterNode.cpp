/*
 * Places an icon and its labels along x from their content widths, and returns an offset worked
 * out from the width left over. The offset is not applied to the nodes. Texts and images must be
 * set beforehand, since the widths are read during the call.
 */
#include "Util/InfoCenterNode.h"

#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kGap = 13.5f;

float widthOf(const engine::Node* node) { return node->getContentSize().width; }

void placeAtX(engine::Node* node, float x) { node->setPosition(x, node->getPositionY()); }

}  // namespace

float InfoCenterNode::centerNode(float width, engine::Sprite* icon, engine::Label* label) {
    if (!icon || !label) return 0.f;
    const float iconX = widthOf(icon) / 2.f;
    const float labelX = iconX + widthOf(label) / 2.f + kGap;
    placeAtX(icon, iconX);
    placeAtX(label, labelX);
    // With width 300, an icon of 40 and a label of 100, labelX is 83.5, total 183.5 and the result
    // 58.25.
    const float total = labelX + widthOf(label);
    return (width - total) / 2.f;
}

float InfoCenterNode::centerNode(float width, engine::Sprite* icon, engine::Label* firstLabel,
                                 engine::Label* secondLabel) {
    if (!icon || !firstLabel || !secondLabel) return 0.f;
    const float iconX = widthOf(firstLabel) / 2.f + kGap;
    const float secondX = iconX + widthOf(secondLabel) / 2.f + kGap;
    placeAtX(firstLabel, 0.f);
    placeAtX(icon, iconX);
    placeAtX(secondLabel, secondX);
    const float total = secondX + widthOf(secondLabel);
    return (width * engine::Director::getInstance()->getContentScaleFactor() - total) / 4.f;
}
