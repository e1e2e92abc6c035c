/*
 * Fills one reward card. setData() turns a reward into a display kind, name and picture, and
 * setUI() shows the one view of three that matches the kind. The card's timeline comes from the
 * reward's rank, except for a toy, whose grade is looked up in the toy table. The layout nodes and
 * the animation manager must be in place before setData() is called.
 */
#include "Gacha/BlockGachaRewardItem.h"

#include "Data/DataMgr.h"
#include "Data/Reward.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Gacha/GachaRewardFace.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// An empty or unlisted rank falls through to the lowest timeline, "item_c".
const char* rankTimeline(const std::string& rank) {
    if (rank == "S") return "item_s";
    if (rank == "A") return "item_a";
    if (rank == "B") return "item_b";
    return "item_c";
}

// The toy table's counterpart of rankTimeline(): the same four timelines, with any other grade
// shown as "item_c".
const char* toyGradeTimeline(TbToy::TbToyGradeType grade) {
    switch (grade) {
        case TbToy::GRADE_S: return "item_s";
        case TbToy::GRADE_A: return "item_a";
        case TbToy::GRADE_B: return "item_b";
        default: return "item_c";
    }
}

}  // namespace

void BlockGachaRewardItem::setData(const Reward& reward) {
    // Checked before anything is changed, so a card that fails here keeps its earlier look.
    if (!getAnimationManager() || !_toyNode) {
        GAME_FAILED_CHECK("m_aniMgr or m_toy_node is nullptr");
        return;
    }
    const GachaRewardFace face = GachaRewardFace::of(reward);
    setUI(face.kind, face.name, face.picture, reward.id, reward.value);
    // A toy's grade comes from the toy table instead.
    if (face.kind != "TOY") runTimeline(rankTimeline(reward.rank));
}

// All three views are hidden first, so a card filled a second time doesn't keep the view of its
// earlier prize. The id matters only for a toy, where it finds the grade.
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
        // Plays the toy's timeline from here, which is why setData() skips the rank timeline for
        // this kind.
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
        // All three views stay hidden and no sprite or label has been chosen.
        GAME_FAILED_CHECK("Unknown type");
    }
    CommonUtil::showPicture(sprite, picture);
    CommonUtil::setString(nameLabel, name);
    // A toy has no count label chosen above, so the amount is meant for objects and items only.
    CommonUtil::setString(countLabel, "+" + make_string::formatNumber(count));
}

void BlockGachaRewardItem::showToyGrade(int64_t itemId) {
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(static_cast<int>(itemId));
    // With no toy linked to the item, neither the timeline nor the star picture is touched, though
    // setUI() still shows the toy view.
    if (!toy) return;
    runTimeline(toyGradeTimeline(toy->getGrade()));
    // The picture is chosen by the grade's numeric value: a grade whose value is 3 uses
    // "toy_edit_grade_star_3.png".
    CommonUtil::setTexture(_toyGrade, make_string() << "toy_edit_grade_star_" << static_cast<int>(toy->getGrade())
                                                    << ".png");
}

// Each name must match the one in the layout. The toy, object and item views have separate sprites
// and labels, from which setUI() picks one set.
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
