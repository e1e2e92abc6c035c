/*
 * Loads the curtain from its layout, binds the named nodes to members and stretches the backdrop
 * after loading. Closing goes through close(), which puts the callback in front of the base
 * class's own closing.
 */
#include "UI/Cutton.h"

#include "Frame/GameLog.h"
#include "UI/FullScreenCover.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

Cutton* Cutton::createByCCB() {
    auto* curtain = LayoutFile::read<Cutton>(kLayoutFile, {{"cutton", CuttonLoader::loader()}});
    if (!curtain) {
        GAME_FAILED_CHECK("Cutton loading failed.");
        return nullptr;
    }
    return curtain;
}

bool Cutton::close() {
    // a refused close (not open, or closed already) must not run the callback again
    if (!isOpen()) return false;
    // The callback may drop the last other reference to the curtain; this one keeps it alive until
    // the base close has returned.
    const engine::RefPtr<Cutton> keepAlive(this);
    if (_closeCallback) _closeCallback();
    return UILayerModal::close();
}

bool Cutton::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _backdrop)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "title", _title)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "desc", _desc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "desc2", _desc2)) return true;
    return false;
}

// The backdrop stays null when the layout has no \"bg\", and the stretch then does nothing.
void Cutton::onNodeLoaded(engine::Node*, engine::NodeLoader*) { FullScreenCover::stretchToDesign(_backdrop); }
