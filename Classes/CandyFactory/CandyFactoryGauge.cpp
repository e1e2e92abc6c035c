/*
 * Shows the remaining time of one factory's production as a bar and a text that follow the factory
 * on the map. The owner hands over the anchor node and the building, then calls start, which
 * copies the times from the manager's production state; from then on update works from those
 * copies each frame. When the time runs out, or the edit bar hides it, hideUI drops the building,
 * so another showing needs setBuilding as well as start.
 */
#include "CandyFactory/CandyFactoryGauge.h"

#include "Building/Building.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "Data/DataMgr.h"
#include "Data/TbTownRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/CommonFinishPopup.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

bool CandyFactoryGauge::init() {
    if (!engine::Layer::init()) return false;
    scheduleUpdate();
    return true;
}

CandyFactoryGauge* CandyFactoryGauge::createByCCB() {
    auto* gauge = LayoutFile::read<CandyFactoryGauge>(
        kLayoutFile, {{"CandyFactoryGauge", CandyFactoryGaugeLoader::loader()}});
    if (!gauge) GAME_FAILED_CHECK("Failed to create CandyFactoryGauge.");
    return gauge;
}

bool CandyFactoryGauge::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "gauge", m_gauge)) return true;
    if (UI_BIND_MEMBER(target, name, node, "lbl_time", m_time)) return true;
    if (UI_BIND_MEMBER(target, name, node, "icon1", m_productImage)) return true;
    return false;
}

engine::SEL_MenuHandler CandyFactoryGauge::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* name) {
    return UI_BIND_MENU_SELECTORS(target, name, {{"onGem", menu_selector(CandyFactoryGauge::onGem)}});
}

// The full width is taken here, before update first resizes the bar; later the bar's own size no
// longer tells it.
void CandyFactoryGauge::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_gauge) m_fullSize = m_gauge->getPreferredSize();
}

void CandyFactoryGauge::start(int64_t clientActionId) {
    if (!CandyFactoryDataManager::checkInstance()) return;
    runTimeline("gauge_btn");
    const CandyFactoryDataManager::ProduceState* state = CandyFactoryDataManager::instance()->getProduceState(clientActionId);
    if (!state) return;
    // A production from 1000 to 1600 gives a duration of 600; at time 1450 update passes 150 of
    // 600 to the bar.
    m_duration = state->completeTime - state->startTime;
    m_completeTime = state->completeTime;
    m_factoryId = clientActionId;
    if (const tbCandyProduct* product = DataMgr::instance()->getTbCandyProductList(state->productId)) {
        CommonUtil::setTexture(m_productImage, IconUtil::getObjectFromResourceCode(product->productCode, 0));
    }
    // Must be set before the update call, which otherwise places the gauge but leaves time and bar
    // unfilled.
    m_running = true;
    update(0.f);
    setVisible(true);
}

void CandyFactoryGauge::hideUI() {
    setVisible(false);
    m_building = nullptr;
    m_running = false;
}

void CandyFactoryGauge::update(float) {
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    if (!m_anchor || !map || !m_building) return;
    // Recomputed each frame, so the gauge keeps to its factory when the map or the building moves.
    // The anchor's position is relative to the building, hence the sum.
    setPosition(map->convertMapPosToLayerPos(m_building->getPosition() + m_anchor->getPosition()));
    if (!m_running) return;
    const int64_t remaining = m_completeTime - EnvMgr::instance()->getCurrentTime();
    // Reaching exactly zero already hides the gauge, so a zero or negative time is not written.
    if (remaining <= 0) {
        hideUI();
        return;
    }
    CommonUtil::setString(m_time, TimeUtil::toString(static_cast<int>(remaining)));
    CommonUtil::setGaugeWidth(m_gauge, remaining, m_duration, kMinBarWidth, m_fullSize.width);
}

void CandyFactoryGauge::onGem(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    CommonFinishPopup* popup = CommonFinishPopup::createByCCB();
    // Unnamed: the bar closed below shuts the offer filed under the finish popup's tag.
    if (popup && stage) {
        stage->addScreen(popup, ZLayer::kPopup);
        popup->start(m_factoryId);
    }
    if (!m_building) return;
    // Comes before the bar is closed, because the bar's hideUI also calls this gauge's hideUI,
    // which clears m_building.
    m_building->revertMovable();
    if (stage) stage->closeMapObjectEditUI();
}

bool CandyFactoryGauge::isSelected(const engine::Vec2& point) const {
    if (!isVisible() || !m_gauge) return false;
    engine::Rect box = m_gauge->getBoundingBox();
    // The bounding box is in the parent's space with the scale applied, while the point is
    // converted to the bar's own unscaled space. The box is therefore moved to the origin and
    // divided by the scale: 120 wide at scale 1.5 becomes 80. A zero scale skips the division.
    box.origin = engine::Vec2::ZERO;
    if (m_gauge->getScaleX() != 0.f) box.size.width /= m_gauge->getScaleX();
    if (m_gauge->getScaleY() != 0.f) box.size.height /= m_gauge->getScaleY();
    return box.containsPoint(m_gauge->convertToNodeSpace(point));
}
