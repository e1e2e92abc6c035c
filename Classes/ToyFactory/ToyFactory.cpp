/*
 * Runs the factory's production slots: a toy ball becomes a timed toy that finishes by time or for
 * gems, is opened, then placed in a toy building or sold. makeToy fills a slot and starts the
 * periodic step, update watches the slots and stops that step once they are done, and doNextAni
 * turns their state into timelines. Touches on a slot go through onToyPicture, which picks the
 * popup or action its state calls for. Popup callbacks carry the factory's id and slot, and the
 * actions they lead to check the slot again.
 */
#include "ToyFactory/ToyFactory.h"

#include <algorithm>
#include <string>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Frame/SoundMgr.h"
#include "Hud/StageTownHud.h"
#include "Mission/MissionMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuilding.h"
#include "ToyBuilding/ToyBuildingSalePopup.h"
#include "ToyFactory/ToyFactoryOpenPopup.h"
#include "ToyFactory/ToyFactoryToyPicture.h"
#include "ToyFactory/ToyFactoryToyPopup.h"
#include "TownObject/MapObjectToyball.h"
#include "Town/ObjectBalloon.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonFinishPopup.h"
#include "UI/CommonGuidePopup.h"
#include "UI/IconUtil.h"
#include "UI/InfoUI.h"
#include "UI/JellButtonParticle.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/ProductType.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

// Indexed by slot, so "toy_ball_01" is the node of slot 0.
constexpr const char* kToyballMembers[ToyFactory::kSlots] = {"toy_ball_01", "toy_ball_02", "toy_ball_03",
                                                             "toy_ball_04"};
constexpr int kGuideStory = 10006;
constexpr int kInstantFinishGameEvent = 6;
constexpr int kExpId = 1;
constexpr int kToyballStatusStart = 1;  // just started: "start" is still to play

int64_t now() { return EnvMgr::instance()->getCurrentTime(); }

// A null manager and one with nothing running both count as not running. The names are compared as
// text, not as pointers.
bool sequenceRunning(engine::AnimationManager* manager, const char* name) {
    const char* running = manager ? manager->getRunningSequenceName() : nullptr;
    return running && std::string(running) == name;
}

// The toy balls nested in a slot's node: child 1, layers 11 and 12, each child 1 whose child 11 is one.
void setNestedToyballs(MapObjectToyball* node, int itemId) {
    engine::Node* holder = node->getChildByTag(1);
    if (!holder) return;
    for (int layerTag : {11, 12}) {
        engine::Node* layer = holder->getChildByTag(layerTag);
        engine::Node* inner = layer ? layer->getChildByTag(1) : nullptr;
        auto* nested = inner ? dynamic_cast<MapObjectToyball*>(inner->getChildByTag(11)) : nullptr;
        if (nested) nested->setToyball(itemId);
    }
}

// Other building types give NONE, for which sendToyGather reports no mission progress.
int missionOfBuilding(const TbObject& record) {
    switch (record.getType()) {
        case TbObject::SHOWCASE:
            return MissionInfo::PLACE_TOY_SHOWCASE_COUNT;
        case TbObject::TOWN_HALL:
            return MissionInfo::PLACE_TOY_TOWNHALL_COUNT;
        case TbObject::TOY_BOX:
            return MissionInfo::PLACE_TOY_TOYBOX_COUNT;
        default:
            return MissionInfo::NONE;
    }
}

}  // namespace

ToyFactory::~ToyFactory() = default;

// --- loading -----------------------------------------------------------------------------------------------

bool ToyFactory::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The base class gets the name first; only what it does not take is tried against the slots'
    // balls. False means that neither wanted the member.
    if (Building::onAssignCCBMemberVariable(target, memberName, node)) return true;
    for (int slot = 0; slot < kSlots; ++slot)
        if (UI_BIND_MEMBER(target, memberName, node, kToyballMembers[slot], m_toyballs[slot])) return true;
    return false;
}

// Reads the bound ball nodes, so the layout must have assigned its members before this runs. A
// slot with no ball, or whose user object is not an animation manager, ends up with a null
// manager.
void ToyFactory::initToyball() {
    for (int slot = 0; slot < kSlots; ++slot) {
        auto* manager = m_toyballs[slot] ? dynamic_cast<engine::AnimationManager*>(m_toyballs[slot]->getUserObject())
                                         : nullptr;
        m_toyballManagers[slot] = manager;
    }
}

bool ToyFactory::deserialize(const Json::Value& value) {
    const bool read = Building::deserialize(value);
    const Json::Value& list = SafeJson::member(value, "map_toy_list");
    if (list.isArray()) {
        for (const Json::Value& element : list) {
            const int slot = SafeJson::getInt(element, "slot_id");
            // The id indexes fixed arrays of kSlots entries, so an element outside them is dropped
            // and the rest of the list is still read.
            if (slot < 0 || slot >= kSlots) continue;
            m_slots[slot].deserialize(element);
            // Comes after the slot is read, because showOpenBalloon does nothing for a slot
            // without a toy and picks its animation from the status. A toy that is already opened
            // needs no balloon.
            if (!m_slots[slot].isOpened()) showOpenBalloon(slot);
        }
    }
    // Runs even when the list is absent, so the building still gets the timeline of its current
    // state.
    doNextAni();
    return read;
}

// --- the per-second step and pictures ------------------------------------------------------------------------

void ToyFactory::update(float dt) {
    // Three things happen in order: slots that have just completed get their "done" look and
    // balloon, a visible picture gets its time refreshed, and a factory with nothing left to make
    // shuts the step down.
    Building::update(dt);
    for (int slot = 0; slot < kSlots; ++slot) {
        MapToy& toy = m_slots[slot];
        // The status test drops slots already marked finished, so only a toy still in the making
        // is asked whether its time is up.
        if (toy.holdsToy() && toy.getStatus() < ObjectItem::FINISHED && toy.isCompleted()) {
            doNextToyballAni();
            showOpenBalloon(slot);
        }
    }
    // Needs at least one unfinished toy, since a factory that is empty or all done has no
    // remaining time to show.
    if (m_picture && m_picture->isVisible() && !isEmpty() && !isAllItemsCompleted()) m_picture->refreshTime();
    // isAllItemsCompleted is false for an empty factory, so this branch needs at least one toy. It
    // closes the picture and the finish popup, as both offer to wait for or pay for a toy that is
    // now done.
    if (isOpened() && isAllItemsCompleted()) {
        hideToyPicture();
        hideGaugePopup();
        // Nothing is left to time, so the step stops here. makeToy schedules it again when a ball
        // goes into an empty or wholly completed factory.
        unschedule(schedule_selector(Building::update));
        doNextAni();
        if (inMovable()) {
            stopBling();
            startBling();
        }
    }
}

// Builds the timeline name from the picture step and the slots' state, then brings the balls into
// line. With step 2 and a toy in the making it is "step_02_work"; an empty factory with step 0
// falls back to "step_01".
void ToyFactory::doNextAni() {
    const int imgStep = getImgStep();
    std::string name = make_string::format("step_%02d", imgStep > 0 ? imgStep : 1);
    if (isAllItemsCompleted()) name += "_done ";
    else if (!isEmpty()) name += "_work";
    runOwnTimeline(name);
    doNextToyballAni();
}

// Matches every ball node to its slot. A toy just started plays "start" and then "work", one past
// REGISTERED plays "done_change" and then "done", and another held toy plays "work". Repeated
// calls are expected, so a sequence is started only when it is not already running.
void ToyFactory::doNextToyballAni() {
    for (int slot = 0; slot < kSlots; ++slot) {
        MapToy& toy = m_slots[slot];
        MapObjectToyball* node = m_toyballs[slot];
        // A slot whose node is missing must not stay at "just started": it would never finish.
        const bool started = toy.holdsToy() && toy.getStatus() == kToyballStatusStart;
        // The start mark is used up here, while the local flag still remembers it for this pass.
        // The next call therefore sees an ordinary toy in the making and does not play "start"
        // again.
        if (started) toy.setStatus(ObjectItem::REGISTERED);
        if (!node) continue;
        engine::AnimationManager* manager = m_toyballManagers[slot].get();
        if (toy.holdsToy()) {
            node->setVisible(true);
            node->setToyball(toy.getItemId());
            setNestedToyballs(node, toy.getItemId());
            if (started) {
                // The length of "start" is read only once it has really begun; "work" is then
                // queued for the moment it ends.
                if (runIfNotRunning(manager, "start")) runAfter(slot, "work", manager->getSequenceDuration("start"));
            } else if (toy.getStatus() > ObjectItem::REGISTERED) {
                // Both names are checked because the finished look has two stages. Testing
                // "done_change" alone would replay the change each time this runs while "done" is
                // showing.
                if (!sequenceRunning(manager, "done_change") && !sequenceRunning(manager, "done") &&
                    runIfNotRunning(manager, "done_change"))
                    runAfter(slot, "done", manager->getSequenceDuration("done_change"));
            } else {
                runIfNotRunning(manager, "work");
            }
            continue;
        }
        // An empty slot's ball is hidden, except for the last slot at the very time of an upgrade.
        // With 3 slots that is index 2, shown with "new_slot"; a later call, when the clock has
        // moved on, hides it again.
        const bool slotJustAdded = slot == getSlotCount() - 1 && getUpgradedTime() == now();
        node->setVisible(slotJustAdded);
        if (slotJustAdded) runIfNotRunning(manager, "new_slot");
    }
}

// The wait runs on the stage rather than on the factory, and the callback takes only values: the
// id, the slot and its own copy of the sequence name. If the stage or the factory is gone by then,
// nothing plays.
void ToyFactory::runAfter(int slot, const char* after, double delay) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // The factory may leave the map meanwhile: it is found again by its id, never held.
    const int64_t id = getClientActionId();
    const std::string sequence = after;
    stage->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(delay)), engine::CallFunc::create([id, slot, sequence] {
            StageTown* current = StageTown::instance();
            if (ToyFactory* factory = current ? current->toyFactoryOnMap(id) : nullptr) runIfNotRunning(factory->m_toyballManagers[slot].get(), sequence);
        }),
        nullptr));
}

// Creates the slot's balloon on first use and reuses it afterwards, as hideOpenBalloon only makes
// it invisible. Empty slots get none, nor does a factory seen in a neighbour's home.
void ToyFactory::showOpenBalloon(int slot) {
    if (slot < 0 || slot >= kSlots || EnvMgr::instance()->amINeighborHome() || !m_slots[slot].holdsToy()) return;
    if (!m_balloons[slot]) {
        auto* balloon = ObjectBalloon::createByCCB<ObjectBalloon>("ToyFactoryBalloon", "toy_factory_object_reward.ccbi");
        // The balloon hangs on the slot's ball so that it follows it; a slot without a ball node
        // uses the building's UI node instead.
        engine::Node* anchor = m_toyballs[slot] ? m_toyballs[slot] : getUiPosNode();
        if (!balloon || !anchor) return;
        balloon->setPosition(engine::Vec2(0.f, 50.f));
        anchor->addChild(balloon);
        m_balloons[slot] = balloon;
    }
    // Chosen again on each call, since the same balloon first shows "open" while the toy is made
    // and then "completed" when the status becomes FINISHED.
    m_balloons[slot]->playAni(m_slots[slot].getStatus() == ObjectItem::FINISHED ? "completed" : "open");
    m_balloons[slot]->setVisible(true);
}

void ToyFactory::hideOpenBalloon(int slot) {
    if (slot >= 0 && slot < kSlots && m_balloons[slot]) m_balloons[slot]->setVisible(false);
}

// Gives the zero vector for a bad slot or one whose balloon was never made. A hidden balloon still
// gives its icon's position.
engine::Vec2 ToyFactory::getOpenBalloonPos(int slot) const {
    if (slot < 0 || slot >= kSlots || !m_balloons[slot]) return engine::Vec2::ZERO;
    return m_balloons[slot]->getIconPos();
}

void ToyFactory::showToyPicture() {
    Building::showToyPicture();
    if (isEmpty()) return;
    StageTown* stage = StageTown::instance();
    // One picture is kept per factory. The stage is needed only to create it; later calls just
    // show and refresh the one at hand.
    if (!m_picture) {
        if (!stage) return;
        m_picture = ToyFactoryToyPicture::createByCCB();
        if (!m_picture) return;
        m_picture->setToyFactory(this);
        m_picture->setNodePos(getUiPosNode());
        stage->addScreen(m_picture, ZLayer::kHud);
    }
    m_picture->setVisible(true);
    m_picture->refresh();
    // The profile follows the number of held toys, finished and opened ones included: two toys in
    // the slots play "profile_2".
    m_picture->playAni("profile_" + std::to_string(getMakingCount()));
}

void ToyFactory::hideToyPicture() {
    // Without a picture there is nothing to undo, and the building's own hide step is skipped too.
    if (!m_picture) return;
    m_picture->setVisible(false);
    Building::hideToyPicture();
}

// Finds the finish popup by the tag under which onToyPicture adds it, so both must keep using the
// same tag. Does nothing when no such popup is up.
void ToyFactory::hideGaugePopup() {
    StageTown* stage = StageTown::instance();
    auto* popup = stage ? dynamic_cast<CommonFinishPopup*>(stage->getChildByTag(StageTag::kCommonFinish)) : nullptr;
    if (popup) popup->hideUI();
}

// --- touches -----------------------------------------------------------------------------------------------

bool ToyFactory::quonTouchBegan(engine::Touch* touch) { return getParent() ? MapObject::quonTouchBegan(touch) : false; }

bool ToyFactory::quonTouchMoved(engine::Touch* touch) {
    const bool handled = MapObject::quonTouchMoved(touch);
    // The picture goes away once the building is really being dragged, not at the first touch in
    // move mode.
    if (handled && m_picture && m_picture->isVisible() && inMovable() && isMoving()) hideToyPicture();
    return handled;
}

// The order settles overlaps: the picture wins over balloons and balls, and those win over the
// building itself. In move mode the balloons and balls are passed over, so releasing a dragged
// factory does not open a toy.
bool ToyFactory::quonTouchEnded(engine::Touch* touch) {
    if (!touch) return false;
    const engine::Vec2 point = touch->getLocation();
    if (m_picture && m_picture->isVisible() && m_picture->isSelected(point)) {
        // Icons count from 1 and stand for held toys, not slots. With toys in slots 0 and 2, icon
        // 2 becomes index 1 and so slot 2. An icon of 0 becomes -1, which onToyPicture ignores.
        onToyPicture(getSlotByIdx(m_picture->getSelectedIcon() - 1));
        return true;
    }
    if (!inMovable()) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const bool onBalloon = m_balloons[slot] && m_balloons[slot]->isVisible() && m_balloons[slot]->isSelected(point);
            const bool onBall = m_toyballs[slot] && m_toyballs[slot]->isVisible() && m_toyballs[slot]->isSelected(point);
            if (onBalloon || onBall) {
                onToyPicture(slot);
                return true;
            }
        }
    }
    return Building::quonTouchEnded(touch);
}

// The picture and the balloons widen the area that counts as the factory, matching what
// quonTouchEnded is ready to handle.
bool ToyFactory::isSelected(const engine::Vec2& point) {
    if (m_picture && m_picture->isVisible() && m_picture->isSelected(point)) return true;
    for (ObjectBalloon* balloon : m_balloons)
        if (balloon && balloon->isVisible() && balloon->isSelected(point)) return true;
    return Building::isSelected(point);
}

void ToyFactory::onTouched(engine::Touch* touch) {
    // The guide waits for the opening tutorial to finish. Its result is not used, so the picture
    // below can appear in the same touch.
    if (isOpened() && TutorialMgr::instance()->isOpeningCompleted()) onGuideStoty();
    if (isOpened() && !isUpgrading() && !isEmpty()) showToyPicture();
    Building::onTouched(touch);
}

// Only the owner at home can act, and only on a held toy. An unfinished toy leads to the finish
// popup, an opened one to the toy popup with its place and sell choices, and a finished one is
// opened on the spot.
void ToyFactory::onToyPicture(int slot) {
    if (!EnvMgr::instance()->amIHome() || slot < 0 || slot >= kSlots || !m_slots[slot].holdsToy()) return;
    StageTown* stage = StageTown::instance();
    SoundMgr::instance()->playEff("character_touch.mp3", false);
    // Leaves move mode and closes the edit UI before any popup is put up.
    revertMovable();
    if (stage) stage->closeMapObjectEditUI();
    MapToy& toy = m_slots[slot];
    if (!toy.isCompleted()) {
        CommonFinishPopup* popup = stage ? CommonFinishPopup::createByCCB() : nullptr;
        if (!popup) return;
        stage->addScreen(popup, ZLayer::kPopup, StageTag::kCommonFinish);
        const TbToy* record = DataMgr::instance()->getTbToy(toy.getToyId());
        const TbItem* item = DataMgr::instance()->getTbItem(toy.getItemId());
        if (!record || !item) return;
        const int64_t id = getClientActionId();
        // The popup gets the toy's end time for its countdown; its callback leads to
        // doToyComplete, which works out the price anew at that moment.
        popup->start(CommonFinishPopup::GENERAL, item->getMakeTime(), toy.getEndTime(), item->getMakeFlashGem(),
                     toyballIcon(record), engine::CallFunc::create([id, slot] {
                         StageTown* current = StageTown::instance();
                         if (ToyFactory* factory = current ? current->toyFactoryOnMap(id) : nullptr)
                             factory->doToyComplete(slot);
                     }),
                     true);
        return;
    }
    if (toy.isOpened()) {
        openToyPopup(slot, false);
        return;
    }
    openToy(slot);
}

// Shows the toy with two callbacks: one puts up guide arrows to the buildings for placing it, the
// other starts the sale. The toy id is copied into the first, so the arrows are asked for the toy
// that was shown.
void ToyFactory::openToyPopup(int slot, bool afterOpen) {
    StageTown* stage = StageTown::instance();
    ToyFactoryToyPopup* popup = stage ? ToyFactoryToyPopup::createByCCB() : nullptr;
    if (!popup) return;
    const MapToy& toy = m_slots[slot];
    const int toyId = toy.getToyId();
    const int64_t id = getClientActionId();
    popup->setAfterOpenPopup(afterOpen);
    popup->setSelector(engine::CallFunc::create([id, slot, toyId] {
                           StageTown* current = StageTown::instance();
                           if (ToyFactory* factory = current ? current->toyFactoryOnMap(id) : nullptr)
                               current->showGuideArrows(ToyBuildingGuideArrowData(factory, slot), toyId);
                       }),
                       engine::CallFunc::create([id, slot] {
                           StageTown* current = StageTown::instance();
                           if (ToyFactory* factory = current ? current->toyFactoryOnMap(id) : nullptr)
                               factory->onToySell(slot);
                       }));
    popup->setToy(DataMgr::instance()->getTbToy(toyId), toy.isNewToy());
    stage->addScreen(popup, ZLayer::kPopup, StageTag::kToyFactoryToy);
    popup->open();
}

// Starts the guide story only while it is not cleared, with the info popup at its end. Returns
// whether the story was started.
bool ToyFactory::onGuideStoty() {
    TutorialMgr* tutorial = TutorialMgr::instance();
    if (tutorial->isClearStory(kGuideStory)) return false;
    const int64_t id = getClientActionId();
    tutorial->excuteStory(kGuideStory, engine::CallFunc::create([id] {
        StageTown* current = StageTown::instance();
        if (ToyFactory* factory = current ? current->toyFactoryOnMap(id) : nullptr) factory->onGuidePopup();
    }));
    return true;
}

void ToyFactory::onGuidePopup() {
    CommonGuidePopup::openOverTown("toy_factory_popup_info.ccbi");
}

void ToyFactory::playTouchSound() {
    SoundMgr::instance()->playEff(isBusy() ? "toy_factory_working.mp3" : "toy_factory_normal.mp3", false);
}

bool ToyFactory::upgrade(bool now) {
    if (!Building::upgrade(now)) return false;
    // Follows directly on an accepted upgrade, with no building time in between; a refused one
    // stops above.
    upgradeDone();
    return true;
}

// --- queries -----------------------------------------------------------------------------------------------

int ToyFactory::usableSlots() const { return std::clamp(getSlotCount(), 0, kSlots); }

bool ToyFactory::isEmpty() const { return getMakingCount() == 0; }

// Full means no usable slot is free. With no usable slots at all the factory is both empty and
// full, so makeToy refuses.
bool ToyFactory::isFull() const { return getEmptySlot() < 0; }

// False for an empty factory, which callers rely on to tell "nothing to do" from "everything
// done". Otherwise one held toy below FINISHED is enough to make it false.
bool ToyFactory::isAllItemsCompleted() {
    if (isEmpty()) return false;
    for (int slot = 0; slot < usableSlots(); ++slot)
        if (m_slots[slot].holdsToy() && m_slots[slot].getStatus() < ObjectItem::FINISHED) return false;
    return true;
}

bool ToyFactory::isBusy() { return !isEmpty() && !isAllItemsCompleted(); }

// Looks for exactly FINISHED, so toys that are already opened and merely wait to be placed or sold
// do not count.
bool ToyFactory::existFinished() const {
    for (int slot = 0; slot < usableSlots(); ++slot)
        if (m_slots[slot].holdsToy() && m_slots[slot].getStatus() == ObjectItem::FINISHED) return true;
    return false;
}

// Counts every held toy, whether in the making, finished or opened.
int ToyFactory::getMakingCount() const {
    int count = 0;
    for (int slot = 0; slot < usableSlots(); ++slot) count += m_slots[slot].holdsToy() ? 1 : 0;
    return count;
}

// Gives the lowest free slot, or -1 when there is none.
int ToyFactory::getEmptySlot() const {
    for (int slot = 0; slot < usableSlots(); ++slot)
        if (!m_slots[slot].holdsToy()) return slot;
    return -1;
}

MapToy* ToyFactory::getMakingToy(int slot) { return slot >= 0 && slot < kSlots ? &m_slots[slot] : nullptr; }

const MapToy* ToyFactory::getMakingToy(int slot) const {
    return slot >= 0 && slot < kSlots ? &m_slots[slot] : nullptr;
}

// Turns the n-th held toy, from 0, into its slot. The index drops only on held slots: with toys in
// 0 and 2 and n = 1, slot 0 lowers it to 0, slot 1 is passed over and slot 2 is returned. Too
// large an index gives -1.
int ToyFactory::getSlotByIdx(int n) const {
    if (n < 0) return -1;
    for (int slot = 0; slot < usableSlots(); ++slot)
        if (m_slots[slot].holdsToy() && n-- == 0) return slot;
    return -1;
}

// An index with no toy gives slot -1, which getMakingToy turns into null.
MapToy* ToyFactory::getMakingToyByIdx(int n) { return getMakingToy(getSlotByIdx(n)); }

int ToyFactory::getSlotByClientActionId(int64_t clientActionId) const {
    for (int slot = 0; slot < usableSlots(); ++slot)
        if (m_slots[slot].getClientActionId() == clientActionId) return slot;
    return -1;
}

MapToy* ToyFactory::getMakingToyByClientActionId(int64_t clientActionId) {
    return getMakingToy(getSlotByClientActionId(clientActionId));
}

// A missing record or a negative price counts as 0.
int ToyFactory::getUpgradeFlashGem() const {
    const TbObject* record = getTbObject();
    return record ? std::max(record->getFlashGem(), 0) : 0;
}

std::string ToyFactory::toyballIcon(const TbToy* toy) {
    if (!toy) return "";
    const std::string& code = toy->getResourceCode();
    // Letters, digits and "_" only: anything else could reach outside the pictures.
    const bool plain = CommonUtil::isPlainName(code) && code.find('-') == std::string::npos;
    return plain ? IconUtil::getToyballFromResourceCode(code) : "";
}

// Prices a finish by the time already spent, using the ball's recorded make time. For a start at
// 1000 and 600 to make, asking at 1200 gives 200 elapsed, at 900 gives 0 and at 1700 gives 600. A
// toy whose item is unknown costs 0.
int ToyFactory::toyFinishCost(const MapToy& toy, int64_t at) {
    const TbItem* item = DataMgr::instance()->getTbItem(toy.getItemId());
    if (!item) return 0;
    const int64_t makeTime = item->getMakeTime();
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs its bounds in
    // order.
    const int64_t elapsed = std::clamp<int64_t>(at - toy.getStartTime(), 0, std::max<int64_t>(makeTime, 0));
    return CommonUtil::getFallingPrice(item->getMakeFlashGem(), elapsed, makeTime);
}

// --- slot actions ------------------------------------------------------------------------------------------

bool ToyFactory::makeToy(TbItem* toyBall, bool playStart) {
    if (!toyBall) {
        GAME_FAILED_CHECK("item is NULL!");
        return false;
    }
    if (isFull()) {
        InfoUI* toast = InfoUI::createByCCB(false);
        if (toast && getMapLayer()) toast->show(getMapLayer()->getObjectPosOnLayer(this), STR::get("PRODUCE_LIMIT"), false);
        return false;
    }
    const int slot = getEmptySlot();
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(toyBall->getId());
    if (slot < 0 || !toy) return false;
    // Must be asked before the slot is filled: afterwards the factory would be neither empty nor
    // all completed, and a step stopped by update would stay stopped.
    if (isEmpty() || isAllItemsCompleted()) scheduleStep();
    const int64_t at = now();
    MapToy& making = m_slots[slot];
    making.initialize(getClientActionId());
    making.allocate();
    // Set before doNextAni below, which reads this mark to play "start" and then clears it.
    if (playStart) making.setStatus(static_cast<ObjectItem::ITEM_STATUS>(kToyballStatusStart));
    making.setItemId(toyBall->getId());
    making.setToyId(toy->getId());
    making.setStartTime(at);
    // setEndTime only takes effect while the end is 0. A ball that takes 300 started at 5000 ends
    // at 5300.
    making.setEndTime(at + toyBall->getMakeTime());
    sendToyMake(slot);
    doNextAni();
    showOpenBalloon(slot);
    return true;
}

// Does nothing for an empty slot, so the toy id and ball must be set before the call.
void ToyFactory::sendToyMake(int slot) {
    const MapToy* making = getMakingToy(slot);
    const TbToy* toy = making && making->holdsToy() ? DataMgr::instance()->getTbToyLinkItemId(making->getItemId()) : nullptr;
    if (!toy) return;
    Comm::instance()->tbMapToyMake(making->getClientActionId(), getClientActionId(), making->getToyId(), slot);
    TDManager::instance()->trackToyBallOpenStart(toy->getId(), toy->getName(), toy->getGrade());
}

// Pays gems to finish a toy at once. The slot is checked again because the toy may have completed
// or left while the popup was open, and the price is taken for this moment, not for when the popup
// appeared.
void ToyFactory::doToyComplete(int slot) {
    MapToy* making = getMakingToy(slot);
    if (!making || !making->holdsToy() || making->isCompleted()) return;
    StageTown* stage = StageTown::instance();
    InventoryMgr* inventory = InventoryMgr::instance();
    const int64_t at = now();
    const int cost = toyFinishCost(*making, at);
    const int held = inventory->getCurrency(CURRENCY_GEM);
    if (held < cost) {
        // Reports only the missing part: with 3 gems held and a cost of 10, it asks for 7.
        if (stage) stage->showCurrencyShort(CURRENCY_GEM, cost - held);
        return;
    }
    // Only a paid finish moves the end time: a slot still just started would otherwise end unpaid.
    const int64_t endTime = making->getEndTime();
    making->forceEndTime(at);
    // If the toy still does not count as completed with its end set to now, the old end is put
    // back and no gems are taken.
    if (!making->isCompleted()) {
        making->forceEndTime(endTime);
        return;
    }
    inventory->addCurrency(CURRENCY_GEM, -cost, 0);
    if (stage) stage->refreshHUD(false);
    // Comes after the deduction, so the balance reported is what the player has left.
    TDManager::instance()->trackResourceChange(
        TDManager::RESOURCE_COST, TDManager::REASON_TOY_BALL_OPENING_INSTANT,
        {{CommonUtil::replaceCurrencyType2Str(CURRENCY_GEM), cost, inventory->getCurrency(CURRENCY_GEM)}});
    AdjustCaller::instance()->sendGameEvent(kInstantFinishGameEvent);
    if (stage) stage->closeMapObjectEditUI();
    if (JellButtonParticle* burst = JellButtonParticle::createByCCB()) burst->play(this, cost);
    Comm::instance()->tbMapToyFinishCost(making->getClientActionId(), getClientActionId(), cost);
    showOpenBalloon(slot);
    doNextAni();
}

// Opens a toy whose status is past REGISTERED. The popup is only the show: without a stage or
// popup the toy is still marked opened and reported.
bool ToyFactory::openToy(int slot) {
    MapToy* toy = getMakingToy(slot);
    if (!toy || !toy->holdsToy() || toy->getStatus() <= ObjectItem::REGISTERED) return false;
    StageTown* stage = StageTown::instance();
    const TbToy* record = DataMgr::instance()->getTbToy(toy->getToyId());
    ToyFactoryOpenPopup* popup = stage ? ToyFactoryOpenPopup::createByCCB() : nullptr;
    if (popup) {
        const int64_t id = getClientActionId();
        popup->setSelector(engine::CallFunc::create([id, slot] {
            StageTown* current = StageTown::instance();
            if (ToyFactory* factory = current ? current->toyFactoryOnMap(id) : nullptr) factory->onToyOpenPopupClose(slot);
        }));
        popup->setToy(record);
        stage->addScreen(popup, ZLayer::kPopup);
        popup->open();
    }
    // Set before doNextAni, which draws from the new status; it also makes the next touch on the
    // slot lead to the toy popup.
    toy->setOpened();
    hideOpenBalloon(slot);
    hideGaugePopup();
    sendToyOpen(toy);
    doNextAni();
    if (record) {
        const TbItem* item = DataMgr::instance()->getTbItem(record->getLinkItemId());
        const int64_t makeTime = item ? item->getMakeTime() : 0;
        // The last value tells whether the toy was finished early. A start of 1000, an end moved
        // to 1200 and a make time of 600 give 200 < 600, so true; an unmoved end of 1600 gives
        // false.
        TDManager::instance()->trackToyBallOpenEnd(record->getId(), record->getGrade(), now() - toy->getStartTime(),
                                                   toy->getEndTime() - toy->getStartTime() < makeTime);
    }
    return true;
}

void ToyFactory::sendToyOpen(const MapToy* toy) {
    if (toy) Comm::instance()->tbMapToyOpen(toy->getClientActionId(), getClientActionId());
}

// Follows the opening show with the toy popup and the experience effect. The slot is tested again,
// as it may have been emptied in the meantime.
void ToyFactory::onToyOpenPopupClose(int slot) {
    const MapToy* toy = getMakingToy(slot);
    if (!toy || !toy->holdsToy()) return;
    openToyPopup(slot, true);
    StageTown* stage = StageTown::instance();
    const TbItem* item = DataMgr::instance()->getTbItem(toy->getItemId());
    if (stage && getParent() && item) {
        // The position is relative to the parent, hence the conversion and the need for a parent.
        stage->showEffect(getParent()->convertToWorldSpace(getPosition()), PRODUCT_ETC, kExpId, item->getOpenExp(),
                          false, 0.f);
    }
}

// Stores the flag that openToyPopup passes on to its popup. An id that matches no usable slot is
// ignored.
void ToyFactory::setToyOpenData(int64_t clientActionId, bool isNew) {
    if (MapToy* toy = getMakingToyByClientActionId(clientActionId)) toy->setNewToy(isNew);
}

// A null building means that no place was found for the toy, and the player gets the no-room
// message. Otherwise the timelines are redrawn after the move.
bool ToyFactory::gatherToy(int slot, ToyBuilding* building) {
    if (!building) {
        ToyBuilding::showNoRoomMessage();
        return false;
    }
    sendToyGather(slot, building);
    doNextAni();
    return true;
}

// Moves a toy from its slot into a building. Checks come first, then the toy is created and handed
// over, and only after the building has taken it do the counter, missions, server message and
// points follow. The slot is emptied last.
bool ToyFactory::sendToyGather(int slot, ToyBuilding* building) {
    MapToy* finished = getMakingToy(slot);
    if (!finished || !finished->holdsToy() || !building || !building->getTbObject()) return false;
    const TbToy* record = DataMgr::instance()->getTbToy(finished->getToyId());
    if (!record) return false;
    EnvMgr* env = EnvMgr::instance();
    ToyMgr* toys = ToyMgr::instance();
    const int64_t at = now();
    // The building's answer comes first: a refused toy must leave the slot, the counter and the server alone.
    if (building->isFull() || !building->isValidToy(record->getId())) return false;
    // Only read here; the counter moves on after the building has accepted the toy, so a refusal
    // leaves the id free for the next use.
    const int64_t toyClientActionId = env->getClientActionId();
    Toy* toy = toys->addToy(toyClientActionId, record->getId(), at, 1, -1, 0, 0, 0, 0, building->getClientActionId(), at);
    if (!toy) return false;
    if (!building->addToy(toy, true)) {
        // Takes back the toy just registered, so a refused toy does not stay in the player's
        // collection without a building.
        toys->removeToy(toy);
        return false;
    }
    env->increaseClientActionId();
    toy->setMapObjectType(building->getTbObject()->getTypeName());
    const int mission = missionOfBuilding(*building->getTbObject());
    MissionMgr* missions = MissionMgr::instance();
    if (mission != MissionInfo::NONE) missions->onUpdateMission(static_cast<MissionInfo::MISSION_TYPE>(mission), 1, 0, false);
    Comm::instance()->tbMapToyGather(finished->getClientActionId(), getClientActionId(), building->getClientActionId(),
                                     toyClientActionId);
    const int points = toys->checkGetCollectionPoint(toy, true);
    if (points > 0) ToyMgr::earnCollectionPoints(points);
    missions->onToyCollect(record);
    TDManager::instance()->trackToyBallPlace(building->getTbObject()->getId(), record->getId(), record->getName(), 1,
                                             record->getGrade(), building->getTbObject()->getName());
    // Comes after the server message, which still needs the slot toy's own id. From here holdsToy
    // is false and the slot can take a new ball.
    finished->deallocate();
    hideOpenBalloon(slot);
    return true;
}

// Only asks for confirmation; the sale itself is left to doToySell, so closing the popup without
// confirming changes nothing here.
void ToyFactory::onToySell(int slot) {
    const MapToy* toy = getMakingToy(slot);
    StageTown* stage = StageTown::instance();
    if (!toy || !toy->holdsToy() || !stage) return;
    ToyBuildingSalePopup* popup = ToyBuildingSalePopup::createByCCB();
    if (!popup) return;
    const int64_t id = getClientActionId();
    popup->setSelector(engine::CallFunc::create([id, slot] {
        StageTown* current = StageTown::instance();
        if (ToyFactory* factory = current ? current->toyFactoryOnMap(id) : nullptr) factory->doToySell(slot);
    }));
    popup->setToy(DataMgr::instance()->getTbToy(toy->getToyId()), 1);
    stage->addScreen(popup, ZLayer::kPopup);
    popup->open();
}

// Looks the toy up again, since the slot may have changed while the popup was open. A toy that may
// not be sold brings an error message and keeps its slot.
void ToyFactory::doToySell(int slot) {
    MapToy* toy = getMakingToy(slot);
    const TbToy* record = toy && toy->holdsToy() ? DataMgr::instance()->getTbToy(toy->getToyId()) : nullptr;
    if (!record) return;
    StageTown* stage = StageTown::instance();
    if (!record->isSellable()) {
        if (stage) stage->showMessage(STR::getUIText("ERROR_OCCURRED"), MsgBox::TYPE_OK, "", 0.f);
        return;
    }
    TDManager::instance()->trackItemSell(record->getId(), "TOY", "ToyFactory");
    Comm::instance()->tbMapToySell(toy->getClientActionId(), getClientActionId());
    if (stage) stage->showCoinEffect(this, record->getSellPriceCoin(), 0.f, true);
    // The sale is reported and the coins shown before this, while the slot still holds the toy;
    // the redraw comes after, so the ball is then treated as empty.
    toy->deallocate();
    hideOpenBalloon(slot);
    doNextAni();
}
