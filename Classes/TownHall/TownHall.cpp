/*
 * Takes toys into the town hall and moves them between the building, the town map and the toy lab.
 * A toy put in by the player stores its collection points and plays the placement effect; the end
 * of that effect polls it through ToyMgr and queues the camera move and the toy's own effects on
 * the stage. The base class decides first whether a toy is accepted, so a refused one touches
 * neither the map nor the points.
 */
#include "TownHall/TownHall.h"

#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

// --- the toys --------------------------------------------------------------------------------------------------

bool TownHall::addToy(Toy* toy, bool placeNow) {
    if (!ToyBuilding::addToy(toy, placeNow)) return false;
    if (!placeNow) {
        ToyMgr::instance()->pollToy(toy, false);
        return true;
    }
    toy->setAutogenStartTime(EnvMgr::instance()->getCurrentTime());
    // Stored before the effect starts because onEndOfPollEffect reads it, possibly within this
    // same call when there is no effect layout.
    m_collectionPoint = ToyMgr::instance()->checkGetCollectionPoint(toy, false);
    showPollEffect(toy);
    // Without its effect layout nothing would end the effect: the toy steps out at once.
    if (!hasPollEffect()) onEndOfPollEffect(toy);
    return true;
}

void TownHall::removeToy(Toy* toy) {
    if (!toy) return;
    // Holds the toy through both calls, since either may drop a reference to it.
    const engine::RefPtr<Toy> keep(toy);
    ToyMgr::instance()->keepToy(toy);
    ToyBuilding::removeToy(toy);
}

void TownHall::setToyCross(Toy* toy, bool inLab, int64_t time) {
    if (!toy || toy->isInToyLab() == inLab) return;
    ToyBuilding::setToyCross(toy, inLab, time);
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    if (inLab) {
        if (map) map->removeObject(toy);
        toy->hideAutogenCoinBalloon();
    } else {
        if (map) map->addObject(toy);
        toy->resumeMoving();
    }
}

void TownHall::onEndOfPollEffect(Toy* toy) {
    if (!toy) return;
    // The sequence below outlives this call and maybe the town hall: it holds the toy itself.
    const engine::RefPtr<Toy> placed(toy);
    // Done before the stage check, so the toy is polled even when there is no stage to show it on.
    ToyMgr::instance()->pollToy(toy, true);
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    stage->centerMapPos(toy, engine::Vec2::ZERO, kCameraSeconds);
    const int points = m_collectionPoint;
    engine::FiniteTimeAction* pointEffect = nullptr;
    if (points >= 1) {
        pointEffect = engine::CallFunc::create([placed, points] { placed->showCollectedPointEffect(points); });
    } else {
        // With 0 points a zero-length delay fills the third place, so the sequence has the same
        // shape either way.
        pointEffect = engine::DelayTime::create(0.f);
    }
    stage->runAction(engine::Sequence::create({engine::DelayTime::create(kStepOutDelay),
                                               engine::CallFunc::create([placed] { placed->showPollEffect(); }),
                                               pointEffect}));
}

// --- building --------------------------------------------------------------------------------------------------

void TownHall::openFinishCost(int gems) {
    if (!StageTown::instance()) return;
    if (gems < 1) {
        GAME_FAILED_CHECK("gem is invalid");
        return;
    }
    finishConstructionWithGems(gems, true);
}

void TownHall::playTouchSound() { SoundMgr::instance()->playEff(kTouchSound, false); }
