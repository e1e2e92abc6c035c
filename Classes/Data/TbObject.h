#pragma once
// A map-object kind of the static tables: one row of "tb_object" with its make, sell and delete prices and
// its delete rewards. A missing key reads as 0, false or the empty text.
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/Price.h"

class TbObject {
public:
    enum TbObjectType : int {
        INVALID = 0,
        SHOWCASE = 1,
        TOY_FACTORY = 2,
        CANDY_FACTORY = 3,
        DECORATION = 4,
        DECORATION_LINK = 5,
        TOY_LABORATORY = 6,
        TOY_BOX = 7,
        TOWN_HALL = 8,
        TOY_TOWER = 9,
        BUILTIN = 10,
        OBSTACLE = 11,
        EXPAND = 12,
        FIXED_BUILDING = 13,
    };
    enum DecoCategory : int { DECO_NONE = 0, DECO_DECORATION = 1, DECO_ROADFENCE = 2, DECO_NATURE = 3 };

    void deserialize(const Json::Value& row);

    // "SHOWCASE" ... "FIXED_BUILDING"; any other text is a failed check and INVALID.
    static TbObjectType getObjectTypeFromStr(const std::string& text);
    // The empty text, with a failed check, for INVALID or any other value.
    static std::string getObjectStrFromObjectType(TbObjectType type);
    // "DECORATION", "ROADFENCE", "NATURE"; any other text is a failed check and DECO_NONE.
    static DecoCategory getDecoCategoryFromStr(const std::string& text);

    int getId() const { return _id; }
    const std::string& getResourceCode() const { return _resourceCode; }
    const std::string& getTypeName() const { return _typeName; }
    TbObjectType getType() const { return _type; }
    int getOpenExp() const { return _openExp; }
    int getFlashGem() const { return _flashGem; }
    int getUnlockLevel() const { return _unlockLevel; }
    bool isVisible() const { return _visible; }
    int getPriceSlotId() const { return _priceSlotId; }
    int getOrder() const { return _order; }
    bool isStorable() const { return _storable; }
    bool isSellable() const { return _sellable; }
    const std::string& getTagCategory() const { return _tagCategory; }
    const std::string& getDecoCategoryName() const { return _decoCategoryName; }
    DecoCategory getDecoCategory() const { return _decoCategory; }
    // The object name text, or "OBJECT_<id>" when the language has none.
    std::string getName() const;
    // The name on one line: each line break a blank.
    std::string getOneLineName() const;
    std::string getDesc() const;
    // The tutorial's process time for the two tutorial objects while the town tutorial runs.
    int getBuildTime() const;
    void setBuildTime(int buildTime) { _buildTime = buildTime; }

    // --- prices, appended by the price parsers ---------------------------------------------------------
    std::vector<Price> getObjectPrices() const { return _makePrices; }
    const std::vector<Price>& getSellPrices() const { return _sellPrices; }
    const std::vector<Price>& getDeletePrices() const { return _deletePrices; }
    const std::vector<Price>& getDeleteRewards() const { return _deleteRewards; }
    void addMakePrice(const Price& price) { _makePrices.push_back(price); }
    void addSellPrice(const Price& price) { _sellPrices.push_back(price); }
    void addDeletePrice(const Price& price) { _deletePrices.push_back(price); }
    void addDeleteReward(const Price& reward) { _deleteRewards.push_back(reward); }
    void clearDeleteRewards() { _deleteRewards.clear(); }

private:
    int _id = 0;
    std::string _resourceCode;
    std::string _typeName;
    TbObjectType _type = INVALID;
    int _openExp = 0;
    int _flashGem = 0;
    int _unlockLevel = 0;
    bool _visible = false;
    int _priceSlotId = 0;
    int _order = 0;
    bool _storable = false;
    bool _sellable = false;
    std::string _tagCategory;
    std::string _decoCategoryName;
    DecoCategory _decoCategory = DECO_NONE;
    std::vector<Price> _makePrices;
    std::vector<Price> _sellPrices;
    std::vector<Price> _deletePrices;
    std::vector<Price> _deleteRewards;
    int _buildTime = 0;
};
