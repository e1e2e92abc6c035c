#pragma once
// A badge that carries a count: the number sits in its bound inner part "ccb_repeat", which the badge
// hands that part's own animation manager. Placed by screens' layouts as the sub-layout "NewMarkLabel".
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/NewMark.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class NewMarkLabelRepeat;

class NewMarkLabel : public NewMark, public engine::NodeLoaderListener, public engine::MemberVariableAssigner {
public:
    ENGINE_CREATE_FUNC(NewMarkLabel)

    // The badge's manager as NewMark's; then the repeat part gets the manager of its own layout.
    void setAnimationManager(engine::Ref* manager) override;
    // Both do nothing without a repeat part; the badge's visibility is the screen's business.
    void setCount(const std::string& text);
    void setCount(int count);
    NewMarkLabelRepeat* getRepeat() const { return _ccbRepeat; }

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    NewMarkLabel() = default;

private:
    NewMarkLabelRepeat* _ccbRepeat = nullptr;
};

// Makes the layout class "NewMarkLabel".
using NewMarkLabelLoader = LayoutLoader<NewMarkLabel, engine::LayerLoader>;
