#pragma once
// The full-screen layer laid over everything while an answer is awaited: it claims and swallows every
// touch, can dim the screen and shows a waiting animation. Built from "packet_loading.ccbi".
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class LayerColor;
class MenuItemImage;
}  // namespace engine

class PacketLoadingLayer : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public engine::NodeLoaderListener {
public:
    ENGINE_CREATE_FUNC(PacketLoadingLayer)
    // Null when the layout cannot be read or its root is another class.
    static PacketLoadingLayer* createByCCB();
    ~PacketLoadingLayer() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Every touch is claimed, wherever it lands.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Each changes nothing when its member is not bound.
    void showBg();
    void hideAni();

    engine::LayerColor* getBgColor() const { return _bgColor; }
    engine::MenuItemImage* getBg() const { return _bg; }
    engine::Node* getAni() const { return _ani; }

protected:
    PacketLoadingLayer() = default;

private:
    engine::LayerColor* _bgColor = nullptr;  // held member "bg_color"
    engine::MenuItemImage* _bg = nullptr;    // held member "bg"
    engine::Node* _ani = nullptr;            // held member "ccb_ani"
};

// Makes the layout class "PacketLoading".
using PacketLoadingLayerLoader = LayoutLoader<PacketLoadingLayer, engine::LayerLoader>;
