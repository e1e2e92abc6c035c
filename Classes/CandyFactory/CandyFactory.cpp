/*
 * Shows one factory's production on the map and turns taps into collections. The production
 * manager owns the productions, keyed by client action id, and pushes states in through
 * `setState`, which stores the state and redraws the timeline and the icon from it. A tap goes the
 * other way: `onTouched` makes this factory the manager's current one, and `receiveCandy` asks the
 * manager to collect, which sets the factory back to idle.
 */
#include "CandyFactory/CandyFactory.h"

#include <algorithm>
#include <string>

#include "Adjust/AdjustCaller.h"
#include "CandyFactory/CandyFactoryGauge.h"
#include "CandyFactory/CandyFactoryIcon.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbTownRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/SoundMgr.h"
#include "Town/StageTown.h"
#include "Util/NodeUtil.h"
#include "Util/ProductType.h"
#include "Util/make_string.h"
#include "engine/layout/AnimationManager.h"

namespace {

constexpr int kCollectGameEvent = 8;
constexpr int kExpId = 1;
constexpr const char* kWorkingSound = "candy_factory_working.mp3";
constexpr const char* kNormalSound = "candy_factory_normal.mp3";

// Null while the manager does not exist, so callers test the result before use.
CandyFactoryDataManager* manager() {
    return CandyFactoryDataManager::checkInstance() ? CandyFactoryDataManager::instance() : nullptr;
}

}  // namespace

// --- map object ------------------------------------------------------------------------------------------

bool CandyFactory::quonTouchBegan(engine::Touch* touch) {
    return getParent() ? MapObject::quonTouchBegan(touch) : false;
}

void CandyFactory::onTouched(engine::Touch* touch) {
    CandyFactoryDataManager* productions = manager();
    if (isOpened() && productions) {
        // Set before the state is looked at, so that the building's ordinary tap below also finds
        // this factory as the current one.
        productions->setCurMapObject(this);
        if (m_state == CandyFactoryDataManager::DONE) {
            // With a collect still under way `receiveCandy` would send no request but still run
            // its effects and its game event, so it is not called. The tap ends here either way.
            if (!productions->hasReceivedClientActionID(m_clientActionId)) receiveCandy();
            return;
        }
    }
    Building::onTouched(touch);
}

bool CandyFactory::deserialize(const Json::Value& value) {
    const bool read = Building::deserialize(value);
    // Tested before the running upgrade, so a finished one gets the finished look even if it still
    // counts as upgrading.
    if (isUpgradeComplete()) {
        setVisibleUnderConstruction(true, false);
    } else if (isUpgrading()) {
        setVisibleUnderConstruction(true, true);
    }
    return read;
}

void CandyFactory::doNextAni() {
    if (!m_animationManager) return;
    // Keeps the name within the three steps: picture step 5 while producing gives "step_03_work",
    // and step 0 while idle gives "step_01".
    const int step = std::clamp(getImgStep(), 1, 3);
    std::string timeline = make_string::format("step_0%d", step);
    if (m_state == CandyFactoryDataManager::PRODUCING) timeline += "_work";
    if (m_state == CandyFactoryDataManager::DONE) timeline += "_done";
    m_animationManager->runAnimationsForSequenceNamed(timeline);
}

void CandyFactory::playTouchSound() {
    SoundMgr::instance()->playEff(m_state == CandyFactoryDataManager::PRODUCING ? kWorkingSound : kNormalSound, false);
}

void CandyFactory::upgradeStart() {
    if (isUpgrading()) setVisibleUnderConstruction(true, true);
}

void CandyFactory::upgradeEnd() { setVisibleUnderConstruction(true, false); }

void CandyFactory::upgradeFinishCost() {
    // Only a running upgrade has a price: a finished one would be paid and sent a second time.
    if (!isUpgrading() || isUpgradeComplete()) return;
    finishUpgradeWithGems(getUpgradeFlashGem());
}

// No attribution event here: the factory waits for its opening tap.
void CandyFactory::openFinishCost(int gems) { finishConstructionWithGems(gems, false); }

// --- production ------------------------------------------------------------------------------------------

void CandyFactory::setState(CandyFactoryDataManager::State state) {
    m_state = state;
    refresh();
}

void CandyFactory::refresh() {
    doNextAni();
    refreshIcon();
    if (m_state == CandyFactoryDataManager::DONE) confirmMovable();
}

void CandyFactory::refreshIcon() {
    if (EnvMgr::instance()->amINeighborHome()) return;
    // The icon lives as a child of "ui_pos"; without that member it would not outlive the frame.
    if (!m_icon && m_uiPosNode) {
        m_icon = CandyFactoryIcon::createByCCB();
        if (!m_icon) return;
        m_icon->setParentPopup(this);
        m_uiPosNode->addChild(m_icon);
    }
    // Also reached right after the icon is made, so a new icon starts with the current state.
    if (m_icon) m_icon->setIconState(m_state);
}

void CandyFactory::hideGaugePopup() {
    StageTown* stage = StageTown::instance();
    engine::Node* named = stage ? stage->getChildByTag(StageTag::kCandyFactoryGauge) : nullptr;
    if (auto* gauge = dynamic_cast<CandyFactoryGauge*>(named)) gauge->hideUI();
}

void CandyFactory::receiveCandy() {
    int candy = 0;
    int exp = 0;
    if (CandyFactoryDataManager* productions = manager()) {
        const CandyFactoryDataManager::ProduceState* state = productions->getProduceState(m_clientActionId);
        // Looked up before the request, because `reqCandyReceive` erases the production and leaves
        // `state` dangling. `product` belongs to the data table and stays usable below.
        const tbCandyProduct* product = state ? DataMgr::instance()->getTbCandyProductList(state->productId) : nullptr;
        const bool outstanding = productions->hasReceivedClientActionID(m_clientActionId);
        productions->reqCandyReceive(m_clientActionId);
        // The fly-ins credit the inventory: they carry the candy only for a collect that went out.
        const bool sent = !outstanding && productions->hasReceivedClientActionID(m_clientActionId);
        if (sent && product) {
            candy = product->candyAmount;
            exp = product->makeExp;
        }
    }
    // The request above needs no place on the map, but the effects start from the factory's world
    // position.
    if (!getParent()) return;
    const engine::Vec2 position = NodeUtil::worldPositionOf(this);
    if (StageTown* stage = StageTown::instance()) {
        stage->showEffect(position, PRODUCT_CURRENCY, CURRENCY_CANDY, candy, false, 0.f);
        stage->showEffect(position, PRODUCT_ETC, kExpId, exp, false, 0.f);
        stage->showUpIcon(position, "CURRENCY", CURRENCY_CANDY, candy);
    }
    AdjustCaller::instance()->sendGameEvent(kCollectGameEvent);
}

engine::Vec2 CandyFactory::getCompleteIconPos() const { return m_icon ? m_icon->getIconPos() : engine::Vec2(); }
