#pragma once
// The notice of a new town level ("levelup_popup.ccbi"): it shows the level with a jingle while the town's
// music pauses and the town takes no touches; a tap beside its board closes it, and its close step hands on
// to the unlock popup, else the reward popup, else the stage's after-level-up step. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

namespace engine {
class Label;
}

class LevelUpNotice : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "levelup_popup.ccbi";
    static constexpr const char* kClassName = "LevelUpNotice";
    static constexpr const char* kJingle = "town_level_up.mp3";
    // The close step comes at the end of the "close" timeline, or this long after the close began.
    static constexpr float kCloseStepBound = 2.4f;

    ENGINE_CREATE_FUNC(LevelUpNotice)
    // Not yet opened; null (a failed check) when the layout yields no LevelUpNotice.
    static LevelUpNotice* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    // Locks the stage's touches and pauses the music for the jingle.
    bool open() override;
    // Starts the "close" timeline; false once closing has begun.
    bool close() override;
    // Removes the notice, gives the town its touches and music back and opens what follows; only the first
    // call while the notice is open does anything.
    void onClose();
    // The town level, in plain digits.
    void refresh() override;
    void onBg() override;
    bool isClosing() const { return _closing; }

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    LevelUpNotice() = default;

private:
    bool _closing = false;
    engine::Label* _level = nullptr;
};

// Makes the layout class "LevelUpNotice".
using LevelUpNoticeLoader = LayoutLoader<LevelUpNotice, UILayerLoader>;
