#pragma once
// The HUDs' tooltip for the level and the star points. It blocks nothing: it goes after 3 seconds or at
// the first touch anywhere, and that touch still reaches what was touched. Built from "info_message.ccbi".
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

class InfoMessageUI : public engine::Layer,
                      public engine::MemberVariableAssigner,
                      public engine::NodeLoaderListener,
                      public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "info_message.ccbi";

    enum OPEN_TYPE { OPEN_NORMAL = 0, OPEN_ARROW = 1 };
    enum TARGET_TYPE { TARGET_LEVEL = 0, TARGET_STAR_POINT = 1 };

    ENGINE_CREATE_FUNC(InfoMessageUI)
    // Not placed, filled or attached yet; null when the layout yields no InfoMessageUI.
    static InfoMessageUI* createByCCB(int openType, int targetType);

    // Plays the form's timeline and fills the target's texts.
    virtual void refresh();
    // The caller places the popup by the frame's size.
    engine::Scale9Sprite* getArrowFrame() const { return _arrowFrame; }
    engine::Scale9Sprite* getNormalFrame() const { return _normalFrame; }

    // The 3-second end.
    void viewTimeEnd(float dt);
    // Removes the popup and claims nothing, so the touch goes on.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Listens ahead of every other listener and arms the 3-second end.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    InfoMessageUI() = default;

private:
    void fillLevel();
    void fillStarPoint();

    engine::Label* _level = nullptr;               // "level"
    engine::Label* _desc = nullptr;                // "desc"
    engine::Scale9Sprite* _arrowFrame = nullptr;   // "arrow_frame"
    engine::Label* _title = nullptr;               // "title"
    engine::Label* _info = nullptr;                // "info"
    engine::Scale9Sprite* _normalFrame = nullptr;  // "normal_frame"
    int m_openType = OPEN_NORMAL;
    int m_targetType = TARGET_LEVEL;
};

// Makes the layout class "InfoMessage".
using InfoMessageUILoader = LayoutLoader<InfoMessageUI, engine::LayerLoader>;
