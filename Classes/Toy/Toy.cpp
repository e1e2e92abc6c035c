#include "Toy/Toy.h"

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/SafeJson.h"
#include "Frame/SoundMgr.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

// What a toy shown in a screen plays, drawn at random after each animation.
const char* const kDisplayAnimations[] = {"walk1", "click", "idle1", "idle2"};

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

void Toy::animateClick() {
    if (engine::SkeletonAnimation* skeleton = getSkeleton()) skeleton->setAnimation(0, "click", false);
}

void Toy::animateRandomDisplay(engine::TrackEntry* entry) {
    engine::SkeletonAnimation* skeleton = getSkeleton();
    if (!skeleton) return;
    if (!entry) skeleton->setCompleteListener([this](engine::TrackEntry* done) { animateRandomDisplay(done); });
    constexpr int last = static_cast<int>(sizeof(kDisplayAnimations) / sizeof(kDisplayAnimations[0])) - 1;
    skeleton->setAnimation(0, kDisplayAnimations[GameRandom::between(0, last)], false);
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
