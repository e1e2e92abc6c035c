#pragma once
// The inner part of a counting badge: the count label "lbl_count", placed by the badge's layout as the
// sub-layout "NewMarkLabelRepeat".
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
}

class NewMarkLabelRepeat : public engine::Layer,
                           public engine::NodeLoaderListener,
                           public engine::MemberVariableAssigner {
public:
    ENGINE_CREATE_FUNC(NewMarkLabelRepeat)

    // The badge text of a count: up to 99 with thousands grouping, "99+" from 100 on, no lower bound.
    static std::string countText(int count);

    // Held when it is a layout animation manager; anything else leaves the part without one.
    void setAnimationManager(engine::Ref* manager);
    engine::AnimationManager* getAnimationManager() const { return _animationManager.get(); }
    void setCount(const std::string& text);
    void setCount(int count);
    engine::Label* getCountLabel() const { return _lblCount; }

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    NewMarkLabelRepeat() = default;

private:
    engine::RefPtr<engine::AnimationManager> _animationManager;
    engine::Label* _lblCount = nullptr;
};
