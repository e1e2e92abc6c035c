#include "TownObject/MapObjectRewardBonus.h"
#include "TownObject/Obstacle.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutLoader.h"
#include "UI/UnlockInfoUI.h"
#include "engine/layout/LayerLoader.h"

int Obstacle::getRemoveState() const { return m_removeState; }

bool UnlockInfoUI::show(std::string, engine::Node*, engine::Vec2) { return false; }

MapObjectRewardBonus* MapObjectRewardBonus::create() {
    auto* bubble = new MapObjectRewardBonus();
    if (bubble->init()) {
        bubble->autorelease();
        return bubble;
    }
    delete bubble;
    return nullptr;
}

template <class T>
T* MapObjectRewardBonus::createByCCB(const char* loaderName, const char* fileName) {
    return LayoutFile::read<T>(fileName, {{loaderName, LayoutLoader<T, engine::LayerLoader>::loader()}});
}
template MapObjectRewardBonus* MapObjectRewardBonus::createByCCB<MapObjectRewardBonus>(const char*, const char*);

void MapObjectRewardBonus::showReward() { setVisible(true); }
