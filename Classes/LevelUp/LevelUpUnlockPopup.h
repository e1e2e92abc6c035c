#pragma once
// What the new town level unlocks ("level_up_content_unlock.ccbi"): the map objects it makes available or
// allows more of, and its items. Its button hands on to the reward popup, or ends the level-up. Main thread.
#include "LevelUp/LevelUpPopup.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

class LevelUpUnlockPopup : public LevelUpPopup {
public:
    static constexpr const char* kLayoutFile = "level_up_content_unlock.ccbi";
    static constexpr const char* kClassName = "LevelUpUnlockPopup";

    ENGINE_CREATE_FUNC(LevelUpUnlockPopup)
    // Not yet opened; null (a failed check) when the layout yields no LevelUpUnlockPopup.
    static LevelUpUnlockPopup* createByCCB();
    // Opened on the stage when the current level unlocks a map object that is no expansion or obstacle
    // (items alone open nothing); true when it is open.
    static bool createPopup();
    // Whether the level unlocks anything the popup lists.
    static bool hasListableUnlock(int level);

    // Shows the home HUD and opens the reward popup, or ends the level-up.
    bool close() override;
    void onClose(engine::Ref* sender) override;

protected:
    LevelUpUnlockPopup() : LevelUpPopup(LevelUpTable::TABLE_UNLOCK) {}
};

// Makes the layout class "LevelUpUnlockPopup".
using LevelUpUnlockPopupLoader = LayoutLoader<LevelUpUnlockPopup, UILayerLoader>;
