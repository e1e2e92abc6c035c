#pragma once
// The toy lab: crosses two toys into a new one; here its crossing record.
#include "Building/Building.h"
#include "ToyLab/ToyCrossInfo.h"

class ToyLab : public Building {
public:
    MAP_OBJECT_CREATE_FUNC(ToyLab)
    void setCrossInfo(const ToyCrossInfo& info) { _crossInfo = info; }
    const ToyCrossInfo& getCrossInfo() const { return _crossInfo; }
    // Redraws its crossing state; the lab's panels come with the toy lab itself.
    virtual void refresh() {}

protected:
    ToyLab() = default;

private:
    ToyCrossInfo _crossInfo;
};
