/*
 * Draws a fence as a post with segments towards its two lower neighbours. When the linking base
 * finds a neighbour, linked() shows the segment between the two posts on whichever of them is the
 * upper one. unlinkAll() undoes this before each relinking, so segments and links stay in step.
 * The left segment also raises the drawing depth.
 */
#include "TownObject/Fence.h"

#include <string>

#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/sprites/Sprite.h"

using namespace linked_pieces;

// --- map object ------------------------------------------------------------------------------------------

bool Fence::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (Building::onAssignCCBMemberVariable(target, memberName, node)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "left", m_left)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "right", m_right)) return true;
    return false;
}

int Fence::calcZOrder() {
    if (m_invalidPos) return kMoveModeDepth;
    int depth = Decoration::calcZOrder();
    if (!m_tbObject || m_tbObject->getResourceCode().find("_road_") != std::string::npos) {
        GAME_FAILED_CHECK("Fence object only");
    }
    if (m_left && m_left->isVisible()) ++depth;
    return depth;
}

// --- links -----------------------------------------------------------------------------------------------

void Fence::linked(Fence* neighbour, int direction) {
    switch (direction) {
        // This fence lies down-right of its up-left neighbour, so that neighbour's right segment
        // joins the two.
        case UP_LEFT: neighbour->rightOn(true); break;
        case UP_RIGHT: neighbour->leftOn(true); break;
        case DOWN_LEFT: leftOn(true); break;
        default: rightOn(true); break;
    }
}

void Fence::unlinkAll() {
    // unlink() hands back the former neighbour, which is needed to hide the segment it drew.
    if (Fence* upLeft = unlink(UP_LEFT)) upLeft->rightOn(false);
    if (Fence* upRight = unlink(UP_RIGHT)) upRight->leftOn(false);
    leftOn(false);
    rightOn(false);
    // Lower neighbours drew nothing towards this post, so dropping the link is enough.
    unlink(DOWN_LEFT);
    unlink(DOWN_RIGHT);
}

void Fence::leftOn(bool visible) { CommonUtil::setVisible(m_left, visible); }

void Fence::rightOn(bool visible) { CommonUtil::setVisible(m_right, visible); }

std::pair<Fence*, int> Fence::getLinkedFence(Fence* other) { return linkedOf(m_links, other); }
