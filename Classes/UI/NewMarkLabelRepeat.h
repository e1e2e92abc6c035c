#pragma once
// The inner part of a counting badge: the count label "lbl_count", placed by the badge's layout as the
// sub-layout "NewMarkLabelRepeat".
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}

class NewMarkLabelRepeat : public engine::Layer,
                           public engine::NodeLoaderListener,
                           public engine::MemberVariableAssigner,
                           public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(NewMarkLabelRepeat)

    // The badge text of a count: up to 99 with thousands grouping, "99+" from 100 on, no lower bound.
    static std::string countText(int count);

    void setCount(const std::string& text);
    void setCount(int count);
    engine::Label* getCountLabel() const { return _lblCount; }

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    NewMarkLabelRepeat() = default;

private:
    engine::Label* _lblCount = nullptr;
};

// Makes the layout class "NewMarkLabelRepeat".
using NewMarkLabelRepeatLoader = LayoutLoader<NewMarkLabelRepeat, engine::LayerLoader>;
