/*
 * Binds the layout's label, blanks it once loaded and writes each new score into it before the
 * timeline plays; without the label only the timeline runs.
 */
#include "BlockGame/BlockGameBonus.h"

#include "UI/LayoutMemberBinding.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"

void BGBonus::showScore(int score) {
    if (_score) _score->setString("+" + make_string::formatNumber(score));
    runTimeline(kScoreTimeline);
}

bool BGBonus::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_score", _score)) return true;
    return false;
}

void BGBonus::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (_score) _score->setString("");
}
