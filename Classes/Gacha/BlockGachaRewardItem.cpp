#include "Gacha/BlockGachaRewardItem.h"

#include <limits>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/Reward.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"

namespace {

// A prize id as the tables' key; an id beyond their range names nothing.
int tableId(int64_t id) {
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(id);
}

const char* rankTimeline(const std::string& rank) {
    if (rank == "S") return "item_s";
    if (rank == "A") return "item_a";
    if (rank == "B") return "item_b";
    return "item_c";
}

const char* toyGradeTimeline(TbToy::TbToyGradeType grade) {
    switch (grade) {
        case TbToy::GRADE_S: return "item_s";
        case TbToy::GRADE_A: return "item_a";
        case TbToy::GRADE_B: return "item_b";
        default: return "item_c";
    }
}

// The picture when its file loads, over the whole texture; the layout's picture otherwise.
void showPicture(engine::Sprite* sprite, const std::string& picture) {
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    engine::Texture2D* texture = cache && !picture.empty() ? cache->addImage(picture) : nullptr;
    if (!texture || !sprite) return;
    sprite->setTexture(texture);
    sprite->setTextureRect(engine::Rect(engine::Vec2(0, 0), texture->getContentSize()));
}

}  // namespace

void BlockGachaRewardItem::setData(const Reward& reward) {
    if (!getAnimationManager() || !_toyNode) {
        GAME_FAILED_CHECK("m_aniMgr or m_toy_node is nullptr");
        return;
    }
    std::string kind;
    std::string name;
    std::string picture;
    const int id = tableId(reward.id);
    if (reward.type == "CURRENCY") {
        picture = IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(id), false, false);
        name = STR::getCurrencyText(id);
        kind = "ITEM";
    } else if (reward.type == "ITEM" || reward.type == "OBJECT_UPGRADE") {
        if (const TbItem* item = DataMgr::instance()->getTbItem(id)) {
            const bool toyBall = item->getType() == TbItem::ITEM_TOY_BALL;
            kind = toyBall ? "TOY" : "ITEM";
            name = toyBall ? item->getName() : STR::getItemNameText(id);
            picture = toyBall ? IconUtil::getToyballFromResourceCode(item->getResourceCode()) : item->getResourceCode();
        }
    } else if (reward.type == "OBJECT") {
        if (const TbObject* object = DataMgr::instance()->getTbObject(id)) {
            kind = "OBJECT";
            name = STR::getObjectNameText(id);
            picture = object->getResourceCode() + "_icon.png";
        }
    } else {
        GAME_FAILED_CHECK("Unknown Box Gacha Reward type");
    }
    setUI(kind, name, picture, reward.id, reward.value);
    // A toy's grade comes from the toy table instead.
    if (kind != "TOY") runTimeline(rankTimeline(reward.rank));
}

void BlockGachaRewardItem::setUI(const std::string& kind, const std::string& name, const std::string& picture,
                                 int64_t id, int count) {
    CommonUtil::setVisible(_toyNode, false);
    CommonUtil::setVisible(_objNode, false);
    CommonUtil::setVisible(_itemNode, false);
    engine::Sprite* sprite = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* countLabel = nullptr;
    if (kind == "TOY") {
        sprite = _toyImg;
        nameLabel = _toyName;
        showToyGrade(id);
        CommonUtil::setVisible(_toyNode, true);
    } else if (kind == "OBJECT") {
        sprite = _objImg;
        nameLabel = _objName;
        countLabel = _objCount;
        CommonUtil::setVisible(_objNode, true);
    } else if (kind == "ITEM") {
        sprite = _itemImg;
        nameLabel = _itemName;
        countLabel = _itemCount;
        CommonUtil::setVisible(_itemNode, true);
    } else {
        GAME_FAILED_CHECK("Unknown type");
    }
    showPicture(sprite, picture);
    CommonUtil::setString(nameLabel, name);
    CommonUtil::setString(countLabel, "+" + make_string::formatNumber(count));
}

void BlockGachaRewardItem::showToyGrade(int64_t itemId) {
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(tableId(itemId));
    if (!toy) return;
    runTimeline(toyGradeTimeline(toy->getGrade()));
    CommonUtil::setTexture(_toyGrade, make_string() << "toy_edit_grade_star_" << static_cast<int>(toy->getGrade())
                                                    << ".png");
}

bool BlockGachaRewardItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "toy_node", _toyNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "toy_img", _toyImg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "toy_grade", _toyGrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "toy_name", _toyName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "obj_node", _objNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "obj_img", _objImg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "obj_count", _objCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "obj_name", _objName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item_node", _itemNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item_img", _itemImg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item_count", _itemCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item_name", _itemName)) return true;
    return false;
}
