/*
 * Draws a daily mission's row and answers its move button. onMoveBtn finds the mission's
 * definition from the row's id, then opens the friend list, moves the camera to a building chosen
 * by placeOf, or shows a message. The reward button goes to the shared handler in MissionCell.
 */
#include "Mission/DailyMissionCell.h"

#include <string>

#include "Adjust/TDManager.h"
#include "BlockFactory/BlockFactory.h"
#include "CandyFactory/CandyFactory.h"
#include "Data/DataMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Mission/MissionData.h"
#include "Showcase/Showcase.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownHall/TownHall.h"
#include "ToyLab/ToyLab.h"
#include "UI/LayoutFile.h"
#include "Util/CommonUtil.h"

namespace {

// The first child of the town map of that class that the test accepts, in child order; null without a map.
template <class Kind, class Accept>
engine::Node* firstOnMap(StageTown& stage, Accept accept) {
    TownMapLayer* layer = stage.getTownMapLayer();
    engine::Node* map = layer ? layer->getMapNode() : nullptr;
    if (!map) return nullptr;
    for (engine::Node* child : map->getChildren()) {
        // Children of other classes give null from the cast and are passed over, so the map may
        // hold a mix of nodes.
        auto* object = dynamic_cast<Kind*>(child);
        if (object && accept(*object)) return object;
    }
    return nullptr;
}

template <class Kind>
engine::Node* firstOnMap(StageTown& stage) {
    return firstOnMap<Kind>(stage, [](const Kind&) { return true; });
}

// The building where a mission of that type is done; null where none is.
engine::Node* placeOf(StageTown& stage, MissionInfo::MISSION_TYPE type) {
    switch (type) {
        case MissionInfo::COMBI_TOY_LABORATORY_COUNT:
            return firstOnMap<ToyLab>(stage);
        case MissionInfo::MAKE_CANDY_FACTORY_COUNT:
            return firstOnMap<CandyFactory>(stage);
        case MissionInfo::FEED_TOY_COUNT:
            // A showcase without toys has nothing to feed, so the search takes the first one
            // holding a toy. If three stand empty, or there are none, the town hall is the target
            // instead.
            if (engine::Node* fed = firstOnMap<Showcase>(stage, [](const Showcase& s) { return !s.getToys().empty(); }))
                return fed;
            return firstOnMap<TownHall>(stage);
        case MissionInfo::COMBINE_BLOCK_GAME_CENTER_COUNT:
            return firstOnMap<BlockFactory>(stage);
        default:
            // Null tells onMoveBtn that the type has no building, which ends in its message.
            return nullptr;
    }
}

}  // namespace

DailyMissionCell* DailyMissionCell::createByCCB() {
    DailyMissionCell* row = LayoutFile::read<DailyMissionCell>(kLayoutFile, {{kClassName, DailyMissionCellLoader::loader()}});
    if (row) row->setAnimationManager(LayoutFile::animationManagerOf(row));
    return row;
}

void DailyMissionCell::drawTexts(const MissionInfo& info, const MissionData& mission) {
    std::string text;
    if (describe(info, mission, text)) CommonUtil::setString(m_title, text);
}

int DailyMissionCell::rewardReason() const { return TDManager::REASON_DAILY_MISSION_REWARD; }

void DailyMissionCell::onMoveBtn(engine::Ref*) {
    // The mission may have left the list since the row was drawn, so it is looked up again before
    // anything moves.
    if (!mission()) {
        GAME_FAILED_CHECK("MissionData is nullptr");
        return;
    }
    StageTown* stage = StageTown::instance();
    const MissionInfo* info = DataMgr::instance()->getMissionInfo(m_kind, getMissionId());
    if (!stage || !info) return;
    // These two missions are done in a friend's town, so no building on the player's own map would
    // fit. They are handled before placeOf, which knows neither type.
    if (info->missionType == MissionInfo::SEND_GIFT_FRIEND_TOWN_COUNT ||
        info->missionType == MissionInfo::VISIT_FRIEND_TOWN_COUNT) {
        stage->openSocialListUI();
        stage->closeMissionUI();
        return;
    }
    if (engine::Node* place = placeOf(*stage, info->missionType)) {
        stage->centerMapPos(place, engine::Vec2::ZERO, kCameraSeconds);
        stage->closeMissionUI();
        return;
    }
    // Reached for a type without a place and for a building the player does not have. The mission
    // window stays open here, unlike on the two paths above.
    stage->showMessage(STR::getUIText("NOT_ABLE_TO_MOVE"), 0, "", 0);
}

engine::SEL_MenuHandler DailyMissionCell::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onReward", menu_selector(DailyMissionCell::onRewardBtn)},
                                                         {"onMove", menu_selector(DailyMissionCell::onMoveBtn)}});
}
