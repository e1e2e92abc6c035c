#include "Hud/OutputIcon.h"

#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"

namespace {
const char* const kLightNames[] = {"light_1", "light_2"};
const char* const kParticleNames[] = {"particle_1", "particle_2"};
}  // namespace

OutputIcon* OutputIcon::createByCCB() {
    return LayoutFile::read<OutputIcon>(kLayoutFile, {{"OutputIcon", OutputIconLoader::loader()}});
}

bool OutputIcon::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_count", _count)) return true;
    for (std::size_t i = 0; i < _lights.size(); ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, kLightNames[i], _lights[i])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, kParticleNames[i], _particles[i])) return true;
    }
    return false;
}

void OutputIcon::setInfo(const char* icon, int count) { show(icon, make_string() << "+" << count, false); }

void OutputIcon::setInfoMinus(const char* icon, int count) { show(icon, make_string() << count, true); }

void OutputIcon::show(const char* icon, const std::string& countText, bool minus) {
    _minus = minus;
    if (icon && *icon) CommonUtil::setTexture(_icon, icon);
    CommonUtil::setString(_count, countText);
}

void OutputIcon::turnOff() {
    for (engine::Node* light : _lights) {
        if (light) light->setVisible(false);
    }
    for (engine::ParticleSystem* particle : _particles) {
        if (particle) particle->stopSystem();
    }
}
