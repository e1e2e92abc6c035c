#pragma once
// One offer of "tb_block_exchange_list": the item that up to three kinds of blocks buy. A plain value kept
// in table order by the static-data manager.
#include <utility>
#include <vector>

#include <json/value.h>

struct BlockExchangeInfo {
    struct Requirement {
        int blockId = 0;
        int count = 0;
        bool operator==(const Requirement& other) const { return blockId == other.blockId && count == other.count; }
    };

    int itemId = 0;  // the lookup key
    int blockId1 = 0, blockCount1 = 0;
    int blockId2 = 0, blockCount2 = 0;
    int blockId3 = 0, blockCount3 = 0;
    int orderSeq = 0;
    bool isVisible = false;
    std::vector<Requirement> requirements;  // the pairs 1, 2, 3 whose block id is not 0, in that order

    // A missing or mistyped key reads as 0 or false.
    static BlockExchangeInfo fromJson(const Json::Value& row);
};
