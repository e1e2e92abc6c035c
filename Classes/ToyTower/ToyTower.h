#pragma once
// The toy tower: a timed building whose level raises the highest level the player's toys may reach. Its
// idle look follows its level, its scaffold stands over it for a whole upgrade, and each opening and each
// confirmed upgrade asks the server for the toys' highest levels again. Its first tap after opening plays
// its guide story once.
#include "Building/Building.h"

class ToyTower : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(ToyTower)
    // From this level on the tower shows its top look.
    static constexpr int kTopLookLevel = 3;
    static constexpr int kGuideStoryId = 10005;
    static constexpr const char* kGuideLayoutFile = "tutorial_toy_tower_info_popup.ccbi";
    static constexpr const char* kTouchSound = "toy_tower_touch.mp3";

    // --- map object ----------------------------------------------------------------------------------------
    // Taken only while the tower stands on the map.
    bool quonTouchBegan(engine::Touch* touch) override;
    // A built, unopened tower asks for the highest toy levels before it opens; an opened one plays its
    // guide story once the opening tutorial is over; then the building's tap. A visitor asks for nothing.
    void onTouched(engine::Touch* touch) override;
    // An upgrading tower stands under its scaffold, "complete_change" once the upgrade time is over.
    bool deserialize(const Json::Value& value) override;
    // lv_01 to lv_03 by the level (0 shows as 1, above 3 as 3).
    void doNextAni() override;
    void playTouchSound() override;

    // --- building ------------------------------------------------------------------------------------------
    void upgradeStart() override;
    void upgradeEnd() override;
    // The running upgrade ends now for the price the finish offer shows at this moment; refused without
    // the next level's row (there is no price to show).
    void upgradeFinishCost() override;
    // The construction ends now for the price the finish offer showed; the tower waits for its opening tap.
    void openFinishCost(int gems) override;
    // The server confirmed an upgrade: the toys' highest levels are asked for again.
    void resCommObjectUpgradeFinish() override;

    // --- its own -------------------------------------------------------------------------------------------
    // The level look again (the edit bar's refresh).
    void refresh() { doNextAni(); }
    // Plays the guide story unless it is cleared; true when it started.
    bool onGuideStoty();
    // The tower's guide over the town.
    void onGuidePopup();

protected:
    ToyTower() = default;
};
