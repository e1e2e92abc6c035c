/*
 * Shows the toys of one factory as a row of icons with countdowns, and keeps that row at the
 * building while the map moves. Loading binds the numbered layout nodes into arrays, one entry per
 * icon; after that each frame places the layer anew. refresh() sets the ball pictures and ends in
 * refreshTime(), which redraws only the time, arrow and effect nodes. Both ask the factory for its
 * n-th held toy, so icons and slots can differ: with only slots 0 and 2 filled, the second icon
 * shows slot 2.
 */
#include "ToyFactory/ToyFactoryToyPicture.h"

#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "ToyFactory/ToyFactory.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/TimeUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

bool ToyFactoryToyPicture::init() {
    if (!engine::Layer::init()) return false;
    scheduleUpdate();
    return true;
}

ToyFactoryToyPicture* ToyFactoryToyPicture::createByCCB() {
    auto* picture = LayoutFile::read<ToyFactoryToyPicture>(kLayoutFile, {{"ToyFactoryToyPicture", ToyFactoryToyPictureLoader::loader()}});
    if (!picture) GAME_FAILED_CHECK("Failed to create ToyFactoryToyPicture.");
    return picture;
}

// Only stores the factory; the icons change at the next refresh().
void ToyFactoryToyPicture::setToyFactory(ToyFactory* factory) {
    if (factory != m_factory.get()) m_factory = factory;
}

void ToyFactoryToyPicture::onExit() {
    // Without a factory the follow and refresh methods return at once, so a picture put back on
    // the stage needs setToyFactory() again.
    m_factory = nullptr;
    engine::Layer::onExit();
}

void ToyFactoryToyPicture::update(float) { followFactory(); }

void ToyFactoryToyPicture::followFactory() {
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    if (!m_posNode || !map || !m_factory) return;
    // The node's position serves as an offset in map coordinates: a factory at (400, 300) and a
    // node at (0, 80) give the map point (400, 380), which is then converted for the layer.
    setPosition(map->convertMapPosToLayerPos(m_factory->getPosition() + m_posNode->getPosition()));
}

bool ToyFactoryToyPicture::isSelected(const engine::Vec2& point) {
    // Cleared first, so a miss or a hidden picture leaves 0. A hit stores the icon counted from 1,
    // and where icons overlap the lowest number wins.
    m_selectedIcon = 0;
    if (!isVisible()) return false;
    for (int n = 0; n < kIcons; ++n) {
        if (m_icons[n] && NodeUtil::boxHolds(m_icons[n], point)) {
            m_selectedIcon = n + 1;
            return true;
        }
    }
    return false;
}

void ToyFactoryToyPicture::refresh() {
    if (!m_factory) return;
    followFactory();
    for (int n = 0; n < kIcons; ++n) {
        const MapToy* toy = m_factory->getMakingToyByIdx(n);
        const TbToy* record = toy ? DataMgr::instance()->getTbToy(toy->getToyId()) : nullptr;
        const std::string icon = ToyFactory::toyballIcon(record);
        // An empty name leaves the icon with the picture it had.
        if (!icon.empty()) CommonUtil::setTexture(m_icons[n], icon);
    }
    refreshTime();
}

void ToyFactoryToyPicture::refreshTime() {
    if (!m_factory) return;
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    for (int n = 0; n < kIcons; ++n) {
        MapToy* toy = m_factory->getMakingToyByIdx(n);
        // The nodes of an icon without a toy stay as they were.
        if (!toy || !toy->holdsToy()) continue;
        // Depends on the order of the status values: up to REGISTERED the time shows, above it the
        // arrow. The open effect joins the arrow only below OPENED.
        const bool done = toy->getStatus() > ObjectItem::REGISTERED;
        if (m_timeNodes[n]) m_timeNodes[n]->setVisible(!done);
        if (m_arrows[n]) m_arrows[n]->setVisible(done);
        if (m_openEffects[n]) m_openEffects[n]->setVisible(done && toy->getStatus() < ObjectItem::OPENED);
        if (done) continue;
        const TbItem* item = DataMgr::instance()->getTbItem(toy->getItemId());
        if (!item) continue;
        // Can be zero or negative for a moment, until the factory's own step marks the toy
        // finished.
        const int64_t remaining = toy->getEndTime() - now;
        if (m_timeLabels[n]) CommonUtil::setString(m_timeLabels[n], TimeUtil::toString(static_cast<int>(remaining)));
        engine::Scale9Sprite* gauge = m_gauges[n];
        // The left and right insets together are the narrowest width that keeps both end caps
        // whole: insets of 8 and 8 give 16.
        const float minimum = gauge ? gauge->getInsetLeft() + gauge->getInsetRight() : kDefaultGaugeMinimum;
        // A toy of no make time is made at once: its gauge is full.
        const int64_t makeTime = item->getMakeTime();
        // The gauge is given the time left, not the time spent: a toy of 600 seconds with 150 to
        // go passes 150 and 600. Zero left means full, so no make time passes 0 of 1, which also
        // avoids a total of zero.
        CommonUtil::setGaugeWidth(gauge, makeTime > 0 ? remaining : 0, makeTime > 0 ? makeTime : 1, minimum,
                                  m_gaugeFullWidth);
    }
}

bool ToyFactoryToyPicture::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    for (int n = 0; n < kIcons; ++n) {
        // Layout names count from 1 and the arrays from 0: "icon1" fills m_icons[0].
        const std::string digit = std::to_string(n + 1);
        if (UI_BIND_MEMBER(target, memberName, node, ("icon" + digit).c_str(), m_icons[n])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("node_time" + digit).c_str(), m_timeNodes[n])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("lbl_time" + digit).c_str(), m_timeLabels[n])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("time_gauge" + digit).c_str(), m_gauges[n])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("node_arrow" + digit).c_str(), m_arrows[n])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("node_openeff" + digit).c_str(), m_openEffects[n])) return true;
    }
    return false;
}

void ToyFactoryToyPicture::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Measured at loading, before refreshTime() changes any width; the first gauge's width then
    // serves as the full width of every gauge.
    if (m_gauges[0]) m_gaugeFullWidth = m_gauges[0]->getContentSize().width;
}
