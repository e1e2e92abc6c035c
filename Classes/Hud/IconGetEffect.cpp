#include "Hud/IconGetEffect.h"

#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTween.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

IconGetEffect* IconGetEffect::createByCCB(std::string icon) {
    auto* effect = LayoutFile::read<IconGetEffect>(kLayoutFile, {{"IconGetEffect", IconGetEffectLoader::loader()}});
    if (effect && !icon.empty()) CommonUtil::setTexture(effect->_icon, icon);
    return effect;
}

bool IconGetEffect::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    return UI_BIND_MEMBER(target, memberName, node, "lbl_count", _count);
}

void IconGetEffect::setInfo(std::string icon, int count, engine::Vec2 target, engine::FiniteTimeAction* onArrive) {
    if (!icon.empty()) CommonUtil::setTexture(_icon, icon);
    CommonUtil::setString(_count, make_string() << "+" << count);
    // A missing arrival action must not end the sequence before the effect removes itself.
    engine::FiniteTimeAction* arrival = onArrive ? onArrive : engine::DelayTime::create(0.0);
    runAction(engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, target), arrival,
                                       engine::RemoveSelf::create(), nullptr));
}
