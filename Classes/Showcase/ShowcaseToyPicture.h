#pragma once
// The bubble over a tapped showcase: the profile pictures of its first four toys, each with its level or,
// for a toy in the toy lab, a cross mark; a tap on one opens that toy's detail popup. A child of the stage
// that follows its showcase every frame while visible, holding it only then.
#include <array>
#include <cstdint>
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Showcase;

class ShowcaseToyPicture : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public LayoutSelectorResolver,
                           public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "showcase_edit_profile.ccbi";
    static constexpr int kIcons = 4;

    ENGINE_CREATE_FUNC(ShowcaseToyPicture)
    ~ShowcaseToyPicture() override;
    // Null, a failed check, when the layout gives none.
    static ShowcaseToyPicture* createByCCB();

    // --- the showcase followed -----------------------------------------------------------------------------
    void setShowcaseClientActionId(int64_t id) { m_showcaseClientActionId = id; }
    // Shown: the showcase of the id is held and followed every frame; hidden: let go.
    void setVisible(bool visible) override;
    void update(float dt) override;
    Showcase* getShowcase() const { return m_showcase.get(); }

    // --- the icons (0 to 3; any other index changes nothing) ------------------------------------------------
    // An empty name leaves the picture as it is.
    void setIconImg(int index, const std::string& image);
    // "Lv." and the level.
    void setLevel(int index, int level);
    // The cross mark instead of the level.
    void setCross(int index, bool inCross);
    void playAni(const std::string& name) { runTimeline(name); }
    // World position of the first picture; (0, 0) without it or its parent.
    engine::Vec2 getToyIconPos() const;
    // The tag (1 to 4) of the button last tapped.
    int getSelectedIcon() const { return m_selectedIcon; }
    // Run on every tap of a picture; held.
    void setSelector(engine::CallFunc* callback) { m_callback = callback; }

    // --- handlers and layout -------------------------------------------------------------------------------
    void onClick(engine::Ref* sender);
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ShowcaseToyPicture() = default;

private:
    struct Icon {
        engine::Sprite* profile = nullptr;  // "iconN"
        engine::Label* level = nullptr;     // "lbl_lvN"
        engine::Sprite* badge = nullptr;    // "img_lvN"
        engine::Sprite* cross = nullptr;    // "icon_cross_N"
    };
    Icon* icon(int index);

    std::array<Icon, kIcons> m_icons{};
    engine::RefPtr<Showcase> m_showcase;
    engine::Node* m_uiPosNode = nullptr;  // the showcase's, not held
    int64_t m_showcaseClientActionId = 0;
    int m_selectedIcon = 0;
    engine::RefPtr<engine::CallFunc> m_callback;
};

// Makes the layout class "ShowcaseToyPicture".
using ShowcaseToyPictureLoader = LayoutLoader<ShowcaseToyPicture, engine::LayerLoader>;
