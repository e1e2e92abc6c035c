#include "Toy/Toy.h"

#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/SafeJson.h"
#include "Frame/SoundMgr.h"
#include "ToyBuilding/ToyBuilding.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "Util/make_string.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

// The grade step of a level picks the skeleton's animation set.
int gradeStep(int level) { return level < 4 ? 1 : level < 10 ? 2 : 3; }

}  // namespace

bool Toy::initWithTopNode(engine::Node* node) {
    ActionLayer::initWithTopNode(node);
    insertAction("walk", calling([this] { animateWalk(); }));
    insertAction("idle1", calling([this] { animateIdle1(); }));
    insertAction("idle2", calling([this] { animateIdle2(); }));
    setContentSize(engine::Size(100.f, 70.f));
    return true;
}

void Toy::playLooping(const char* animation) {
    if (engine::SkeletonAnimation* skeleton = getSkeleton()) skeleton->setAnimation(0, animation, true);
}

std::string Toy::gradeAnimation(const std::string& suffix) const {
    return make_string() << "grade" << gradeStep(_level) << suffix;
}

void Toy::animateClick() {
    if (engine::SkeletonAnimation* skeleton = getSkeleton()) skeleton->setAnimation(0, gradeAnimation("_click"), false);
}

void Toy::animateRandomDisplay(engine::TrackEntry* entry) {
    engine::SkeletonAnimation* skeleton = getSkeleton();
    if (!skeleton) return;
    if (!entry) {
        // One listener for the whole loop: a listener replaced while it runs would end under its own call.
        skeleton->setCompleteListener([this](engine::TrackEntry* done) { animateRandomDisplay(done); });
    } else if (_displayWalkAgain) {
        _displayWalkAgain = false;
        skeleton->setAnimation(0, gradeAnimation("_walk"), false);
        return;
    }
    int pose = 0;
    std::string name;
    do {
        pose = GameRandom::between(1, 4);
        name = gradeAnimation(pose == 4 ? "_walk" : pose == 3 ? "_click" : pose == 2 ? "_idle2" : "_idle1");
    } while (entry && entry->animationName == name);
    _displayWalkAgain = pose == 4;
    skeleton->setAnimation(0, name, false);
}

void Toy::playVoice() {
    SoundMgr* sound = SoundMgr::instance();
    if (_voiceId != 0 && sound->isEffPlaying(_voiceId)) return;
    const TbToy* record = DataMgr::instance()->getTbToy(_toyId);
    if (!record) return;
    _voiceId = sound->playEff(CommonUtil::getSoundName(record->getSound()).c_str(), false);
}

void Toy::setAddData(const Json::Value& record) {
    _locked = SafeJson::getBool(record, "is_locked");
    _mapObjectType = SafeJson::getString(record, "map_object_type");
    _inToyLab = SafeJson::getString(record, "status") == "COMPOSITE";
}

int Toy::getBuildingObjectType() const {
    const TbObject* record = _building ? _building->getTbObject() : nullptr;
    return record ? record->getType() : TbObject::INVALID;
}
