#pragma once
// A notice near the top centre of the screen: an icon and a short text, as a rule a signed amount. It plays
// its one timeline and then removes itself. Built from "screen_center_icon.ccbi".
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ScreenCenterInfo : public engine::Layer,
                         public engine::MemberVariableAssigner,
                         public engine::NodeLoaderListener,
                         public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "screen_center_icon.ccbi";

    // The sign before the amount; any other value gives none.
    enum Sign { SIGN_PLUS = 1, SIGN_MINUS = 2 };

    ENGINE_CREATE_FUNC(ScreenCenterInfo)
    // Loaded, not added anywhere; null when the layout yields no ScreenCenterInfo.
    static ScreenCenterInfo* createByCCB();

    void setInfoSign(const char* iconFile, int count, int sign);
    // The text as it is.
    void setInfo(const char* iconFile, const std::string& text);
    // Plays "play" and removes the notice at its end; nothing without an animation manager.
    void play();
    void showEnd();

    engine::Sprite* getIcon() const { return _icon; }
    engine::Label* getText() const { return _text; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    ScreenCenterInfo() = default;

private:
    engine::Sprite* _icon = nullptr;  // "icon"
    engine::Label* _text = nullptr;   // "text"
};

// Makes the layout class "CenterIcon".
using ScreenCenterInfoLoader = LayoutLoader<ScreenCenterInfo, engine::LayerLoader>;
