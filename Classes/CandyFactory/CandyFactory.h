#pragma once
// The candy factory on the map: a timed building that makes one candy product at a time through the
// production manager, shows idle, working and done in its own timelines, carries the completion icon and
// gives the candy on a tap while done.
#include "Building/Building.h"
#include "CandyFactory/CandyFactoryDataManager.h"

class CandyFactoryIcon;

class CandyFactory : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(CandyFactory)

    CandyFactoryDataManager::State getState() const { return m_state; }
    // Stores the state and redraws the factory.
    void setState(CandyFactoryDataManager::State state);
    // Timeline, completion icon, and a pending move confirmed once done.
    void refresh();
    void refreshIcon();
    void hideGaugePopup();
    // Collects the done candy (the factory tap, its completion icon, the tutorial).
    void receiveCandy();
    // The completion icon's world position, (0, 0) without one: the tutorial points there.
    engine::Vec2 getCompleteIconPos() const;

protected:
    CandyFactory() = default;

private:
    CandyFactoryDataManager::State m_state = CandyFactoryDataManager::INITIAL;
    CandyFactoryIcon* m_icon = nullptr;
};
