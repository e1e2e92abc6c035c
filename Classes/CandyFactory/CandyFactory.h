#pragma once
// The candy factory on the map: a timed building that makes one candy product at a time through the
// production manager, shows idle, working and done in its own timelines, carries the completion icon and
// gives the candy on a tap while done. Its construction and upgrades finish early for gems.
#include "Building/Building.h"
#include "CandyFactory/CandyFactoryDataManager.h"

class CandyFactoryIcon;

class CandyFactory : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(CandyFactory)

    // --- map object ----------------------------------------------------------------------------------------
    // Taken only while the factory stands on the map.
    bool quonTouchBegan(engine::Touch* touch) override;
    // Opened and done: the candy is collected (once per production) and the tap ends; otherwise the
    // building's tap.
    void onTouched(engine::Touch* touch) override;
    // A factory under upgrade stands under its scaffold, "complete_change" once the upgrade time is over.
    bool deserialize(const Json::Value& value) override;
    // step_01 to step_03 by the level's picture step, "_work" while producing, "_done" while done.
    void doNextAni() override;
    void playTouchSound() override;
    void upgradeStart() override;
    void upgradeEnd() override;
    // The running upgrade ends now for its falling gem price (the top-up prompt on a shortfall).
    void upgradeFinishCost() override;
    // The construction ends now for that gem price; the factory then waits for its opening tap.
    void openFinishCost(int gems) override;
    // The "ui_pos" member, also while the scaffold stands: the icon and the gauge stay over the roof.
    engine::Node* getUiPosNode() override { return m_uiPosNode; }

    // --- production ----------------------------------------------------------------------------------------
    CandyFactoryDataManager::State getState() const { return m_state; }
    // Stores the state and redraws the factory.
    void setState(CandyFactoryDataManager::State state);
    // Timeline, completion icon, and a pending move confirmed once done.
    void refresh();
    // None in a neighbour's town.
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
    CandyFactoryIcon* m_icon = nullptr;  // a child of the "ui_pos" member once made
};
