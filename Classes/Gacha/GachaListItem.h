#pragma once
// One prize of a gacha's probability list ("toy_gacha_shop_item_list_item.ccbi"): its chance, its picture
// and its name with the amount. A toy ball sits in the frame of its toy's grade, with a button that hides
// the toy's picture for the toy-ball view (the layout's "toyball_icon", when it has one) and one that
// brings it back, and an information button. The block gacha's list shows its prizes the same way.
// Keeps pointers into the static data. Main thread.
#include <string>

#include "Data/TbToy.h"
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

class GachaListItem : public engine::Layer,
                      public engine::MemberVariableAssigner,
                      public engine::NodeLoaderListener,
                      public LayoutSelectorResolver,
                      public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_shop_item_list_item.ccbi";
    // The toy-ball information popup's mode the storage box's rows use as well.
    static constexpr int kToyballInfoMode = 1;
    // A toy ball's picture is its toy's at this level.
    static constexpr int kToyIconLevel = 3;

    ENGINE_CREATE_FUNC(GachaListItem)

    // --- the prize -------------------------------------------------------------------------------------------
    // Shows the prize; nothing for null.
    void setInfo(const GachaOutputInfo* prize);
    // Every picture and button hidden, the plain group and its name shown.
    void resetUI();
    // Shows the picture in the slot of the kind ("TOY", "OBJECT", "CURRENCY", "ITEM").
    void setTexture(const std::string& kind, const std::string& picture, const TbItem* item);
    // Both name labels. Not the node's own name, by which the layout's nodes are found.
    void setPrizeName(const std::string& text);
    static std::string getFrameNameFromGrade(int grade);
    const TbItem* getShownItem() const { return m_item; }

    // --- handlers --------------------------------------------------------------------------------------------
    void onToy(engine::Ref* sender);
    void onToyBall(engine::Ref* sender);
    void onInfo(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    GachaListItem() = default;
    // The name shown for an item or object prize of that amount: " x<amount>" after it for more than one.
    virtual std::string nameWithAmount(const std::string& name, const GachaOutputInfo& prize) const;

    engine::Sprite* m_toyIcon = nullptr;
    engine::Sprite* m_itemIcon = nullptr;

private:
    void showCurrency(const GachaOutputInfo& prize);
    void showObject(const GachaOutputInfo& prize);
    void showItem(const GachaOutputInfo& prize);
    void showToyBall(const TbItem& item, const std::string& picture);

    engine::Sprite* m_decoIcon = nullptr;
    engine::Sprite* m_toyballIcon = nullptr;
    engine::Node* m_gradeParent = nullptr;
    engine::Sprite* m_gradeFrame = nullptr;
    engine::Label* m_gradeName = nullptr;
    engine::Node* m_normal = nullptr;
    engine::Label* m_normalName = nullptr;
    engine::Label* m_message = nullptr;
    engine::Label* m_prob = nullptr;
    engine::Node* m_btnToy = nullptr;
    engine::Node* m_btnToyBall = nullptr;
    engine::Node* m_btnObjectInfo = nullptr;
    const TbItem* m_item = nullptr;
};

// Makes the layout class "GachaListItem".
using GachaListItemLoader = LayoutLoader<GachaListItem, engine::LayerLoader>;
