/*
 * Keeps the toys of a building in one sorted list and moves them between buildings, telling the
 * server of each completed move. A move removes the toy here, offers it to the target and puts it
 * back if refused, so a toy is listed in one building at a time. Removal also clears the toy's
 * earning start time, which callers must save if they need it. The guide arrow leaves a remembered
 * target that the next tap on the building uses up before any ordinary tap handling. The remaining
 * methods cover touch tests, sounds, the placement effect and turning the building with its toys.
 */
#include "ToyBuilding/ToyBuilding.h"

#include <string>

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Toy/Toy.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/GuideArrow.h"
#include "UI/MsgBox.h"
#include "UI/SingleEffect.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kPollEffectFile = "eff_toy_place_building.ccbi";

}  // namespace

ToyBuilding::ToyBuilding() = default;
// Defined here rather than in the header, which only forward-declares Toy, while destroying the
// list needs the full type.
ToyBuilding::~ToyBuilding() = default;

// --- the toys ----------------------------------------------------------------------------------------------

bool ToyBuilding::takes(Toy* toy) const { return toy && !isFull() && !_toys.contains(toy); }

bool ToyBuilding::addToy(Toy* toy, bool) {
    if (!toy) {
        GAME_FAILED_CHECK("toy is NULL.");
        return false;
    }
    if (!takes(toy)) return false;
    _toys.pushBack(toy);
    std::vector<Toy*> sorted = _toys.data();
    ToyMgr::setSortToys(sorted, _sortType);
    _toys = engine::Vector<Toy*>();
    for (Toy* held : sorted) _toys.pushBack(held);
    // Removal leaves the old link standing, so this is where a moved toy stops naming its former
    // building.
    toy->setBuilding(this);
    return true;
}

void ToyBuilding::removeToy(Toy* toy) {
    if (!toy) return;
    // Held here while the list lets go of it.
    const engine::RefPtr<Toy> keep(toy);
    _toys.eraseObject(toy);
    // Runs for an unlisted toy too. Zero means not earning, the same value setToyCross writes for
    // a toy in the lab.
    toy->setAutogenStartTime(0);
}

void ToyBuilding::removeToy(long toyClientActionId) {
    // Ends in the virtual overload for a toy pointer, so a derived building that overrides that
    // one is served by both forms.
    if (Toy* toy = findToy(toyClientActionId)) removeToy(toy);
}

bool ToyBuilding::isValidToy(int) const { return true; }

Toy* ToyBuilding::getToy(int index) const {
    // The sign is tested first, so a negative index never reaches the cast to an unsigned type.
    // With 3 toys, 0 to 2 are valid and 3 gives null.
    return index >= 0 && index < static_cast<int>(_toys.size()) ? _toys.at(static_cast<std::size_t>(index)) : nullptr;
}

Toy* ToyBuilding::findToy(long toyClientActionId) const {
    for (Toy* toy : _toys)
        if (toy->getClientActionId() == toyClientActionId) return toy;
    return nullptr;
}

void ToyBuilding::setSortType(ToyMgr::TOY_SORT_TYPE type) {
    if (type == _sortType) return;
    _sortType = type;
    std::vector<Toy*> sorted = _toys.data();
    ToyMgr::setSortToys(sorted, _sortType);
    // The new list is filled before it replaces the old one, so the toys are held by at least one
    // list throughout.
    engine::Vector<Toy*> resorted;
    for (Toy* held : sorted) resorted.pushBack(held);
    _toys = resorted;
}

void ToyBuilding::nextSortType() {
    switch (_sortType) {
        case ToyMgr::TOY_SORT_POLL_ASC: setSortType(ToyMgr::TOY_SORT_LEVEL); break;
        case ToyMgr::TOY_SORT_LEVEL: setSortType(ToyMgr::TOY_SORT_GRADE); break;
        case ToyMgr::TOY_SORT_GRADE: setSortType(ToyMgr::TOY_SORT_POLL_ASC); break;
        // Descending place order and the unsorted state are outside the cycle and stay as they
        // are.
        default: break;
    }
}

const char* ToyBuilding::sortTypeTextKey(ToyMgr::TOY_SORT_TYPE type) {
    switch (type) {
        case ToyMgr::TOY_SORT_POLL_ASC:
        case ToyMgr::TOY_SORT_POLL_DES: return "PLACE";
        case ToyMgr::TOY_SORT_LEVEL: return "LEVEL";
        case ToyMgr::TOY_SORT_GRADE: return "RANK";
        default: return nullptr;
    }
}

// --- moves and the toy lab -----------------------------------------------------------------------------------

void ToyBuilding::moveToy(ToyBuilding* target, long toyClientActionId) {
    Toy* toy = findToy(toyClientActionId);
    // Room is checked before the toy, so a full target brings the message even for an id not held
    // here. With room but an unknown id, doMoveToy receives null and quietly does nothing.
    if (!target || target->isFull()) {
        showNoRoomMessage();
        return;
    }
    doMoveToy(toy, target);
}

void ToyBuilding::doMoveToy(Toy* toy, ToyBuilding* target) {
    // A toy the target would refuse stays where it is, earning as before.
    if (!toy || !target || !_toys.contains(toy) || !target->takes(toy)) return;
    // Between leaving this list and joining the target's, the toy may have no other holder. This
    // reference keeps it alive for the whole move, including the way back.
    const engine::RefPtr<Toy> keep(toy);
    // Saved now because removeToy sets it to 0. If the toy was earning since 5000 and the target
    // refuses it, 5000 is written back after the return.
    const int64_t earningSince = toy->getAutogenStartTime();
    removeToy(toy);
    // The checks above are the common ones. addToy is virtual, so a derived building can still say
    // no at this point.
    if (!target->addToy(toy, true)) {
        // A kind of its own refused it: it goes back as it was.
        addToy(toy, false);
        toy->setAutogenStartTime(earningSince);
        return;
    }
    // Sent only once the target holds the toy, so a refused move never reaches the server.
    Comm::instance()->tbToyMapObjectMove(toy->getClientActionId(), getClientActionId(), target->getClientActionId());
    const TbObject* place = target->getTbObject();
    const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
    // Missing table records skip only the tracking; the move itself stands.
    if (place && record)
        TDManager::instance()->trackToyBallPlace(place->getId(), toy->getId(), record->getName(), toy->getLevel(),
                                                 static_cast<int32_t>(record->getGrade()), place->getName());
}

void ToyBuilding::showNoRoomMessage() {
    if (StageTown* stage = StageTown::instance())
        stage->showMessage(STR::getUIText("TOY_PLACEMENT_NOT_ENOUGH_2"), MsgBox::TYPE_OK, "", 0.f);
}

void ToyBuilding::setToyCross(Toy* toy, bool inLab, int64_t time) {
    // The early return protects the start time. A toy back from the lab at 900 earns from 900, and
    // a second return call with 950 changes nothing.
    if (!toy || toy->isInToyLab() == inLab) return;
    toy->setInToyLab(inLab);
    toy->setAutogenStartTime(inLab ? 0 : time);
}

void ToyBuilding::setToyCross(long toyClientActionId, bool inLab, int64_t time) {
    if (Toy* toy = findToy(toyClientActionId)) setToyCross(toy, inLab, time);
}

// --- placement effect ----------------------------------------------------------------------------------------

void ToyBuilding::showPollEffect(Toy* toy) {
    if (!_pollEffect) {
        _pollEffect = SingleEffect::createByCCB("SingleEffect", kPollEffectFile);
        // When the layout cannot be read, no animation runs and onEndOfPollEffect is not called.
        // Derived classes can ask hasPollEffect to notice this.
        if (!_pollEffect) return;
        addChild(_pollEffect);
    }
    const bool townHall = m_tbObject && m_tbObject->getType() == TbObject::TOWN_HALL;
    // The callback owns a reference, so the toy is still there when the animation ends, even if
    // the building has let go of it meanwhile.
    const engine::RefPtr<Toy> placed(toy);
    _pollEffect->runAnimation(townHall ? "place_townhall" : "place",
                              engine::CallFunc::create([this, placed] { onEndOfPollEffect(placed.get()); }));
}

// --- guide arrow -------------------------------------------------------------------------------------------

// The stage's single arrows stand on a map object under the same tag: one look-up finds either.
GuideArrow* ToyBuilding::guideArrow() const {
    return dynamic_cast<GuideArrow*>(getChildByTag(StageTown::kGuideArrowTag));
}

void ToyBuilding::showGuideArrow(const ToyBuildingGuideArrowData& target) {
    GuideArrow* arrow = guideArrow();
    if (!arrow) {
        arrow = GuideArrow::createByCCB();
        if (!arrow) return;
        addChild(arrow, 0, StageTown::kGuideArrowTag);
    }
    // With clicks disabled on the arrow, the tap is left to the building, whose onTouched then
    // serves the target.
    arrow->setEnabledClick(false);
    arrow->show();
    // Replaces the whole target. Either constructor with arguments leaves the other pair at its
    // defaults, so a factory slot and a toy move are not pending together.
    _guideArrowTarget = target;
}

void ToyBuilding::hideGuideArrow() {
    GuideArrow* arrow = guideArrow();
    if (!arrow) return;
    arrow->setVisible(false);
    // The hidden arrow remains a child and is still found by its tag. A selector left on it would
    // let checkGuideArrow take the next tap.
    arrow->setSelector(nullptr);
    _guideArrowTarget.clear();
}

bool ToyBuilding::checkGuideArrow() {
    GuideArrow* arrow = guideArrow();
    if (!arrow || !arrow->getSelector()) return false;
    arrow->onClick();
    return true;
}

bool ToyBuilding::checkToyLocate() {
    ToyFactory* factory = _guideArrowTarget.factory;
    if (!factory) return false;
    // Slot and factory are copied and the target reset before the stage is called. A target set
    // during that call therefore survives it, and the next tap does not repeat this one. The tap
    // counts as used even when there is no stage.
    const int slot = _guideArrowTarget.slot;
    _guideArrowTarget.factory = nullptr;
    _guideArrowTarget.slot = -1;
    if (StageTown* stage = StageTown::instance()) stage->gatherToy(factory, slot, this);
    return true;
}

bool ToyBuilding::checkToyMove() {
    // Same order as in checkToyLocate: copy, reset, then call. The remembered building is the
    // source and this one the destination.
    ToyBuilding* from = _guideArrowTarget.building;
    if (!from) return false;
    const long toyClientActionId = _guideArrowTarget.toyClientActionId;
    _guideArrowTarget.building = nullptr;
    _guideArrowTarget.toyClientActionId = 0;
    if (StageTown* stage = StageTown::instance()) stage->moveToy(from, this, toyClientActionId);
    return true;
}

// --- map object ----------------------------------------------------------------------------------------------

bool ToyBuilding::quonTouchBegan(engine::Touch* touch) {
    // Refusing the touch at its start keeps the rest of the gesture from this building while
    // visiting a neighbour.
    if (EnvMgr::instance()->amINeighborHome()) return false;
    return Building::quonTouchBegan(touch);
}

bool ToyBuilding::isSelected(const engine::Vec2& point) {
    TownMapLayer* map = getMapLayer();
    if (!map) return false;
    // The base test comes first, and the footprint is worked out only when it misses.
    if (Building::isSelected(point)) return true;
    const engine::Size tile = map->aTileSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    engine::Vec2 local = map->convertToMapSpace(point);
    // Half a tile, divided by the content scale to match map space. A tile of 128 by 64 at scale 2
    // shifts the point by 32 and 16 before the tile under it is looked up.
    local.x -= tile.width * 0.5f / scale;
    local.y -= tile.height * 0.5f / scale;
    return isCellOf(map->tileArrayAt(getTilePos(), getTileSize()), map->tileAt(local));
}

void ToyBuilding::onTouched(engine::Touch* touch) {
    // The order matters: the first check that takes the tap ends the handling, and the base tap
    // runs only when all three decline.
    if (checkGuideArrow() || checkToyLocate() || checkToyMove()) return;
    Building::onTouched(touch);
}

void ToyBuilding::onPlaced() {
    // Keeps the building alive until the cell list has been trimmed, in case placing it drops
    // another reference.
    const engine::RefPtr<ToyBuilding> self(this);
    MapObject::onPlaced();
    if (!m_cells.empty()) m_cells.erase(m_cells.begin());
}

void ToyBuilding::playTouchSound() {
    SoundMgr* sound = SoundMgr::instance();
    if (_touchSounding) sound->stopEff(_touchSound);
    // Cleared before the early return below, so a building without a playable sound does not keep
    // a stale id to stop next time.
    _touchSounding = false;
    const std::string code = m_tbObject ? m_tbObject->getResourceCode() : std::string();
    // The code becomes a file name: anything but a plain name names no sound.
    if (!CommonUtil::isPlainName(code)) return;
    // A code of "shelf" gives "shelf_touch.mp3" with no toys inside and "shelf_work.mp3" with at
    // least one.
    const std::string file = code + (isEmpty() ? "_touch.mp3" : "_work.mp3");
    _touchSound = sound->playEff(file.c_str(), NodeUtil::worldPositionOf(this));
    _touchSounding = true;
}

void ToyBuilding::setFlip(bool flip) {
    Building::setFlip(flip);
    for (Toy* toy : _toys) {
        toy->setBuildingFlip(flip);
        // Drawn afresh for each toy, so the toys of one building can play different idles after a
        // turn.
        if (GameRandom::between(0, 9) < 5) {
            toy->animateIdle1Fast();
        } else {
            toy->animateIdle2Fast();
        }
        toy->resumeMoving();
    }
}

void ToyBuilding::setMovable() {
    Building::setMovable();
    for (Toy* toy : _toys) toy->hideTalkbox();
}
