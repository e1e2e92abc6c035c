// Feeding candy from the toy detail popup: each press is applied at once and counted; the count leaves in one
// batch once the presses pause, at a level-up that earns collection points, or when the popup closes.
#include "ToyBuilding/ToyBuildingToyPopup.h"

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/InventoryMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbObject.h"
#include "Frame/STR.h"
#include "Frame/ScreenLog.h"
#include "Frame/SoundMgr.h"
#include "Mission/MissionMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuildingToyStyleUpCutScene.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/MsgBox.h"
#include "UI/NewMark.h"
#include "UI/SingleEffect.h"
#include "UI/SingleEffectLabel.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/layout/Timeline.h"

namespace {

constexpr const char* kFeedingEffectFile = "eff_candy_feeding.ccbi";
constexpr float kCentreMapSeconds = 0.3f;
// Where the feeding effect plays when its marker is not in the tree.
const engine::Vec2 kFeedingEffectFallback(130.f, 200.f);

// A null manager counts as having no timeline, so the caller need not wait for an end callback
// that would never come.
bool hasTimeline(engine::AnimationManager* manager, const char* name) {
    return manager && manager->getSequenceId(name) != engine::Timeline::NO_TIMELINE;
}

}  // namespace

// Everything is applied locally at once: candy spent, experience added, labels refreshed. Only the
// press count waits for reqFeed. A toy at its maximum level is refused before anything is spent.
void ToyBuildingToyPopup::onAddCandy(engine::Ref*) {
    if (!m_toy || ToyMgr::instance()->isMaxLevel(m_toy->getClientActionId())) return;
    const engine::RefPtr<ToyBuildingToyPopup> self(this);  // the opener's level-up call may close the popup
    const int cost = m_toy->getRequiredCandy();
    InventoryMgr* inventory = InventoryMgr::instance();
    const int candy = inventory->getCurrency(CURRENCY_CANDY);
    StageTown* stage = StageTown::instance();
    // With a cost of 50 and 30 candy in hand the message asks for the missing 20. This branch
    // returns before the count and the currency change, so a refused press is never sent.
    if (candy < cost) {
        MsgBox* box = stage ? MsgBox::createWithFormat(make_string::format(STR::getUIText("CANDY_LACK_POPUP"), cost - candy),
                                                       MsgBox::TYPE_OK_CANCEL, "", STR::getUIText("OK"),
                                                       STR::getUIText("CANCLE"), false, "")
                            : nullptr;
        if (!box) return;
        // Both answers hold the popup through `self`, so it still exists when the box runs one of
        // them.
        box->setSelector(engine::CallFunc::create([self] { self->moveCandyShop(); }),
                         engine::CallFunc::create([self] { self->moveCandyFactory(); }));
        stage->addScreen(box, ZLayer::kPopup);
        box->open();
        return;
    }
    if (m_effCandyFeeding) {
        showCandyEffect();
        SoundMgr::instance()->playEff("toy_candy_feeding_scene.mp3", false);
    }
    // Counted before the level-up steps, because those may call reqFeed and the batch must include
    // this very press. Resetting the elapsed time keeps quick presses together in one batch.
    ++m_feedCount;
    m_feedElapsed = 0.f;
    inventory->addCurrency(CURRENCY_CANDY, -cost, 0);
    if (stage) stage->refreshHUD(false);
    // Level and step are read before addExp, which may change both; the comparison afterwards
    // tells a plain press from a level-up or a step-up.
    const int levelBefore = m_toy->getLevel();
    const int stepBefore = m_toy->getStep();
    m_toy->addExp();
    updateExp();
    if (m_toy->getLevel() != levelBefore) onLevelUp(stepBefore);
    MissionMgr::instance()->onUpdateMission(MissionInfo::FEED_TOY_COUNT, 1, 0, false);
}

// Starts the level-up timeline for the current view, then brings the figure, points, missions and
// labels up to date. When the step changed too, the style-up scene follows, normally from
// onTimelineEnd.
void ToyBuildingToyPopup::onLevelUp(int stepBefore) {
    TDManager::instance()->trackToyLevelup(m_toy->getLevel());
    repositionCoinText();
    engine::AnimationManager* manager = getAnimationManager();
    const char* levelUp = isToyballView() ? "toy_ball_lv_up_effect" : "toy_lv_up_effect";
    // Stays false when the layout lacks the timeline, so nothing waits for an end that cannot
    // come.
    m_levelUpRunning = hasTimeline(manager, levelUp);
    if (manager) runSequence(levelUp);
    if (m_levelupEffect) {
        m_levelupEffect->setVisible(true);
        m_levelupEffect->runAnimation("open", nullptr);
    }
    SoundMgr::instance()->playEff("toy_level_up_scene.mp3", false);
    if (m_toy->getStep() != stepBefore) {
        if (manager) {
            if (StageTown* stage = StageTown::instance()) stage->showPacketLoading(false, false);
            // Records that this popup answers for the wait layer until the scene opens;
            // hideStyleUpWait acts only while it is set.
            m_styleUpWait = true;
            // a level-up timeline that cannot run never ends: the scene comes at once
            if (m_levelUpRunning) {
                m_styleUpAfterLevelUp = true;
            } else {
                showStyleUpCutScene();
            }
        }
        // The figure on show is a separate child found by its tag and may be absent; m_toy is
        // animated either way.
        if (Toy* figure = m_nodeToy ? dynamic_cast<Toy*>(m_nodeToy->getChildByTag(kToyTag)) : nullptr) {
            figure->animateClickToIdle();
        }
        m_toy->animateClickToMove();
    }
    const int points = ToyMgr::instance()->checkGetCollectionPoint(m_toy, true);
    if (points > 0) addCollectionPoints(points);
    MissionMgr::instance()->onToyLevelCollect(m_toy);
    updateLevel();
    refreshPosAndVisible();
    // Kept last because the callback may close the popup; the reference held in onAddCandy keeps
    // the object alive until that method returns.
    if (m_levelupCallFunc) m_levelupCallFunc();
}

void ToyBuildingToyPopup::addCollectionPoints(int points) {
    if (m_pointEffect) {
        m_pointEffect->setVisible(true);
        m_pointEffect->setLabel(make_string::format("+%d", points));
        m_pointEffect->runAnimation("open", nullptr);
    }
    CommonUtil::setVisible(m_newMark, true);
    // The pending feeds leave before the points are earned, so the presses that led to the new
    // level are sent first.
    reqFeed();
    ToyMgr::earnCollectionPoints(points);
}

// Other timelines of the popup end here too, so both the flag and the finished timeline's name
// must match before anything happens. Then either the style-up scene opens or the coin line goes
// back to its place.
void ToyBuildingToyPopup::onTimelineEnd() {
    if (!m_levelUpRunning) return;
    engine::AnimationManager* manager = getAnimationManager();
    const std::string& ended = manager ? manager->getLastCompletedSequenceName() : std::string();
    if (ended != "toy_lv_up_effect" && ended != "toy_ball_lv_up_effect") return;
    m_levelUpRunning = false;
    if (m_styleUpAfterLevelUp) {
        // Cleared before the scene is shown, so one step-up opens one scene.
        m_styleUpAfterLevelUp = false;
        showStyleUpCutScene();
    } else {
        repositionCoinText();
    }
}

// Besides the labels, this gives the figure its new level, shows the candy cost that now applies
// and rolls the coin rate up from the last one shown. The points are refreshed only while their
// tab is open.
void ToyBuildingToyPopup::updateLevel() {
    if (!m_toy) return;
    const std::string level = make_string::format("Lv.%d", m_toy->getLevel());
    CommonUtil::setString(m_lblLevel, level);
    CommonUtil::setString(m_lblLevel2, level);
    if (Toy* figure = m_nodeToy ? dynamic_cast<Toy*>(m_nodeToy->getChildByTag(kToyTag)) : nullptr) {
        figure->setLevel(m_toy->getLevel());
        figure->animateRandomDisplay(nullptr);
    }
    CommonUtil::setString(m_lblRequiredCandy, make_string::formatNumber(m_toy->getRequiredCandy()));
    setAutogenCoin(true);
    if (isPointTab()) updatePoint();
}

// --- the batch -----------------------------------------------------------------------------------------------

void ToyBuildingToyPopup::updateFeedTimer(float dt) {
    // With ticks of about one second, a press sets the elapsed time to 0, the next tick makes it 1
    // and the second reaches kFeedBatchDelay and sends. A press in between starts the wait again.
    if (m_feedCount <= 0) return;
    m_feedElapsed += dt;
    if (m_feedElapsed >= kFeedBatchDelay) reqFeed();
}

// Three presses become one call with a count of 3. The count is cleared right after, so the timer,
// a level-up and the closing popup can each call this without sending a press twice.
void ToyBuildingToyPopup::reqFeed() {
    if (!m_toy || m_feedCount <= 0) return;
    Comm::instance()->tbToyFeedBatch(m_toy->getClientActionId(), m_toy->getId(), m_feedCount);
    m_feedCount = 0;
    m_feedElapsed = 0.f;
}

// --- the candy shortage --------------------------------------------------------------------------------------

void ToyBuildingToyPopup::moveCandyShop() {
    if (StageTown* stage = StageTown::instance()) stage->openCurrencyShopUI(CURRENCY_CANDY);
    close();
}

// Centres the map on the first candy factory found, then closes the popup. Without a map the popup
// stays open; with a map but no factory it closes and the map does not move.
void ToyBuildingToyPopup::moveCandyFactory() {
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    if (!map) return;
    for (MapObject* object : map->getMapObjects()) {
        const TbObject* record = object ? object->getTbObject() : nullptr;
        if (!record || record->getType() != TbObject::CANDY_FACTORY) continue;
        stage->centerMapPos(object, engine::Vec2::ZERO, kCentreMapSeconds);
        break;
    }
    close();
}

// --- effects ---------------------------------------------------------------------------------------------------

void ToyBuildingToyPopup::showCandyEffect() {
    // Each call loads a fresh effect layer, so quick presses can overlap. It plays kRunTimeline,
    // then "feeding", then removes itself. If loading fails, only the log tells and the feeding
    // goes on.
    SingleEffect* effect = LayoutFile::read<SingleEffect>(kFeedingEffectFile, {{"SingleEffect", SingleEffectLoader::loader()}});
    if (!effect) {
        ScreenLog::getInstance()->log(ScreenLog::LEVEL_ERROR, "Failed to load animationLayer.");
        return;
    }
    if (!effect->getAnimationManager()) {
        ScreenLog::getInstance()->log(ScreenLog::LEVEL_ERROR, "Failed to get animationManager.");
        return;
    }
    // the layer leaves on the frame after its last timeline, not inside that timeline's own callback
    effect->runAnimation(SingleEffect::kRunTimeline, engine::CallFunc::create([effect] {
                             effect->runAnimation("feeding", engine::CallFunc::create([effect] {
                                                      effect->runAction(engine::RemoveSelf::create());
                                                  }));
                         }));
    effect->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The layout's own effect serves only as a marker here. Its world position is converted to the
    // popup's space because the new layer becomes the popup's child.
    const bool marked = m_effCandyFeeding && m_effCandyFeeding->getParent();
    effect->setPosition(marked ? convertToNodeSpace(NodeUtil::worldPositionOf(m_effCandyFeeding)) : kFeedingEffectFallback);
    effect->setVisible(true);
    addChild(effect);
}

void ToyBuildingToyPopup::onAddCandyEffect() {
    if (m_effCandyFeeding) m_effCandyFeeding->runAnimation("feeding", nullptr);
}

void ToyBuildingToyPopup::showStyleUpCutScene() {
    repositionCoinText();
    ToyBuildingToyStyleUpCutScene* scene = ToyBuildingToyStyleUpCutScene::createByCCB();
    if (scene) {
        // The scene joins the tree and gets its toy before it opens, since opening already
        // animates the figures that setToy places.
        addChild(scene);
        scene->setToy(m_toy);
        // an opened scene takes the wait layer down itself
        if (scene->open()) {
            // The wait layer now belongs to the scene; clearing the flag keeps the popup from
            // hiding it as well.
            m_styleUpWait = false;
            return;
        }
        scene->removeFromParent();
    }
    hideStyleUpWait();
}

// Does nothing unless this popup put the wait layer up. It also drops a scene still waiting for
// the level-up timeline, so that timeline's end will not open it.
void ToyBuildingToyPopup::hideStyleUpWait() {
    if (!m_styleUpWait) return;
    m_styleUpWait = false;
    m_styleUpAfterLevelUp = false;
    if (StageTown* stage = StageTown::instance()) stage->hidePacketLoading();
}
