#pragma once
// An item kind of the static tables: one row of "tb_base_item". A missing key reads as 0, false or the
// empty text.
#include <cstdint>
#include <string>

#include <json/value.h>

class TbItem {
public:
    enum TbItemType : int {
        ITEM_NONE = 0,
        ITEM_TOY_BALL = 1,
        ITEM_EXPANSION = 2,
        ITEM_BLOCK = 3,
    };

    void deserialize(const Json::Value& row);
    // "TOY_BALL", "EXPAND", "BLOCK"; any other text is ITEM_NONE.
    static TbItemType getItemTypeFromStr(const std::string& text);

    int getId() const { return _id; }
    const std::string& getItemCode() const { return _itemCode; }
    const std::string& getTypeName() const { return _typeName; }
    int getType() const { return _type; }
    const std::string& getInventoryType() const { return _inventoryType; }
    int64_t getCrossTime() const { return _crossTime; }
    int getCrossFlashGem() const { return _crossFlashGem; }
    int getMakeFlashGem() const { return _makeFlashGem; }
    int getMakeExp() const { return _makeExp; }
    int getOpenExp() const { return _openExp; }
    const std::string& getCurrencyType() const { return _currencyType; }
    int getCurrencyTypeId() const { return _currencyTypeId; }
    int getCurrencyValue() const { return _currencyValue; }
    bool isSellable() const { return _sellable; }
    int getResellValue() const { return _resellValue; }
    int getOrder() const { return _order; }
    int getUnlockUserLevel() const { return _unlockUserLevel; }
    const std::string& getTagCategory() const { return _tagCategory; }
    bool isVisible() const { return _visible; }
    bool isCrossInvisible() const { return _crossInvisible; }
    // The tutorial's process time for the tutorial item while the town tutorial runs.
    int64_t getMakeTime() const;
    void setMakeTime(int64_t makeTime) { _makeTime = makeTime; }
    // Toy balls take the name and description of the toy they open into; the empty text when none does.
    std::string getName() const;
    std::string getDesc() const;
    // The picture: the toy's for a toy ball, the item icon for an expansion, the block's for a block; the
    // empty text (a failed check) when there is none.
    std::string getResourceCode() const;

private:
    int _id = 0;
    std::string _itemCode;
    std::string _typeName;
    TbItemType _type = ITEM_NONE;
    std::string _inventoryType;
    int64_t _crossTime = 0;
    int _crossFlashGem = 0;
    int _makeFlashGem = 0;
    int _makeExp = 0;
    int _openExp = 0;
    std::string _currencyType;
    int _currencyTypeId = 0;
    int _currencyValue = 0;
    bool _sellable = false;
    int _resellValue = 0;
    int _order = 0;
    int _unlockUserLevel = 0;
    std::string _tagCategory;
    bool _visible = false;
    bool _crossInvisible = false;
    int64_t _makeTime = 0;
};
