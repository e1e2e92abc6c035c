/*
 * Chooses the road picture that fits the links to the four diagonal neighbours, and answers
 * touches by tile. refreshRoad hides all pictures, packs the links into a four-bit number and
 * shows the one picture for it, mirrored where one drawing serves both a left and a right case.
 * resetRoad cuts the links and lets the former neighbours redraw. The picture choice depends on
 * m_links alone, so it has to be up to date before refreshRoad runs.
 */
#include "TownObject/Road.h"

#include <string>

#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Town/TownMapLayer.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/sprites/Sprite.h"

namespace {

// The order must match the Picture enum: the layout binding fills m_pictures by the index of the
// name, while the picture methods read it by the enum value.
constexpr const char* kPictureNames[] = {"normal",          "cross",         "horizontal", "vertical_down", "vertical_up",
                                         "horizontal_down", "horizontal_up", "normal_all", "wall_down",     "wall_up"};
enum Picture { NORMAL, CROSS, HORIZONTAL, VERTICAL_DOWN, VERTICAL_UP, HORIZONTAL_DOWN, HORIZONTAL_UP, NORMAL_ALL,
               WALL_DOWN, WALL_UP };

// Applied to unmirrored pictures as well; only the sign tells the two apart.
constexpr float kMirrorScale = 1.6f;

}  // namespace

using namespace linked_pieces;

// --- map object ------------------------------------------------------------------------------------------

bool Road::isSelected(const engine::Vec2& touch) {
    TownMapLayer* map = getMapLayer();
    if (!map) return false;
    const engine::Size tile = map->aTileSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    // The point is moved by half a tile, divided by the content scale factor, before its cell is
    // looked up. A tile of 100 by 50 at a factor of 2 moves it by 25 and 12.5.
    const engine::Vec2 point = map->convertToMapSpace(touch) - engine::Vec2(tile.width * 0.5f / scale, tile.height * 0.5f / scale);
    return isCellOf(map->tileArrayAt(m_tilePos, m_tileSize), map->tileAt(point));
}

bool Road::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (Building::onAssignCCBMemberVariable(target, memberName, node)) return true;
    for (int picture = 0; picture < kPictures; ++picture) {
        if (UI_BIND_MEMBER(target, memberName, node, kPictureNames[picture], m_pictures[picture])) return true;
    }
    return false;
}

int Road::calcZOrder() {
    if (m_invalidPos) return kMoveModeDepth;
    if (!m_tbObject || m_tbObject->getResourceCode().find("_fence_") != std::string::npos) {
        GAME_FAILED_CHECK("Road object only");
    }
    // Rows are two apart so that odd columns fit between them: at y 3, x 4 gives 6 and x 5 gives
    // 7, while y 4 starts at 8.
    return static_cast<int>(m_tilePos.y * 2.f + static_cast<float>(static_cast<int>(m_tilePos.x) % 2));
}

// --- links -----------------------------------------------------------------------------------------------

void Road::resetRoad() {
    for (int direction = UP_LEFT; direction <= DOWN_RIGHT; ++direction) {
        // Only the neighbours that unlink hands back are redrawn; this road's own picture stays as
        // it was.
        if (Road* former = unlink(direction)) former->refreshRoad();
    }
}

std::pair<Road*, int> Road::getLinkedRoad(Road* other) { return linkedOf(m_links, other); }

void Road::refreshRoad() {
    // Each picture method touches only its own sprite, so the previous picture must be hidden
    // first.
    resetRoadImage();
    const bool dl = m_links[DOWN_LEFT] != nullptr;
    const bool dr = m_links[DOWN_RIGHT] != nullptr;
    const bool ul = m_links[UP_LEFT] != nullptr;
    const bool ur = m_links[UP_RIGHT] != nullptr;
    // Links down-left and up-left give 8 + 2 = 10, the mirrored horizontal picture. The cases
    // cover 0 to 14, which leaves the default for 15, all four links.
    switch ((dl ? 8 : 0) | (dr ? 4 : 0) | (ul ? 2 : 0) | (ur ? 1 : 0)) {
        case 0: normal(true); break;
        // With a single link the picture's name is opposite to the link's side: a lower link shows
        // wall_up, an upper one wall_down.
        case 8: wall_up(true, true); break;
        case 4: wall_up(true, false); break;
        case 2: wall_down(true, true); break;
        case 1: wall_down(true, false); break;
        case 8 | 4: vertical_down(true); break;
        case 2 | 1: vertical_up(true); break;
        case 8 | 2: horizontal(true, true); break;
        case 4 | 1: horizontal(true, false); break;
        case 8 | 1: cross(true, true); break;
        case 4 | 2: cross(true, false); break;
        case 4 | 8 | 2: horizontal_up(true, true); break;
        case 4 | 8 | 1: horizontal_up(true, false); break;
        // Mirroring stands for the lower right link here, whereas in horizontal_up it stands for
        // the upper left one.
        case 4 | 2 | 1: horizontal_down(true, true); break;
        case 8 | 2 | 1: horizontal_down(true, false); break;
        default: normal_all(true); break;
    }
}

void Road::resetRoadImage() {
    for (engine::Sprite* picture : m_pictures) CommonUtil::setVisible(picture, false);
}

// --- pictures --------------------------------------------------------------------------------------------

void Road::showMirrored(engine::Sprite* sprite, bool visible, bool mirrored) {
    // A picture that the layout did not bind is skipped, so that shape simply shows nothing.
    if (!sprite) return;
    sprite->setVisible(visible);
    sprite->setScaleX(mirrored ? -kMirrorScale : kMirrorScale);
}

void Road::normal(bool visible) { CommonUtil::setVisible(m_pictures[NORMAL], visible); }
void Road::cross(bool visible, bool mirrored) { showMirrored(m_pictures[CROSS], visible, mirrored); }
void Road::horizontal(bool visible, bool mirrored) { showMirrored(m_pictures[HORIZONTAL], visible, mirrored); }
void Road::vertical_down(bool visible) { CommonUtil::setVisible(m_pictures[VERTICAL_DOWN], visible); }
void Road::vertical_up(bool visible) { CommonUtil::setVisible(m_pictures[VERTICAL_UP], visible); }
void Road::horizontal_down(bool visible, bool mirrored) { showMirrored(m_pictures[HORIZONTAL_DOWN], visible, mirrored); }
void Road::horizontal_up(bool visible, bool mirrored) { showMirrored(m_pictures[HORIZONTAL_UP], visible, mirrored); }
void Road::normal_all(bool visible) { CommonUtil::setVisible(m_pictures[NORMAL_ALL], visible); }
void Road::wall_down(bool visible, bool mirrored) { showMirrored(m_pictures[WALL_DOWN], visible, mirrored); }
void Road::wall_up(bool visible, bool mirrored) { showMirrored(m_pictures[WALL_UP], visible, mirrored); }
