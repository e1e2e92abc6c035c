/*
 * Builds a list row from the layout of the current board and fills it with the entry the stage's
 * board holds at that index. createByCCB has the nodes bound by name and gives the row and its
 * effect their animation managers. refresh then sets the texts, the portrait and the rank display,
 * and remembers the user id and whether the row is the player's own. The opening timeline and the
 * visit button work from those remembered values, so refresh has to run before either.
 */
#include "Ranking/RankingItem.h"

#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "PortraitMgr.h"
#include "Ranking/RankingEffect.h"
#include "Ranking/RankingUI.h"
#include "Town/StageTown.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

RankingItem* RankingItem::createByCCB() {
    // g_uiType picks the layout, so it must hold the right board before a row is made. The
    // effect's loader goes along because the effect is a class of its own inside the row's layout.
    RankingItem* row = LayoutFile::read<RankingItem>(
        RankingUI::getItemLayoutFile(g_uiType),
        {{kClassName, RankingItemLoader::loader()}, {RankingEffect::kClassName, RankingEffectLoader::loader()}});
    if (!row) return nullptr;
    row->setAnimationManager(LayoutFile::animationManagerOf(row));
    // The nested effect has its own animation manager; with the row's alone, runAnimation would
    // play nothing.
    if (row->_rankingEffect) row->_rankingEffect->setAnimationManager(LayoutFile::animationManagerOf(row->_rankingEffect));
    return row;
}

void RankingItem::refresh(unsigned long row) {
    StageTown* stage = StageTown::instance();
    // The board is looked up anew on each refresh and not kept, so a row holds no pointer to a
    // board that may have closed.
    const RankingUI* board = stage ? stage->getRankingUI() : nullptr;
    const RankingInfo* entry = board ? board->getRankingInfoAtIdx(row) : nullptr;
    if (!entry) return;
    // The player's own row by the login id: while visiting, the shown town is another's.
    _mine = entry->userId == EnvMgr::instance()->getLoginId();
    runTimeline(_mine ? "my_rank" : "user_rank");
    // The same score goes to different labels: settlement boards show it as a captioned count, the
    // others as points.
    if (RankingUI::isSettlementBoard(g_uiType)) {
        CommonUtil::setString(_lblSettleCollectName, STR::getUIText("TOY_SETTLE_EVENT_RANK_COUNT"));
        CommonUtil::setString(_lblSettleCollectCount, make_string::formatNumber(entry->score));
    } else {
        CommonUtil::setString(_lblPoint, make_string::formatNumber(entry->score));
    }
    CommonUtil::setString(_lblLv, "Lv" + std::to_string(entry->level));
    CommonUtil::setString(_lblUserName, entry->nickname);
    CommonUtil::setTexture(_spProfile, PortraitMgr::instance()->getPortrait(entry->portrait, false));
    CommonUtil::setString(_lblRank, std::to_string(entry->ranking));
    // A rank of 0 or below is no place to show: its icon slot stays empty and no number shows.
    const bool iconSlot = entry->ranking <= 3;
    if (iconSlot) CommonUtil::setTexture(_imgRank, RankingUI::getRankIconResource(entry->ranking));
    // Each visibility is set both ways because a row can be refreshed with another entry: one that
    // showed rank 2 and now shows rank 4 has to lose the icon and the effect and get its number
    // back.
    CommonUtil::setVisible(_imgRank, iconSlot);
    CommonUtil::setVisible(_lblRank, !iconSlot);
    CommonUtil::setVisible(_rankingEffect, iconSlot);
    // A rank of 0 passes this test too, but runAnimation ignores anything below 1.
    if (iconSlot && _rankingEffect) _rankingEffect->runAnimation(entry->ranking);
    // Kept for onVisit, which so leads to the player the row shows even if the board's list has
    // changed since.
    _userId = entry->userId;
}

// Before a refresh has found an entry _mine is false, so the row would open as another player's.
void RankingItem::runOpenAnimation() { runTimeline(_mine ? "my_rank_open" : "user_rank_open"); }

// --- handlers ------------------------------------------------------------------------------------------------

void RankingItem::onVisit(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->visitFriendTown(_userId, "Ranking");
}

// --- layout ----------------------------------------------------------------------------------------------------

bool RankingItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The names have to match those in the layout files. The first match ends the search, and a
    // name that none of them takes returns false.
    if (UI_BIND_MEMBER(target, memberName, node, "sp_profile", _spProfile)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_profile_no", _spProfileNo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_lv", _lblLv)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_user_name", _lblUserName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_point_icon", _imgPointIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_point", _lblPoint)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_settle_collect_name", _lblSettleCollectName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_settle_collect_count", _lblSettleCollectCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_rank", _imgRank)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_rank", _lblRank)) return true;
    return UI_BIND_MEMBER(target, memberName, node, "ccb_ranking_effect", _rankingEffect);
}

engine::SEL_MenuHandler RankingItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onVisit", menu_selector(RankingItem::onVisit)}});
}
