#pragma once
// One of the player's toys: a figure of the town built around its skeleton (Actor::loadSpine<Toy>), and
// the record the server answers and the coin actions need. The registry keeps it alive.
#include <cstdint>
#include <string>

#include <json/value.h>

#include "Town/Actor.h"

namespace engine {
struct TrackEntry;
}
class ToyBuilding;

class Toy : public Actor {
public:
    ENGINE_CREATE_FUNC(Toy)

    // Registers the named actions its path steps play; true.
    bool initWithTopNode(engine::Node* node) override;
    // The skeleton's animations the named actions play, looping.
    void animateWalk() { playLooping("walk1"); }
    void animateIdle1() { playLooping("idle1"); }
    void animateIdle2() { playLooping("idle2"); }

    // --- shown in a screen ----------------------------------------------------------------------------------
    // The click animation of its level's grade step, once.
    void animateClick();
    // The skeleton's completion handler in screens: each completion plays a random walk (twice), click or
    // idle animation of the grade step, never the finished one again; null starts the loop.
    void animateRandomDisplay(engine::TrackEntry* entry);
    // The voice of its toy record, unless the last one still plays.
    void playVoice();

    // --- touches: the toy's reactions come with the rest of the toys ----------------------------------------
    bool quonTouchBegan(engine::Touch*) override { return false; }
    bool quonTouchMoved(engine::Touch*) override { return false; }
    bool quonTouchEnded(engine::Touch*) override { return false; }
    bool quonTouchCancelled(engine::Touch*) override { return false; }

    // --- the record ---------------------------------------------------------------------------------------
    // "is_locked", "map_object_type" and "status" ("COMPOSITE": the toy is in the toy lab).
    void setAddData(const Json::Value& record);

    int64_t getClientActionId() const { return _clientActionId; }
    void setClientActionId(int64_t id) { _clientActionId = id; }
    int getId() const { return _toyId; }
    void setId(int toyId) { _toyId = toyId; }
    int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int getExp() const { return _exp; }
    void setExp(int exp) { _exp = exp; }
    int64_t getRegTime() const { return _regTime; }
    void setRegTime(int64_t time) { _regTime = time; }
    int getReservedSlot() const { return _reservedSlot; }
    void setReservedSlot(int slot) { _reservedSlot = slot; }
    int64_t getAutogenStartTime() const { return _autogenStartTime; }
    void setAutogenStartTime(int64_t time) { _autogenStartTime = time; }
    bool isLocked() const { return _locked; }
    void setLock(bool locked);
    bool isInToyLab() const { return _inToyLab; }
    void setInToyLab(bool inLab) { _inToyLab = inLab; }
    const std::string& getMapObjectType() const { return _mapObjectType; }
    ToyBuilding* getBuilding() const { return _building; }
    void setBuilding(ToyBuilding* building) { _building = building; }
    // The object type of the building the toy stands in; 0 in none, or in one without a record.
    int getBuildingObjectType() const;

protected:
    Toy() = default;

private:
    void playLooping(const char* animation);
    // "grade", the step of its level and the suffix: the skeleton's animation set of the step.
    std::string gradeAnimation(const std::string& suffix) const;

    int64_t _clientActionId = 0;
    int _toyId = 0;
    int _level = 0;
    int _exp = 0;
    int64_t _regTime = 0;
    int _reservedSlot = -1;
    int64_t _autogenStartTime = 0;
    bool _locked = false;
    bool _inToyLab = false;
    std::string _mapObjectType;
    ToyBuilding* _building = nullptr;  // a map node; the toy does not own it
    unsigned int _voiceId = 0;
    bool _displayWalkAgain = false;  // the walk pose plays twice
};
