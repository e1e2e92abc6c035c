#pragma once
// The dialogue of a GUIDE step: a guide character with its name plate, the step's text and a dimmed background that the
// player taps to go on. The overlay makes one for every such step and removes it when the tutorial advances.
#include <cstdint>
#include <limits>
#include <string>

#include "Tutorial/TutorialEventProgress.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class LayerColor;
class MenuItemImage;
}  // namespace engine
class OrderCharacterUI;

class TutorialEventUI : public engine::Layer,
                        public engine::MemberVariableAssigner,
                        public LayoutSelectorResolver,
                        public engine::NodeLoaderListener,
                        public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "tutorial_ui_npc_dialogue.ccbi";
    static constexpr const char* kClassName = "TutorialEventUI";
    static constexpr const char* kOpenTimeline = "pinhole";
    static constexpr const char* kDefaultCharacter = "npc_chr_wisla_assistant.ccbi";
    static constexpr const char* kDefaultCharacterTimeline = "01";
    // The character's base point on the 568 x 320 layout, before the step's offsets.
    static constexpr float kCharacterBaseX = 200.f;
    static constexpr float kCharacterBaseY = 95.f;
    // How far the text box moves up over a character taller than the placeholder.
    static constexpr float kTextRaise = 40.f;

    ENGINE_CREATE_FUNC(TutorialEventUI)
    // A new dialogue without a parent; null (a failed check) when its layout gives none.
    static TutorialEventUI* createByCCB();

    // --- the step ----------------------------------------------------------------------------------------------------
    // The step is not owned: it belongs to the sequence's definitions.
    void setEventData(eTutorialEventType type, const sTutorialEventProgress* step);
    // Fills the dialogue from the step and starts it; nothing without a step.
    void show();
    void setText(const std::string& text);
    void setCharPos(float x, float y);
    // Loads the guide character from its layout file into the holder and plays its timeline.
    void setCharacter(const std::string& file, const std::string& timeline);
    // Raises the text box over a character taller than the placeholder.
    void setTextNodePos();
    bool isClickable() const { return _clickable; }

    // --- handlers ----------------------------------------------------------------------------------------------------
    void onBg(engine::Ref* sender);
    void onClueButton(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TutorialEventUI() = default;

private:
    static constexpr int64_t kNotShown = std::numeric_limits<int64_t>::min();

    void showBackground();
    void placeCharacter();
    // Whether the step's least display time has passed; the first tap after it makes the dialogue clickable.
    bool leastTimeHasPassed() const;
    // The click reaches the tutorial from the dialogue's own action queue: it removes the dialogue, which must not
    // happen inside the dialogue's own tap.
    void queueClick();

    engine::Label* _comment = nullptr;
    engine::LayerColor* _background = nullptr;
    engine::MenuItemImage* _buttonBackground = nullptr;
    engine::Node* _bottomHighlight = nullptr;
    engine::Node* _characterHolder = nullptr;
    OrderCharacterUI* _characterPlaceholder = nullptr;
    engine::Node* _textBox = nullptr;
    engine::Label* _nameLabel = nullptr;
    bool _clickable = true;
    bool _clickQueued = false;
    eTutorialEventType _eventType = TUTORIAL_EVENT_NONE;
    const sTutorialEventProgress* _step = nullptr;
    engine::Rect _characterBox;
    int64_t _shownAtMicros = kNotShown;
};

// Makes the layout class "TutorialEventUI".
using TutorialEventUILoader = LayoutLoader<TutorialEventUI, UILayerLoader>;
