#include "UI/ScreenLockCutton.h"

#include "Frame/GameLog.h"
#include "UI/CustomNodeLoaderLibrary.h"
#include "UI/FullScreenCover.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/ScreenLockCuttonLoader.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/sprites/Sprite.h"

ScreenLockCutton* ScreenLockCutton::createByCCB() {
    engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
    library->registerNodeLoader("ScreenLockCutton", ScreenLockCuttonLoader::create());
    auto* reader = new engine::LayoutReader(library);
    reader->autorelease();
    auto* curtain = dynamic_cast<ScreenLockCutton*>(reader->readNodeGraphFromFile(kLayoutFile));
    if (!curtain) {
        GAME_FAILED_CHECK("ScreenLockCutton loading failed.");
        return nullptr;
    }
    curtain->setAnimationManager(reader->getAnimationManager());
    return curtain;
}

bool ScreenLockCutton::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _backdrop)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void ScreenLockCutton::onNodeLoaded(engine::Node*, engine::NodeLoader*) { FullScreenCover::stretchToDesign(_backdrop); }
