#include "Toy/Toy.h"

#include "Data/TbObject.h"
#include "Frame/SafeJson.h"
#include "ToyBuilding/ToyBuilding.h"
#include "engine/skeleton/SkeletonAnimation.h"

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

void Toy::setAddData(const Json::Value& record) {
    _locked = SafeJson::getBool(record, "is_locked");
    _mapObjectType = SafeJson::getString(record, "map_object_type");
    _inToyLab = SafeJson::getString(record, "status") == "COMPOSITE";
}

int Toy::getBuildingObjectType() const {
    const TbObject* record = _building ? _building->getTbObject() : nullptr;
    return record ? record->getType() : TbObject::INVALID;
}
