/*
 * Builds the title layer from its layout and plays its timelines. Reading the file binds the named
 * nodes to the members, then the load hook widens the background pictures. The animation calls
 * come later and rely on those members and on the layout's animation manager.
 */
#include "Title/TitleAniLayer.h"

#include "Title/TitleArt.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Sprite.h"

TitleAniLayer* TitleAniLayer::createByCCB() {
    return LayoutFile::read<TitleAniLayer>(kLayoutFile, {{"TitleAniLayer", TitleAniLayerLoader::loader()}});
}

float TitleAniLayer::doTitleAnimation() {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return kDefaultTitleDuration;
    runTimeline("title");
    // The length is asked for only once the timeline is known to exist; a caller timing its next
    // step by the result gets 1 second otherwise.
    if (manager->getSequenceId("title") == engine::Timeline::NO_TIMELINE) return kDefaultTitleDuration;
    return static_cast<float>(manager->getSequenceDuration("title"));
}

void TitleAniLayer::doLoginAnimation() {
    // Index 0 gets one dot, index 2 three; the texts are set first so that the timeline never
    // reveals old ones.
    for (int index = 0; index < TitleArt::kCheckingLabelCount; ++index) {
        CommonUtil::setString(_labelState[index], TitleArt::checkingText(index + 1));
    }
    runTimeline("login");
}

void TitleAniLayer::showTitle(bool visible) { CommonUtil::setVisible(_title, visible); }

bool TitleAniLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "bg", _bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "flower", _flower)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "label_state_1", _labelState[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "label_state_2", _labelState[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "label_state_3", _labelState[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "title", _title)) return true;
    return false;
}

// Runs after the members are bound, so both pictures are known here; one absent from the layout
// stays null and is passed over.
void TitleAniLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    TitleArt::fitToScreenWidth(_bg);
    TitleArt::fitToScreenWidth(_flower);
}
