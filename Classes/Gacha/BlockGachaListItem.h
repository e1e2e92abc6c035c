#pragma once
// One prize of the block gacha's prize list: its picture, its name with the amount and its chance. A toy-ball
// prize also shows its toy's grade frame, a button that switches between the toy's and the toy ball's
// picture, and an info button for the toy ball. Main thread.
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
struct GachaOutputInfo;
class TbItem;

class BlockGachaListItem : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public engine::NodeLoaderListener,
                           public LayoutSelectorResolver,
                           public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(BlockGachaListItem)

    // Shows the prize; nothing for null. A kind other than currency, item or object shows its chance only.
    void setInfo(const GachaOutputInfo* output);
    // The starting views: names and the picture slot shown, the other pictures and switches hidden.
    void resetUI();
    // Shows the picture in the slot of its kind; a toy-ball item also gets its frame and switches.
    void setTexture(const std::string& kind, const std::string& picture, const TbItem* item);
    // Both name labels, the plain and the graded one.
    void setPrizeName(const std::string& text);
    // The item the info button opens; null unless the prize is an item.
    const TbItem* getItem() const { return _item; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onToy(engine::Ref* sender);
    void onToyBall(engine::Ref* sender);
    void onInfo(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    BlockGachaListItem() = default;

private:
    void showCurrency(const GachaOutputInfo& output);
    void showObject(const GachaOutputInfo& output);
    void showItem(const GachaOutputInfo& output);
    void showToyBallSwitches(const TbItem& item);

    engine::Sprite* _icon = nullptr;
    engine::Sprite* _decoIcon = nullptr;
    engine::Sprite* _toyballIcon = nullptr;
    engine::Node* _normal = nullptr;
    engine::Label* _normalName = nullptr;
    engine::Node* _gradeParent = nullptr;
    engine::Sprite* _gradeFrame = nullptr;
    engine::Label* _gradeName = nullptr;
    engine::Label* _message = nullptr;
    engine::Label* _prob = nullptr;
    engine::Node* _btnToy = nullptr;
    engine::Node* _btnToyBall = nullptr;
    engine::Node* _btnObjectInfo = nullptr;
    const TbItem* _item = nullptr;
};

// Makes the layout class "BlockGachaListItem".
using BlockGachaListItemLoader = LayoutLoader<BlockGachaListItem, engine::LayerLoader>;
