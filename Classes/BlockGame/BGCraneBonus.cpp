/*
 * Fills the bonus labels from one crane record and plays the layout's timeline over them; the
 * labels are bound by name while the layout loads, and a label that is still null is skipped.
 */
#include "BlockGame/BGCraneBonus.h"

#include "BlockGame/BlockGameRecords.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"

void BGCraneBonus::play(const BlockGame::Crane& crane) {
    setVisible(true);
    if (_bonusScore) _bonusScore->setString("+" + make_string::formatNumber(crane.scoreBonus));
    if (_bonusCount) _bonusCount->setString("+" + make_string::formatNumber(crane.craneBonus));
    if (_bonusBuff) _bonusBuff->setString(make_string::formatNumber(crane.buffBonus) + "%");
    // Without an animation manager the texts are still set and visible, only the movement is
    // missing.
    if (engine::AnimationManager* manager = LayoutFile::animationManagerOf(this)) {
        manager->runAnimationsForSequenceNamed(kRunTimeline);
    }
}

bool BGCraneBonus::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_bonus_score", _bonusScore)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_bonus_count", _bonusCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_bonus_buff", _bonusBuff)) return true;
    return false;
}
