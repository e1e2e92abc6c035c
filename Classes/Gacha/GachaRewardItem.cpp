/*
 * Fills one prize card in two steps: setData has the reward turned into a face of kind, picture
 * and name, then setUI picks the matching node group and writes into it. Members are bound by name
 * while the layout loads, and both groups stay hidden until a kind is recognised.
 */
#include "Gacha/GachaRewardItem.h"

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Gacha/GachaRewardFace.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// Vertical space between the name and the amount below it.
constexpr float kCountGap = 3.f;

}  // namespace

void GachaRewardItem::setData(const Reward& reward) {
    if (!getAnimationManager() || !_toyNode) {
        GAME_FAILED_CHECK("m_aniMgr or m_toy_node is nullptr");
        return;
    }
    // An id that the tables do not hold gives an empty kind, which ends in setUI's failed check
    // with both groups hidden.
    const GachaRewardFace face = GachaRewardFace::of(reward);
    setUI(face.kind, face.name, face.picture, reward.id, reward.value);
}

void GachaRewardItem::setUI(const std::string& kind, const std::string& name, const std::string& picture, int64_t id,
                            int value) {
    CommonUtil::setVisible(_toyNode, false);
    CommonUtil::setVisible(_rewardNode, false);
    engine::Sprite* target = nullptr;
    engine::Label* label = nullptr;
    // Number of lines handed to setString for the name: two for toys and objects, one for items.
    int lines = 1;
    if (kind == "TOY") {
        target = _toyImg;
        label = _toyName;
        lines = 2;
        // The id is that of the ball's item, and the toy is found through its link to that item.
        // Without a linked toy no timeline runs and the grade picture keeps its texture, but the
        // group still appears with its picture and name.
        if (const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(static_cast<int>(id))) {
            const bool special = toy->getGrade() == TbToy::GRADE_S || toy->getGrade() == TbToy::GRADE_A;
            runAnimation(special ? ANI_SPECIAL : ANI_NORMAL);
            CommonUtil::setTexture(_toyGrade, IconUtil::getToyGradeIconFromType(toy->getGrade(), false));
        }
        CommonUtil::setVisible(_toyNode, true);
    } else if (kind == "OBJECT" || kind == "ITEM") {
        const bool object = kind == "OBJECT";
        target = object ? _objectImg : _itemImg;
        label = _rewardName;
        lines = object ? 2 : 1;
        CommonUtil::setVisible(_rewardNode, true);
        CommonUtil::setVisible(_objectImg, object);
        CommonUtil::setVisible(_itemImg, !object);
        runAnimation(ANI_BASIC);
    } else {
        GAME_FAILED_CHECK("Unknown type");
        return;
    }
    // With an empty picture name the sprite keeps the texture it has.
    if (target && !picture.empty()) {
        CommonUtil::setTexture(target, picture);
        CommonUtil::spriteUseTextureOriginSize(target);
    }
    CommonUtil::setString(label, name, true, 0.f, lines);
    // The toy group has no amount label, so a toy ball is finished here.
    if (kind == "TOY") return;
    CommonUtil::setString(_rewardCount, "+" + make_string::formatNumber(value));
    if (label && _rewardCount) {
        // Follows the name's height, so the name has to be set first: with the name at y 100 and
        // 40 high, the amount goes to 100 - 40 - 3 = 57.
        _rewardCount->setPosition(
            engine::Vec2(label->getPositionX(), label->getPositionY() - label->getContentSize().height - kCountGap));
    }
}

void GachaRewardItem::runAnimation(ANI_TYPE type) {
    switch (type) {
        case ANI_SPECIAL: runTimeline("open_item_special"); break;
        case ANI_NORMAL: runTimeline("open_item_normal"); break;
        default: runTimeline("open_item_basic"); break;
    }
}

bool GachaRewardItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "toy_node", _toyNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "toy_img", _toyImg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "toy_grade", _toyGrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "toy_name", _toyName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "reward_node", _rewardNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "item_img2", _itemImg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "object_img2", _objectImg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "reward_name", _rewardName)) return true;
    return UI_BIND_MEMBER(target, memberName, node, "reward_count", _rewardCount);
}

void GachaRewardItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setVisible(_toyNode, false);
    CommonUtil::setVisible(_rewardNode, false);
}
