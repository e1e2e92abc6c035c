/*
 * Adds a text label to the single effect, bound by name while the layout is read; until then
 * setLabel does nothing.
 */
#include "UI/SingleEffectLabel.h"

#include "UI/LayoutMemberBinding.h"
#include "engine/label/Label.h"

SingleEffectLabel* SingleEffectLabel::createByCCB(const char* className, const char* file) {
    return dynamic_cast<SingleEffectLabel*>(readEffectLayout(className, file, SingleEffectLabelLoader::loader()));
}

void SingleEffectLabel::setLabel(const std::string& text) {
    if (_label) _label->setString(text);
}

bool SingleEffectLabel::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "label", _label)) return true;
    // Names not bound here go on to the base, which still needs its "node_top".
    return SingleEffect::onAssignCCBMemberVariable(target, memberName, node);
}
