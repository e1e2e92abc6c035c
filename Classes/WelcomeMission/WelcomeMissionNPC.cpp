#include "WelcomeMission/WelcomeMissionNPC.h"

#include "Town/MapObjectLoader.h"

WelcomeMissionNPC* WelcomeMissionNPC::load() { return MapObject::load<WelcomeMissionNPC>(kClassName, kLayoutFile); }

WelcomeMissionNPC::~WelcomeMissionNPC() = default;

bool WelcomeMissionNPC::isSelected(const engine::Vec2& point) { return MapObject::isSelected(point); }

void WelcomeMissionNPC::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    MapObject::onNodeLoaded(node, loader);
}

bool WelcomeMissionNPC::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return MapObject::onAssignCCBMemberVariable(target, memberName, node);
}

void WelcomeMissionNPC::onTouched(engine::Touch*) {}

void WelcomeMissionNPC::hello() {}
void WelcomeMissionNPC::idle() {}
void WelcomeMissionNPC::bye() {}
void WelcomeMissionNPC::reward() {}
void WelcomeMissionNPC::close() {}
void WelcomeMissionNPC::end() {}
void WelcomeMissionNPC::play(const char*) {}
