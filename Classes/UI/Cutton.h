#pragma once
// A modal curtain from "modalcutton.ccbi": a title and two lines of description over a full-screen
// backdrop. A backdrop tap closes it, running its close callback first.
#include <functional>
#include <utility>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class Cutton : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "modalcutton.ccbi";

    ENGINE_CREATE_FUNC(Cutton)

    // An autoreleased curtain without a parent, or null (a failed check) when the layout is not one.
    static Cutton* createByCCB();

    // When open: runs the close callback, if any, then closes as every popup does.
    bool close() override;
    void setCloseCallback(std::function<void()> callback) { _closeCallback = std::move(callback); }

    engine::Label* getTitle() const { return _title; }
    engine::Label* getDesc() const { return _desc; }
    engine::Label* getDesc2() const { return _desc2; }
    engine::Sprite* getBackdrop() const { return _backdrop; }

    // --- layout: "bg", "title", "desc", "desc2"; no other name, no handler ---------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Stretches the backdrop over the design resolution.
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override;

protected:
    Cutton() = default;

private:
    std::function<void()> _closeCallback;
    engine::Sprite* _backdrop = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _desc = nullptr;
    engine::Label* _desc2 = nullptr;
};

// Makes the layout class of the curtain Cutton ("cutton").
using CuttonLoader = LayoutLoader<Cutton, UILayerLoader>;
