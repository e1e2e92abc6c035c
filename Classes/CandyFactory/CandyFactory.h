#pragma once
// The candy factory on the map.
#include "Building/Building.h"
#include "CandyFactory/CandyFactoryDataManager.h"

class CandyFactory : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(CandyFactory)

    CandyFactoryDataManager::State getState() const;
    void setState(CandyFactoryDataManager::State state);
    void hideGaugePopup();
    // Collects the done candy (the factory tap, its completion icon, the tutorial).
    void receiveCandy();

protected:
    CandyFactory() = default;

private:
    CandyFactoryDataManager::State m_state = CandyFactoryDataManager::INITIAL;
};
