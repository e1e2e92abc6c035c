#pragma once
// A tutorial trigger keyed by a popup's class id: a name, a flag and one tutorial condition (not owned;
// only compared on removal; a null one matches nothing). The other two condition slots stay null.
#include <string>
#include <utility>

#include "engine/base/Ref.h"

class TutSeqCondition;
class GelpaTutSeqCondition;
class HouseTutSeqCondition;

class UILayerEvent : public engine::Ref {
public:
    static UILayerEvent* create(const std::string& name, bool flag);

    const std::string& getName() const { return _name; }
    bool getFlag() const { return _flag; }

    void setCondition(TutSeqCondition* condition) { _tutCondition = condition; }
    void setCondition(GelpaTutSeqCondition* condition) { _gelpaCondition = condition; }
    void setCondition(HouseTutSeqCondition* condition) { _houseCondition = condition; }
    bool holds(const TutSeqCondition* condition) const { return _tutCondition == condition; }
    bool holds(const GelpaTutSeqCondition* condition) const { return _gelpaCondition == condition; }
    bool holds(const HouseTutSeqCondition* condition) const { return _houseCondition == condition; }

private:
    UILayerEvent(std::string name, bool flag) : _name(std::move(name)), _flag(flag) {}

    std::string _name;
    bool _flag;
    TutSeqCondition* _tutCondition = nullptr;
    GelpaTutSeqCondition* _gelpaCondition = nullptr;
    HouseTutSeqCondition* _houseCondition = nullptr;
};
