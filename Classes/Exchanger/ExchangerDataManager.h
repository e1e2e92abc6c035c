#pragma once
// The exchangers' data for the whole process; made and destroyed by the singleton manager. It holds the
// block assembly rows and the visible exchange offers of the static data (the rows stay the static-data
// manager's), sends the block actions and applies their answers to the inventory before it tells the
// screen that registered. Main thread.
#include <vector>

#include <json/value.h>

#include "Data/ColorType.h"
#include "Util/Singleton.h"

struct BlockAssemblyInfo;
struct BlockExchangeInfo;

class ExchangerDataManager : public Singleton<ExchangerDataManager> {
public:
    // What the block combine screen hears: a combine answered, with the made block and its level.
    class CombineScreen {
    public:
        virtual void resCombine(int blockId, int blockLevel) = 0;

    protected:
        ~CombineScreen() = default;
    };
    // What the toy-ball exchanger hears: an exchange answered, with the bought item.
    class ExchangeScreen {
    public:
        virtual void showCompletePopup(int itemId) = 0;

    protected:
        ~ExchangeScreen() = default;
    };

    ExchangerDataManager() = default;
    ~ExchangerDataManager() override = default;

    // Refills both lists from the static-data manager.
    void loadExchangerInfos();
    // The blocks of that colour, in table order.
    std::vector<const BlockAssemblyInfo*> getBlockAssemblyInfo(COLOR_TYPE color) const;
    // Every visible offer for COLOR_ALL; else each offer once per entry of its toy's colours equal to the
    // colour, an offer whose item opens no toy never.
    std::vector<const BlockExchangeInfo*> getBlockExchangeInfo(COLOR_TYPE color) const;
    int getBlockOwnCount(int blockId) const;
    // Whether one visible offer for the item is payable with the blocks held.
    bool isPossibleExchange(int itemId) const;

    // The screens set their link while open and clear it before they go.
    void setBlockExchangerUILayer(CombineScreen* screen) { _blockExchangerUI = screen; }
    CombineScreen* getBlockExchangerUILayer() const { return _blockExchangerUI; }
    void setToyExchangerUILayer(ExchangeScreen* screen) { _toyExchangerUI = screen; }
    ExchangeScreen* getToyExchangerUILayer() const { return _toyExchangerUI; }

    void reqBlockInventoryGet();
    // Nothing is spent here: the confirm popup has paid, and an exchange's answer brings the new counts.
    void reqBlockCombine(int blockId, int count);
    void reqBlockExchange(int itemId);
    // Each applies a whole accepted answer: the counts it lists replace those held.
    void resBlockInventoryGet(const Json::Value& data);
    void resBlockCombine(const Json::Value& data);
    void resBlockExchange(const Json::Value& data);

private:
    std::vector<const BlockAssemblyInfo*> _assemblyInfos;  // table order
    std::vector<const BlockExchangeInfo*> _exchangeInfos;  // the visible offers, table order
    CombineScreen* _blockExchangerUI = nullptr;
    ExchangeScreen* _toyExchangerUI = nullptr;
    int _lastCombineBlockId = 0;
};
