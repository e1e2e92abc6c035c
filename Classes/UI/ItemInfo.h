#pragma once
// Two panels a screen places as child nodes to describe items: a text panel (name, description or
// resident description, time) and a strip of up to ten item icons. Neither opens, closes or takes taps.
#include <string>
#include <vector>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}

class ItemInfo : public engine::Layer, public engine::MemberVariableAssigner, public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "item_info.ccbi";
    static constexpr const char* kOnlyDescTimeline = "only_desc";
    static constexpr const char* kResidentDescTimeline = "resident_desc";

    ENGINE_CREATE_FUNC(ItemInfo)
    // A new panel without a parent, or null (a failed check) when the layout yields no ItemInfo.
    static ItemInfo* createByCCB();

    // A null text shows as empty.
    void refresh(const char* name, const char* desc);
    void residentRefresh(const char* name, const char* desc);
    // The numbers are not shown; the time text is emptied.
    void refresh(int, int);
    void refreshCurrency(int);
    bool refreshObject(int) { return true; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ItemInfo() = default;

private:
    engine::Label* _name = nullptr;
    engine::Label* _desc = nullptr;
    engine::Label* _descResident = nullptr;
    engine::Label* _time = nullptr;
    engine::Scale9Sprite* _board = nullptr;
};

// Makes the layout class "item_info".
using ItemInfoLoader = LayoutLoader<ItemInfo, engine::LayerLoader>;

class ItemInfoList : public engine::Layer, public engine::MemberVariableAssigner, public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "limit_item_info.ccbi";
    static constexpr int kSlotCount = 10;

    ENGINE_CREATE_FUNC(ItemInfoList)
    // A new strip without a parent, or null (a failed check) when the layout yields no ItemInfoList.
    static ItemInfoList* createByCCB();

    // The icons are the screen's to fill; the texts are not shown.
    void refresh(std::vector<std::string>) {}
    // Slot 1 to kSlotCount; null when unbound or out of range.
    engine::Sprite* getIcon(int slot) const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ItemInfoList() = default;

private:
    engine::Sprite* _icons[kSlotCount] = {};
};

// Makes the layout class "ItemInfoList".
using ItemInfoListLoader = LayoutLoader<ItemInfoList, engine::LayerLoader>;
