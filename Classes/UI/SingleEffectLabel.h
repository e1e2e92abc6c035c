#pragma once
// A single effect with a text label "label" inside (the points a toy collected, for example).
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/SingleEffect.h"
#include "engine/layout/LayerLoader.h"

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

// Makes the layout class of an effect with a label: registered as "SingleEffectLabel", or under the
// class name an effect file uses.
using SingleEffectLabelLoader = LayoutLoader<SingleEffectLabel, engine::LayerLoader>;
