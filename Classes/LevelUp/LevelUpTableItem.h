#pragma once
// One entry of the level-up lists ("level_up_item.ccbi"): a map object, an item, a toy ball or a currency
// with its picture and name, in the look of its kind, and the raised limit of an object count. For reading
// only: it takes no touch. Main thread.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class LevelUpTableItem : public engine::Layer, public engine::MemberVariableAssigner, public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "level_up_item.ccbi";
    static constexpr const char* kClassName = "LevelUpTableItem";

    enum UnlockDataType { UNLOCK_OBJECT = 0, UNLOCK_OBJECT_COUNT = 1, UNLOCK_ITEM = 2 };
    // The look, each with its timeline and its opening one.
    enum ItemType { ITEM_GOODS = 0, ITEM_MAP = 1, ITEM_TOY = 2, ITEM_NONE = 3 };

    ENGINE_CREATE_FUNC(LevelUpTableItem)
    // A new entry with its layout's manager; null when the layout gives none.
    static LevelUpTableItem* createByCCB();

    // The spacer's entry: hidden.
    void setEmpty();
    // What the current level unlocks: an object (with the raised limit for a count) or an item.
    void setUnlockData(int id, UnlockDataType kind);
    // The slot of the current level's reward row; a kind other than currency, item or object shows no
    // picture and no name.
    void setRewardData(int slot);

    // One thing shown; an amount of 2 or more follows the name as " x1,500".
    void refreshObject(int objectId, int amount);
    void refreshItem(int itemId, int amount);
    void refreshCurrency(int currencyType, int amount);

    void setAnimation(ItemType look);
    ItemType getLook() const { return m_look; }
    void runOpenAnimation();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    LevelUpTableItem() = default;

private:
    void showMaximumNumber(int objectId);
    void setGoodsPicture(const std::string& file);

    engine::Label* m_name1 = nullptr;
    engine::Label* m_name2 = nullptr;
    engine::Label* m_maxNum = nullptr;
    engine::Sprite* m_goodsIcon = nullptr;
    engine::Sprite* m_buildingIcon = nullptr;
    engine::Sprite* m_toyIcon = nullptr;
    ItemType m_look = ITEM_NONE;
};

// Makes the layout class "LevelUpTableItem".
using LevelUpTableItemLoader = LayoutLoader<LevelUpTableItem, engine::LayerLoader>;
