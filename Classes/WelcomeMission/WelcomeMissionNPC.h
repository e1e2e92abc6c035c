#pragma once
// The welcome programme's character on the town map ("obj_welcome_mission.ccbi"): no object of the
// static table, it is made, placed, animated and removed by WelcomeMissionMgr. A tap opens the welcome
// missions' window; its sign takes taps beyond its footprint.
#include "Town/MapObject.h"

namespace engine {
class Layer;
class Node;
}  // namespace engine

class WelcomeMissionNPC : public MapObject {
public:
    static constexpr const char* kClassName = "WelcomeMissionNPC";
    static constexpr const char* kLayoutFile = "obj_welcome_mission.ccbi";
    static constexpr const char* kTouchSound = "character_touch.mp3";
    // The draw below which idle() plays "idle_01", out of 100.
    static constexpr int kIdle01Chance = 90;

    MAP_OBJECT_CREATE_FUNC(WelcomeMissionNPC)
    // Read from its layout; null, logged, when the file gives no character.
    static WelcomeMissionNPC* load();

    using MapObject::isSelected;
    // The sign sprite's box first, then the map object's own hit test.
    bool isSelected(const engine::Vec2& point) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // The touch sound, the welcome missions' window, the attribution event.
    void onTouched(engine::Touch* touch) override;

    // --- animations ---------------------------------------------------------------------------------------------
    void hello();   // "open"
    void idle();    // "idle_01", one time in ten "idle_02"
    void bye();     // "bye"
    void reward();  // "gift"
    // "bye", then off the map when it ends.
    void close();
    // Off its parent (in the next frame), which destroys it; the completion callback dropped first.
    void end();

protected:
    WelcomeMissionNPC() = default;

private:
    void play(const char* timeline);

    engine::Layer* _sign = nullptr;     // held among the bound members
    engine::Node* _signSprite = nullptr;  // a child of the sign
};
