#pragma once
// A single effect with a text label "label" inside (the points a toy collected, for example).
#include <string>

#include "UI/SingleEffect.h"

namespace engine {
class Label;
}

class SingleEffectLabel : public SingleEffect {
public:
    ENGINE_CREATE_FUNC(SingleEffectLabel)
    // As SingleEffect's, the root a SingleEffectLabel.
    static SingleEffectLabel* createByCCB(const char* className, const char* file);

    // Nothing without a bound label.
    void setLabel(const std::string& text);
    engine::Label* getLabel() const { return _label; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    SingleEffectLabel() = default;

private:
    engine::Label* _label = nullptr;
};
