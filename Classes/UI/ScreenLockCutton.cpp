#include "UI/ScreenLockCutton.h"

#include "Frame/GameLog.h"
#include "UI/FullScreenCover.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/sprites/Sprite.h"

ScreenLockCutton* ScreenLockCutton::createByCCB() {
    auto* curtain =
        LayoutFile::read<ScreenLockCutton>(kLayoutFile, {{"ScreenLockCutton", ScreenLockCuttonLoader::loader()}});
    if (!curtain) {
        GAME_FAILED_CHECK("ScreenLockCutton loading failed.");
        return nullptr;
    }
    return curtain;
}

bool ScreenLockCutton::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _backdrop)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void ScreenLockCutton::onNodeLoaded(engine::Node*, engine::NodeLoader*) { FullScreenCover::stretchToDesign(_backdrop); }
