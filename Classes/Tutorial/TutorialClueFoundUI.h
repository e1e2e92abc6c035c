#pragma once
// The announcement of a found clue inside a story or event: the clue's name and picture with a short animation and a
// sound; after a fixed pause the player taps to go on.
#include <string>

#include "Tutorial/StoryEventProgress.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class MenuItemImage;
class Sprite;
}  // namespace engine

class TutorialClueFoundUI : public engine::Layer,
                            public engine::MemberVariableAssigner,
                            public LayoutSelectorResolver,
                            public engine::NodeLoaderListener,
                            public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "clue_found_popup.ccbi";
    static constexpr const char* kClassName = "TutorialClueFoundUI";
    static constexpr const char* kOpenTimeline = "obj";
    static constexpr const char* kSound = "clue_found.mp3";
    // Seconds after show before a tap counts.
    static constexpr float kTouchDelay = 2.0f;

    ENGINE_CREATE_FUNC(TutorialClueFoundUI)
    // A new popup without a parent; null (a failed check) when its layout gives none.
    static TutorialClueFoundUI* createByCCB();

    // Takes the clue's name and picture from the step; a null step changes nothing.
    void setEventData(const sStoryEventProgress* step);
    void show();
    void setClueName(const std::string& text);
    // A picture that does not load leaves the layout's own.
    void setItemImage(const std::string& file);
    void setCharImage(const std::string& file);
    bool isTouchEnabled() const { return _touchEnabled; }

    void onBg(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TutorialClueFoundUI() = default;

private:
    static void setPicture(engine::Sprite* sprite, const std::string& file);

    engine::MenuItemImage* _buttonBackground = nullptr;
    engine::Sprite* _background = nullptr;
    engine::Node* _objectNode = nullptr;
    engine::Sprite* _itemPicture = nullptr;
    engine::Node* _characterNode = nullptr;
    engine::Sprite* _characterPicture = nullptr;
    engine::Label* _clueNameLabel = nullptr;
    bool _touchEnabled = false;
    std::string _clueName;
    std::string _itemImage;
};

// Makes the layout class "TutorialClueFoundUI".
using TutorialClueFoundUILoader = LayoutLoader<TutorialClueFoundUI, UILayerLoader>;
