/*
 * Draws one toy card from a book entry and opens the toy ball popup when it is touched. setData
 * looks up the toy's definition, chooses the owned or not-owned look, sets tag and check mark, and
 * then keeps a copy of the entry. refreshUI and onBtn work from that copy and do nothing until one
 * exists. Cards are filled again with other entries, so each part that may be hidden has its
 * visibility set every time.
 */
#include "ToyCollection/ToyCollectionItem.h"

#include <vector>

#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Frame/GameLog.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/sprites/Sprite.h"

namespace {

// Cards show the portraits of the last level band.
constexpr int kPortraitLevel = 10;
constexpr float kColourRowCentre = 31.f;
constexpr float kColourGap = 1.f;
// The toy ball information popup's collection mode.
constexpr int kCollectionPopupMode = 2;

const char* byGrade(TbToy::TbToyGradeType grade, const char* const (&names)[5]) {
    // The parameter accepts only arrays of exactly five names, and getIndexFromGrade gives 0 to 4
    // for every grade, so the index cannot leave the table. A new grade with its own picture needs
    // both changed together.
    return names[ToyCollectionItem::getIndexFromGrade(grade)];
}

// A resource code from the tables becomes part of a file name only as a plain name.
std::string resourceCodeOf(const TbToy* toy) {
    const std::string& code = toy->getResourceCode();
    if (CommonUtil::isPlainName(code)) return code;
    GameLog::error("toy %d: resource code \"%s\" is not a plain name", toy->getId(), code.c_str());
    return std::string();
}

}  // namespace

// --- pictures --------------------------------------------------------------------------------------------

int ToyCollectionItem::getIndexFromGrade(TbToy::TbToyGradeType grade) {
    switch (grade) {
        case TbToy::GRADE_S: return 0;
        case TbToy::GRADE_A: return 1;
        case TbToy::GRADE_B: return 2;
        case TbToy::GRADE_C: return 3;
        default: return 4;
    }
}

std::string ToyCollectionItem::getTagNameFromGrade(tbToyCollection::Category category) {
    if (category == tbToyCollection::EVENT) return "toy_book_tag_event.png";
    if (category == tbToyCollection::LIMITED) return "toy_book_tag_limited.png";
    // An empty name means "no tag"; setData then hides the tag sprite.
    return std::string();
}

std::string ToyCollectionItem::getBgNameFromGrade(TbToy::TbToyGradeType grade) {
    static const char* const kNames[5] = {"toy_book_card_s_bg.png", "toy_book_card_a_bg.png", "toy_book_card_b_bg.png",
                                          "toy_book_card_c_bg.png", "toy_book_card_d_bg.png"};
    return byGrade(grade, kNames);
}

std::string ToyCollectionItem::getFrameNameFromGrade(TbToy::TbToyGradeType grade) {
    static const char* const kNames[5] = {"toy_book_card_s_frame.png", "toy_book_card_a_frame.png",
                                          "toy_book_card_b_frame.png", "toy_book_card_c_frame.png",
                                          "toy_book_card_d_frame.png"};
    return byGrade(grade, kNames);
}

std::string ToyCollectionItem::getHiddenBgNameFromGrade() { return "toy_book_card_hidden_bg.png"; }

std::string ToyCollectionItem::getNotOwnedBgNameFromGrade() { return "toy_book_card_unacq_bg.png"; }

std::string ToyCollectionItem::getHiddenFrameNameFromGrade(TbToy::TbToyGradeType grade) {
    static const char* const kNames[5] = {"toy_book_card_unacq_s_frame.png", "toy_book_card_unacq_a_frame.png",
                                          "toy_book_card_unacq_b_frame.png", "toy_book_card_unacq_c_frame.png",
                                          "toy_book_card_unacq_d_frame.png"};
    return byGrade(grade, kNames);
}

// --- showing an entry ------------------------------------------------------------------------------------

void ToyCollectionItem::setData(const ToyCollectionDataManager::CollectionInfo* info, bool isToyBook) {
    if (!info) return;
    runTimeline("default");
    const TbToy* toy = DataMgr::instance()->getTbToy(info->m_toyId);
    if (!toy) return;
    const tbToyCollection::Category category = tbToyCollection::getCategoryType(toy->getTagCategory());
    const bool owned = info->m_status == tbToyCollection::GET;
    if (owned) setOwndedToy(toy, info->m_toyId);
    else setNotOwndedToy(toy, category == tbToyCollection::HIDDEN);
    const std::string tag = getTagNameFromGrade(category);
    if (!tag.empty()) CommonUtil::setTexture(m_imgTag, tag);
    // The texture is left alone when there is no tag, so a card used before may still hold an old
    // one; hiding the sprite keeps it from showing. Set rows show no tag at all.
    CommonUtil::setVisible(m_imgTag, isToyBook && !tag.empty());
    // The check mark belongs to set rows and marks an owned toy while the set's reward is not yet
    // taken. Reward status 0 or 1 shows it, 2 removes it, and a set without a reward record has
    // none.
    bool checked = false;
    if (!isToyBook && owned && ToyCollectionDataManager::checkInstance()) {
        const ToyCollectionDataManager::RewardInfo* reward =
            ToyCollectionDataManager::instance()->getRewardInfo(info->m_collectionId);
        checked = reward && reward->m_status != tbToyCollection::RECEIVED;
    }
    setCheck(checked);
    // When refreshUI calls, info points at m_info itself and this assigns the entry to itself. For
    // that reason m_info must not be cleared earlier in this method, or a refresh would lose its
    // own data.
    m_info = *info;
    m_hasInfo = true;
    m_isToyBook = isToyBook;
}

void ToyCollectionItem::setOwndedToy(const TbToy* toy, int) {
    CommonUtil::setTexture(m_img, IconUtil::getToyProfileFromResourceCode(resourceCodeOf(toy), kPortraitLevel));
    // Needed because setNotOwndedToy may have hidden the portrait when the card last showed a
    // hidden toy.
    CommonUtil::setVisible(m_img, true);
    CommonUtil::setTexture(m_bg, getBgNameFromGrade(toy->getGrade()));
    CommonUtil::setTexture(m_frame, getFrameNameFromGrade(toy->getGrade()));
    setAttribute(toy, true);
}

void ToyCollectionItem::setNotOwndedToy(const TbToy* toy, bool isHidden) {
    // Hidden first and shown again only with a silhouette, so a hidden toy does not leave the
    // previous entry's portrait on the card.
    CommonUtil::setVisible(m_img, false);
    if (!isHidden) {
        CommonUtil::setTexture(m_img, IconUtil::getInvisibleToyFromResourceCode(resourceCodeOf(toy), kPortraitLevel));
        CommonUtil::setVisible(m_img, true);
    }
    CommonUtil::setTexture(m_bg, isHidden ? getHiddenBgNameFromGrade() : getNotOwnedBgNameFromGrade());
    // The frame follows the grade for hidden toys too; only the background and the missing
    // silhouette set them apart from other toys not owned.
    CommonUtil::setTexture(m_frame, getHiddenFrameNameFromGrade(toy->getGrade()));
    setAttribute(toy, false);
}

void ToyCollectionItem::setAttribute(const TbToy* toy, bool isOwned) {
    // Passes all three colour sprites whatever the number of the toy's colours. isOwned goes along
    // so that the marks can differ between owned and missing toys.
    IconUtil::setColorAttributes(m_colors, 3, toy->getColors(), isOwned, kColourRowCentre, kColourGap);
}

void ToyCollectionItem::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour, bool isOwned) {
    IconUtil::setColorAttribute(sprite, colour, isOwned);
}

void ToyCollectionItem::setCheck(bool visible) { CommonUtil::setVisible(m_imgChk, visible); }

void ToyCollectionItem::runOpenAnimation() { runTimeline("open"); }

void ToyCollectionItem::refreshUI() {
    if (m_hasInfo) setData(&m_info, m_isToyBook);
}

// Opens the popup for owned toys and for missing ones shown as a silhouette. A hidden toy not yet
// owned does not react, as the popup would reveal it.
void ToyCollectionItem::onBtn(engine::Ref*) {
    if (!m_hasInfo) return;
    const TbToy* toy = DataMgr::instance()->getTbToy(m_info.m_toyId);
    if (!toy) return;
    const bool hidden = tbToyCollection::getCategoryType(toy->getTagCategory()) == tbToyCollection::HIDDEN;
    if (hidden && m_info.m_status != tbToyCollection::GET) return;
    // The popup takes an item, not a toy, so the toy's linked item is looked up; without that item
    // or without a town stage the touch does nothing.
    const TbItem* item = DataMgr::instance()->getTbItem(toy->getLinkItemId());
    StageTown* stage = StageTown::instance();
    // the popup only reads the item
    if (item && stage) stage->openCommonToyballInfoPopup(const_cast<TbItem*>(item), kCollectionPopupMode);
}

// --- layout ----------------------------------------------------------------------------------------------

bool ToyCollectionItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The names must match the layout exactly. The first match ends the search, and false tells
    // the loader that the name is not one of this card's.
    if (UI_BIND_MEMBER(target, memberName, node, "img", m_img)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_1", m_colors[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_2", m_colors[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyballColor_3", m_colors[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_tag", m_imgTag)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_chk", m_imgChk)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "bg", m_bg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "frame", m_frame)) return true;
    return false;
}

engine::SEL_MenuHandler ToyCollectionItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClick", menu_selector(ToyCollectionItem::onBtn)}});
}
