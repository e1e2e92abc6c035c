/*
 * Draws one mission as a row with title, icon, reward slots and progress bar, and handles its
 * claim and move buttons. setData() stores the mission's id, and later calls look the mission up
 * again through mission() instead of keeping a pointer. Claiming pays the rewards with staggered
 * flights, hands the mission to the manager and then reports to analytics. Moving turns the
 * mission's type into a place on the town map, a shop tab, the friends list or a set book, and
 * closes the window on the way. The layout must be loaded before setData(), because the bar's full
 * width is measured then.
 */
#include "WelcomeMission/WelcomeMissionCell.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "Adjust/TDManager.h"
#include "BlockFactory/BlockFactory.h"
#include "CandyFactory/CandyFactory.h"
#include "Data/DataMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Event/EventMgr.h"
#include "Event/WelcomeMissionEvent.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Shop/ShopUI.h"
#include "Showcase/Showcase.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownHall/TownHall.h"
#include "TownObject/MapExpand.h"
#include "TownObject/Obstacle.h"
#include "ToyBox/ToyBox.h"
#include "ToyCollection/ToyCollectionUI.h"
#include "ToyLab/ToyLab.h"
#include "UI/BypassMenu.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "WelcomeMission/WelcomeMissionMgr.h"
#include "WelcomeMission/WelcomeMissionNPC.h"
#include "WelcomeMission/WelcomeMissionReward.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// These three tables run in parallel: index k names the node, icon and amount of slot k, which
// shows reward k of the mission.
constexpr const char* kSlotNodes[WelcomeMissionCell::kSlots] = {"node_reward1", "node_reward2", "node_reward3"};
constexpr const char* kSlotIcons[WelcomeMissionCell::kSlots] = {"icon_reward1", "icon_reward2", "icon_reward3"};
constexpr const char* kSlotAmounts[WelcomeMissionCell::kSlots] = {"lbl_reward1", "lbl_reward2", "lbl_reward3"};
// The analytics' name of the screen the next one is reached from.
constexpr const char* kCallerName = "P18WelcomeMissionCell";

// The condition is stored as text. Its number is an item, object or set id for the types ending in
// _ID.
int parameterOf(const WelcomeMission& mission) { return MissionInfo::parseConditionValue(mission.condition_value); }

// Progress is tested before the claim flag. With a goal of 5, a value of 3 gives "normal", 5
// unclaimed gives "reward" and 5 claimed gives "complete"; `opening` picks the "_open" variant of
// the same state.
const char* stateTimeline(const WelcomeMission& mission, bool opening) {
    if (mission.value < mission.mission_count) return opening ? "normal_open" : "normal";
    if (mission.is_reward) return opening ? "complete_open" : "complete";
    return opening ? "reward_open" : "reward";
}

// The title of the mission's text, its one argument chosen by the mission's type; false when the named
// item or object is unknown (the label then keeps its text). The text comes from outside: it is a format
// only when it holds exactly the one conversion its argument fits, and is shown as written otherwise.
bool describe(const WelcomeMission& mission, std::string& title) {
    const char* text = STR::getAchieveText(std::to_string(mission.mission_id));
    const int parameter = parameterOf(mission);
    switch (mission.mission_type) {
        case MissionInfo::BUY_SHOP_TOYBALL_ID: {
            const TbItem* item = DataMgr::instance()->getTbItem(parameter);
            // Leaving here keeps `title` untouched, and the caller then skips setting the label.
            if (!item) return false;
            title = make_string::format(text, item->getName());
            return true;
        }
        case MissionInfo::BUY_SHOP_SHOWCASE_ID:
        case MissionInfo::BUY_SHOP_OBJECT_ID:
        case MissionInfo::BUY_SHOP_DECO_ID:
        case MissionInfo::BUY_SHOP_TOWER_ID: {
            const TbObject* object = DataMgr::instance()->getTbObject(parameter);
            if (!object) return false;
            title = make_string::format(text, object->getName());
            return true;
        }
        case MissionInfo::COMPLETE_SETBOOK_ID:
            // The temporary string lives until the whole statement ends, so the pointer that
            // format() takes to its bytes stays valid during the call.
            title = make_string::format(text, std::string(STR::getCollectionNameText(parameter)));
            return true;
        default:
            break;
    }
    // The counting types show their goal; a type of no known kind shows its text as written.
    const bool counts = mission.mission_type > MissionInfo::NONE && mission.mission_type < MissionInfo::COMPLETE_SETBOOK_ID;
    // The test above relies on the enum's order: a type counts when it lies strictly between NONE
    // and COMPLETE_SETBOOK_ID. With a goal of 5, "Feed %d toys" becomes "Feed 5 toys". A type
    // added outside that range shows its raw text, and a null text gives an empty title.
    title = counts ? make_string::format(text, mission.mission_count) : std::string(text ? text : "");
    return true;
}

// --- where the move button leads ----------------------------------------------------------------------------

engine::Node* mapNodeOf(StageTown& stage) {
    TownMapLayer* layer = stage.getTownMapLayer();
    return layer ? layer->getMapNode() : nullptr;
}

bool holdsToy(const ToyBuilding& building) { return !building.getToys().empty(); }

// The first child of the map node of that class (or one derived from it) that `accepts`.
template <class Kind>
Kind* firstOnMap(engine::Node* map, const std::function<bool(const Kind&)>& accepts = nullptr) {
    if (!map) return nullptr;
    // Only direct children are searched, in the map's child order, so an object nested deeper is
    // not found.
    for (engine::Node* child : map->getChildren()) {
        auto* candidate = dynamic_cast<Kind*>(child);
        if (candidate && (!accepts || accepts(*candidate))) return candidate;
    }
    return nullptr;
}

// Gives the node's position in the map's coordinates. A position is relative to the node's parent,
// so a direct child's can be used as it is, while a deeper node's goes through world space. A node
// without a parent gives its raw position.
engine::Vec2 positionOn(engine::Node* map, const engine::Node* node) {
    engine::Node* parent = node->getParent();
    if (parent == map || !parent) return node->getPosition();
    return map->convertToNodeSpace(parent->convertToWorldSpace(node->getPosition()));
}

// Of the map node's children of that class, the one nearest to the welcome character; an earlier child
// keeps its place on a tie. None without the character.
template <class Kind>
Kind* nearestOnMap(engine::Node* map) {
    WelcomeMissionNPC* character = WelcomeMissionMgr::instance()->getWelcomeMissionNPC();
    if (!map || !character) return nullptr;
    // The character may sit deeper than the map's own children, so its position is converted. The
    // candidates below are direct children, whose positions are already in map coordinates.
    const engine::Vec2 from = positionOn(map, character);
    Kind* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Node* child : map->getChildren()) {
        auto* candidate = dynamic_cast<Kind*>(child);
        if (!candidate) continue;
        const float distance = from.distance(child->getPosition());
        // The strict comparison is what lets the earlier child win a tie.
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

void showCannotMove(StageTown& stage) { stage.showMessage(STR::getUIText("NOT_ABLE_TO_MOVE"), MsgBox::TYPE_OK, "", 0); }

// The map scrolls to the target and the window closes; the cannot-move message without a target.
void moveTo(StageTown& stage, engine::Node* target) {
    if (!target) {
        showCannotMove(stage);
        return;
    }
    // The scroll is started before the window closes, since closing destroys the row that led
    // here.
    stage.centerMapPos(target, engine::Vec2::ZERO, WelcomeMissionCell::kMapScrollSeconds);
    stage.closeWelcomeMissionUI();
}

// The shop with the selection applied, then the window closed (also without a shop).
void openShop(StageTown& stage, const std::function<void(ShopUI&)>& select) {
    TDManager::instance()->trackOpenShop("WelcomeMission");
    stage.openShopUI(0, COLOR_ALL);
    // The shop is fetched after the open call and the selection runs at once, so it has been
    // applied before the mission window goes away.
    if (ShopUI* shop = stage.getShopUI()) select(*shop);
    stage.closeWelcomeMissionUI();
}

void openShopTab(StageTown& stage, ShopUI::SHOP_TYPE tab) {
    openShop(stage, [tab](ShopUI& shop) { shop.selectTab(tab); });
}

void openShopAt(StageTown& stage, ShopUI::SHOP_TYPE tab, int id) {
    openShop(stage, [tab, id](ShopUI& shop) { shop.setScrollCellPosition(tab, id); });
}

void openDecorations(StageTown& stage, int category) {
    openShop(stage, [category](ShopUI& shop) {
        // The tab is chosen first, then the category is applied to the decorations it shows.
        shop.selectTab(ShopUI::DECORATION);
        shop.selectDecoAttribute(category);
    });
}

// The facilities tab at the first object of that type, or the tab alone when the table has none.
void openFacilityOfType(StageTown& stage, int objectType) {
    const TbObject* object = DataMgr::instance()->getTbObjectFromObjectType(objectType);
    if (object) {
        openShopAt(stage, ShopUI::FACILITY, object->getId());
    } else {
        openShopTab(stage, ShopUI::FACILITY);
    }
}

void openFriends(StageTown& stage) {
    stage.openSocialListUI();
    stage.closeWelcomeMissionUI();
}

void openSetBook(StageTown& stage, int setId) {
    ToyCollectionUI::showSetBook(setId);
    stage.closeWelcomeMissionUI();
}

// Each case returns, so only the labels stacked together share a destination. `parameter` matters
// just to the types that name an id; the counting types ignore it. The map may be null here: the
// searches then find nothing and moveTo() shows the cannot-move message.
void move(StageTown& stage, MissionInfo::MISSION_TYPE type, int parameter) {
    engine::Node* map = mapNodeOf(stage);
    switch (type) {
        case MissionInfo::COMBI_TOY_LABORATORY_COUNT: return moveTo(stage, firstOnMap<ToyLab>(map));
        case MissionInfo::MAKE_CANDY_FACTORY_COUNT: return moveTo(stage, firstOnMap<CandyFactory>(map));
        case MissionInfo::FEED_TOY_COUNT: {
            // A showcase that holds a toy is preferred, with the town hall as fallback. The
            // message appears only when neither is on the map.
            engine::Node* target = firstOnMap<Showcase>(map, holdsToy);
            return moveTo(stage, target ? target : firstOnMap<TownHall>(map));
        }
        case MissionInfo::SEND_GIFT_FRIEND_TOWN_COUNT:
        case MissionInfo::VISIT_FRIEND_TOWN_COUNT: return openFriends(stage);
        case MissionInfo::COMBINE_BLOCK_GAME_CENTER_COUNT:
        case MissionInfo::PLAY_BLOCK_GAME_CENTER_COUNT: return moveTo(stage, firstOnMap<BlockFactory>(map));
        case MissionInfo::PLACE_TOY_SHOWCASE_COUNT:
        case MissionInfo::BUY_SHOP_TOYBALL_COUNT: return openShopTab(stage, ShopUI::TOY_BALL);
        case MissionInfo::BUY_SHOP_TOYBALL_ID: return openShopAt(stage, ShopUI::TOY_BALL, parameter);
        case MissionInfo::BUY_SHOP_SHOWCASE_ID: return openShopAt(stage, ShopUI::SHOWCASE, parameter);
        case MissionInfo::BUY_SHOP_OBJECT_ID: return openShopAt(stage, ShopUI::FACILITY, parameter);
        case MissionInfo::BUY_SHOP_DECO_ID: return openShopAt(stage, ShopUI::DECORATION, parameter);
        case MissionInfo::BUY_SHOP_CANDY_FACTORY_COUNT: return openFacilityOfType(stage, TbObject::CANDY_FACTORY);
        case MissionInfo::BUY_SHOP_TOWER_COUNT: return openFacilityOfType(stage, TbObject::TOY_TOWER);
        case MissionInfo::BUY_SHOP_SHOWCASE_COUNT: return openShopTab(stage, ShopUI::SHOWCASE);
        case MissionInfo::BUY_SHOP_DECO_ROAD_FENCE_COUNT: return openDecorations(stage, TbObject::DECO_ROADFENCE);
        case MissionInfo::BUY_SHOP_DECO_DECORATION_COUNT: return openDecorations(stage, TbObject::DECO_DECORATION);
        case MissionInfo::BUY_SHOP_DECO_NATURE_COUNT: return openDecorations(stage, TbObject::DECO_NATURE);
        // Distance is measured from the welcome character, so without that character on hand this
        // ends in the cannot-move message even if areas are there to expand.
        case MissionInfo::EXPAND_NEW_AREA_COUNT: return moveTo(stage, nearestOnMap<MapExpand>(map));
        // Unlike feeding, this has no fallback: a town whose showcases are all empty gets the
        // message.
        case MissionInfo::GATHER_COIN_SHOWCASE_COUNT: return moveTo(stage, firstOnMap<Showcase>(map, holdsToy));
        case MissionInfo::PLACE_TOY_TOWNHALL_COUNT: return moveTo(stage, firstOnMap<TownHall>(map));
        case MissionInfo::PLACE_TOY_TOYBOX_COUNT: return moveTo(stage, firstOnMap<ToyBox>(map));
        case MissionInfo::REMOVE_OBSTACLE_COUNT: return moveTo(stage, nearestOnMap<Obstacle>(map));
        case MissionInfo::COMPLETE_SETBOOK_ID: return openSetBook(stage, parameter);
        case MissionInfo::BUY_SHOP_TOWER_ID:
            // An id the table does not know opens the facilities tab alone instead of scrolling to
            // a missing entry.
            if (DataMgr::instance()->getTbObject(parameter)) return openShopAt(stage, ShopUI::FACILITY, parameter);
            return openShopTab(stage, ShopUI::FACILITY);
        default: return showCannotMove(stage);
    }
}

}  // namespace

WelcomeMissionCell* WelcomeMissionCell::createByCCB() {
    WelcomeMissionCell* row = LayoutFile::read<WelcomeMissionCell>(
        kLayoutFile, {{kClassName, WelcomeMissionCellLoader::loader()}, {"BypassMenu", BypassMenuLoader::loader()}});
    // The animation manager is handed over only when the read gave a row; a failed read returns
    // null to the caller.
    if (row) row->setAnimationManager(LayoutFile::animationManagerOf(row));
    return row;
}

// Looks the mission up afresh on each call, so an event that has ended or an unknown id gives
// null. Callers must test for that.
WelcomeMission* WelcomeMissionCell::mission() const {
    WelcomeMissionEvent* event = EventMgr::instance()->getValidWelcomeMissionEvent();
    return event ? event->getMission(m_missionId) : nullptr;
}

// --- drawing -------------------------------------------------------------------------------------------------

void WelcomeMissionCell::setData(int missionId) {
    WelcomeMissionEvent* event = EventMgr::instance()->getValidWelcomeMissionEvent();
    // Without a valid event the row keeps its former id and look.
    if (!event) return;
    const WelcomeMission* shown = event->getMission(missionId);
    if (!shown) {
        GAME_FAILED_CHECK("info is nullptr or not ready state.");
        return;
    }
    // The id is stored only after the lookup succeeded, so the buttons act on the mission the row
    // last accepted.
    m_missionId = missionId;
    std::string title;
    if (describe(*shown, title)) CommonUtil::setString(m_title, title);
    CommonUtil::setTexture(m_icon, IconUtil::getMissionIconFromType(shown->mission_type_text, shown->condition_value));
    drawSlots(*shown);
    drawGauge(*shown);
    CommonUtil::setString(m_gaugeText, make_string::format("%d/%d", shown->value, shown->mission_count));
    runTimeline(stateTimeline(*shown, false));
}

void WelcomeMissionCell::drawSlots(const WelcomeMission& shown) {
    for (int k = 0; k < kSlots; ++k) {
        const Slot& slot = m_slots[k];
        // A slot is drawn only when the layout gave all three of its nodes; otherwise it is left
        // alone.
        if (!slot.node || !slot.icon || !slot.amount) continue;
        // With two rewards, slots 0 and 1 are shown and slot 2 is hidden. Rows are redrawn with
        // other missions, so visibility is set both ways. Rewards past the last slot are not
        // drawn, though claiming still pays them.
        const bool filled = k < static_cast<int>(shown.rewards.size());
        slot.node->setVisible(filled);
        if (!filled) continue;
        const Reward& reward = shown.rewards[k];
        // a currency, an object or a toy ball: each picture of its own size, drawn whole
        CommonUtil::showPicture(slot.icon, IconUtil::getFromType(reward.type, reward.id, nullptr, true));
        CommonUtil::setString(slot.amount, make_string::formatNumber(reward.value));
    }
}

void WelcomeMissionCell::drawGauge(const WelcomeMission& shown) {
    if (!m_gauge) return;
    // A mission without a goal is complete: its bar is full.
    const float share = shown.mission_count > 0
                            ? static_cast<float>(shown.value) / static_cast<float>(shown.mission_count)
                            : 1.f;
    // A full width of 300 with 2 of 10 done gives 60. If the two end caps take 40 each, the bar is
    // then widened to 80.
    float width = m_fullGaugeWidth * share;
    // A nine-slice bar is never narrower than its two end caps.
    if (width > kEmptyGauge) {
        width = std::max(width, m_gauge->getInsetLeft() + m_gauge->getInsetRight());
    } else {
        width = 0.f;
    }
    // Only the width follows the progress; the height stays as it is.
    m_gauge->setPreferredSize(engine::Size(width, m_gauge->getPreferredSize().height));
}

void WelcomeMissionCell::showOpenAni() {
    // Plays the opening variant of the state that setData() showed, and nothing when the mission
    // can no longer be found.
    if (const WelcomeMission* shown = mission()) runTimeline(stateTimeline(*shown, true));
}

// --- handlers ------------------------------------------------------------------------------------------------

engine::Vec2 WelcomeMissionCell::flightStart(int index) const {
    const engine::Sprite* icon = index < kSlots ? m_slots[index].icon : nullptr;
    // The icon's position is relative to its parent, so it is the parent that converts it to world
    // space.
    if (icon && icon->getParent()) return icon->getParent()->convertToWorldSpace(icon->getPosition());
    // A reward past the slots, or of a slot the layout lacks, flies from the row's centre.
    const engine::Size size = getContentSize();
    return convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

void WelcomeMissionCell::onRewardBtn(engine::Ref*) {
    WelcomeMission* claimed = mission();
    // A claim needs a finished, unclaimed mission and a town on stage. The claim flag is what
    // turns away a second tap once it is set.
    if (!claimed || claimed->value < claimed->mission_count || claimed->is_reward || !StageTown::instance()) return;
    // The manager's refresh may redraw the window and this row with it.
    const engine::RefPtr<WelcomeMissionCell> keepAlive(this);
    std::vector<TDManager::ResourceChangeInfo> currencies;
    float delay = 0.f;
    for (std::size_t i = 0; i < claimed->rewards.size(); ++i) {
        // Reward i starts its flight i steps after the first, so they leave one by one.
        // `currencies` is passed along to be filled for the analytics reports below.
        WelcomeMissionReward::pay(claimed->rewards[i], flightStart(static_cast<int>(i)), delay, &currencies);
        delay += kFlightStep;
    }
    // The timeline is named directly because the claim flag was still false at the check above, so
    // stateTimeline() could answer "reward" here.
    runTimeline("complete");
    // Id and type are copied first, because the refresh in takeReward() may change the mission
    // list; `claimed` is not read after that call.
    const int missionId = claimed->mission_id;
    const MissionInfo::MISSION_TYPE type = claimed->mission_type;
    WelcomeMissionMgr::instance()->takeReward(claimed);

    TDManager* analytics = TDManager::instance();
    // The rate is worked out after takeReward(), so it reflects the list as that call left it.
    analytics->trackEventReward("WelcomeMission", missionId, completeRate());
    analytics->trackResourceChange(TDManager::RESOURCE_GET, TDManager::REASON_WELCOME_MISSION_REWARD, currencies);
    // A gift mission reports the same currencies a second time, under the social reason.
    if (type == MissionInfo::SEND_GIFT_FRIEND_TOWN_COUNT) {
        analytics->trackResourceChange(TDManager::RESOURCE_GET, TDManager::REASON_SOCIAL_REWARD, currencies);
    }
}

int WelcomeMissionCell::completeRate() {
    WelcomeMissionEvent* event = EventMgr::instance()->getValidWelcomeMissionEvent();
    // The target type is used as an index into the mission lists, so it is checked against their
    // number first. A missing event or an empty list also gives 0.
    if (!event || event->target_type < 0 || event->target_type >= WelcomeMissionEvent::kTargetTypes) return 0;
    const std::vector<WelcomeMission>& list = event->missions[event->target_type];
    if (list.empty()) return 0;
    const auto rewarded = std::count_if(list.begin(), list.end(), [](const WelcomeMission& m) { return m.is_reward; });
    // The cast drops the fraction: 3 of 7 claimed is 42.86 and reports 42.
    return static_cast<int>(static_cast<float>(rewarded) * 100.0f / static_cast<float>(list.size()));
}

void WelcomeMissionCell::onMoveBtn(engine::Ref*) {
    const WelcomeMission* target = mission();
    StageTown* stage = StageTown::instance();
    if (!target || !stage) return;
    // Closing the window destroys its rows, this one among them.
    const engine::RefPtr<WelcomeMissionCell> keepAlive(this);
    // The caller's name is set before move(), which may open the next screen at once.
    TDManager::instance()->setPreCalledClassName(kCallerName);
    // Type and parameter are passed by value, so move() no longer depends on the mission or the
    // row once the window closes.
    move(*stage, target->mission_type, parameterOf(*target));
}

// --- layout --------------------------------------------------------------------------------------------------

bool WelcomeMissionCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "icon_main", m_icon)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_title", m_title)) return true;
    for (int k = 0; k < kSlots; ++k) {
        // One name can match at most one table entry, and the search stops at the first match. A
        // name that matches nothing ends in false, which leaves it unhandled here.
        if (UI_BIND_MEMBER(target, name, node, kSlotNodes[k], m_slots[k].node)) return true;
        if (UI_BIND_MEMBER(target, name, node, kSlotIcons[k], m_slots[k].icon)) return true;
        if (UI_BIND_MEMBER(target, name, node, kSlotAmounts[k], m_slots[k].amount)) return true;
    }
    if (UI_BIND_MEMBER(target, name, node, "gauge", m_gauge)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_gauge", m_gaugeText)) return true;
    return false;
}

engine::SEL_MenuHandler WelcomeMissionCell::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onReward", menu_selector(WelcomeMissionCell::onRewardBtn)},
                                                         {"onMove", menu_selector(WelcomeMissionCell::onMoveBtn)}});
}

void WelcomeMissionCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The full width is taken from the layout before drawGauge() first resizes the bar. Measured
    // later it would shrink with each draw: half of 200 is 100, and half of that only 50.
    if (m_gauge) m_fullGaugeWidth = m_gauge->getPreferredSize().width;
}
