#pragma once
// The reward area of a toy set's row (the collection book's set rows, the toy-set event rows): the reward's
// picture by kind with "+" and its amount, or, for a toy ball, the toy's live figure and grade badge until
// the reward is received, then the toy's icon. The row binds the area's members through it and keeps the
// area by value; the nodes are the row's. Main thread.
#include <cstdint>

#include "Util/ProductType.h"

namespace engine {
class Label;
class Node;
class Ref;
class Sprite;
}  // namespace engine

struct SetRewardArea {
    // The child of "node_toy" that is a toy reward's live figure.
    static constexpr int kToyTag = 1;

    engine::Node* nodeReward = nullptr;       // "node_reward"
    engine::Sprite* iconObj = nullptr;        // "icon_obj"
    engine::Sprite* iconCurrency = nullptr;   // "icon_currency"
    engine::Sprite* iconItem = nullptr;       // "icon_item": the claim's fly-in starts there
    engine::Node* nodeRewardCount = nullptr;  // "node_reward_count"
    engine::Label* txRewardCount = nullptr;   // "tx_reward_count"
    engine::Sprite* iconToy = nullptr;        // "icon_toy"
    engine::Node* nodeToy = nullptr;          // "node_toy"
    engine::Sprite* imgToyGrade = nullptr;    // "img_toy_grade"

    // Binds a member of the area to `owner` as UI_BIND_MEMBER does; false for another name.
    bool bind(engine::Node* owner, engine::Ref* target, const char* memberName, engine::Node* node);
    // Shows the reward; true when it is a toy ball. A kind other than currency, item and map object is a
    // failed check ("undefined type") and shows only the amount; a record missing leaves no picture.
    bool show(PRODUCT_TYPE type, int64_t id, int value, bool received);
    // A toy ball's figure (unless received), icon and grade badge; nothing for an item of no toy.
    void showToyBall(int itemId, bool received);
    // The claim of a toy ball: its figure gives way to its icon.
    void showReceivedToy();
    void removeToyFigure();
};
