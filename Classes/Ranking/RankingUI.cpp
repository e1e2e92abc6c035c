/*
 * Runs a ranking screen from loading to redrawing, around three pieces of state: the top list, the
 * near list and the player's own entry. createByCCB fixes g_uiType and reads the layout, setUp
 * joins the loaded parts, and open asks for the top ranks. An answer enters through
 * setRankingInfo, which replaces a list and calls refreshInfo to redraw the panel and reload the
 * table. The table pulls its rows through getRankingListSize and getRankingInfoAtIdx; both pick
 * the list by _sortType, so a change of view needs a reload to show.
 */
#include "Ranking/RankingUI.h"

#include <algorithm>

#include "Adjust/AdjustCaller.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbLeaderboard.h"
#include "Data/TbToy.h"
#include "Event/EventMgr.h"
#include "Event/EventRecords.h"
#include "Frame/STR.h"
#include "PortraitMgr.h"
#include "Ranking/RankingEffect.h"
#include "Ranking/RankingTable.h"
#include "Ranking/RankingTableView.h"
#include "Town/StageInterface.h"
#include "UI/CommonGuidePopup.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

// Starts as a real board, so lookups made before any screen is built still find a full entry.
int g_uiType = RANKING_TOY_COLLECTION_POINT;

namespace {

// The toy-collection board's opening, as the attribution counts it.
constexpr int kToyCollectionRankingGameEvent = 14;

// What differs between boards by name alone. rankIconPrefix is completed with the rank and ".png",
// and an empty titleKey leaves the title blank.
struct Board {
    const char* layoutFile;
    const char* itemLayoutFile;
    const char* rankIconPrefix;
    const char* helpLayoutFile;
    const char* titleKey;
};

// Boards 1 to 4.
constexpr Board kBoards[] = {
    {"toy_collect_point_popup.ccbi", "toy_collect_point_popup_item.ccbi", "toy_collect_point_popup_cell_icon_rank",
     "toy_collect_point_popup_info.ccbi", "TOY_COLLECTION_RANKING"},
    // The block-game board's title key is empty: no text is settled for it.
    {"block_ranking_popup.ccbi", "block_ranking_popup_item.ccbi", "toy_collect_point_popup_cell_icon_rank",
     "toy_collect_point_popup_info.ccbi", ""},
    {"event_settler_ranking_popup.ccbi", "event_settler_ranking_popup_item.ccbi", "event_settler_popup_cell_icon_rank",
     "event_settler_ranking_popup_info.ccbi", "TOY_SETTLE_EVENT_RANK_TITLE"},
    {"toy_settler_hall_of_fame_popup.ccbi", "toy_settler_hall_of_fame_popup_item.ccbi", "event_settler_popup_cell_icon_rank",
     "toy_collect_point_popup_info.ccbi", "TOY_SETTLE_EVENT_RANK_TITLE"},
};
// Stands in for a type outside 1 to 4. Its names are empty rather than null because callers build
// strings from them or read their first character.
constexpr Board kNoBoard = {"", "", "", "toy_collect_point_popup_info.ccbi", ""};

// Type 1 reads kBoards[0] and type 4 reads kBoards[3], so the table has to keep the order of the
// enum and grow with it; the range test keeps other types out of the array.
const Board& boardOf(int type) {
    return type >= RANKING_TOY_COLLECTION_POINT && type <= RANKING_SETTLEMENT_HALL_OF_FAME ? kBoards[type - 1] : kNoBoard;
}

int rankingFactorOf(int type) {
    if (type == RANKING_BLOCK_GAME) return 2;
    if (type == RANKING_SETTLEMENT_EVENT) return 3;
    return 1;
}

// Tests the upper end only: rank 0 passes as well, so a caller that needs a real rank must also
// test for at least 1.
bool isListedRank(int ranking) { return ranking <= RankingUI::kLowestListedRank; }

bool isTopThree(int ranking) { return ranking >= 1 && ranking <= 3; }

// The counterpart is hidePacketLoading in setRankingInfo, so this belongs only after a request
// whose answer arrives there.
void showWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
}

}  // namespace

RankingUI* RankingUI::createByCCB(int type, int subType) {
    // Set before the layout is read, since onNodeLoaded picks the title by it during the reading.
    // It keeps the new value even when the loading fails.
    g_uiType = type;
    auto* board = LayoutFile::read<RankingUI>(getLayoutFile(type), {kClassName, RankingUILoader::loader()},
                                              {{RankingTable::kClassName, RankingTableLoader::loader()},
                                               {"ScrollBar", ScrollBarLoader::loader()},
                                               {RankingEffect::kClassName, RankingEffectLoader::loader()}});
    if (!board) {
        LayoutScreen::reportLoadingFailed(kClassName);
        return nullptr;
    }
    board->setUp(subType);
    return board;
}

// Runs once the layout is read, when the members are bound and the table has built the view that
// followCall needs. A layout may lack the effect, the scroll bar or the table, so each is tested.
// Until this has run, _subType is still 0.
void RankingUI::setUp(int subType) {
    if (_rankingEffect) _rankingEffect->setAnimationManager(LayoutFile::animationManagerOf(_rankingEffect));
    if (_scrollThumb) {
        _scrollThumb->setAnimationManager(LayoutFile::animationManagerOf(_scrollThumb));
        _scrollThumb->setBody(_scrollBar);
        if (_tableLayer) _tableLayer->setOnDidScroll(_scrollThumb->followCall(_tableLayer->getTableView()));
    }
    setSubType(subType);
}

// --- the boards ------------------------------------------------------------------------------------------------

const char* RankingUI::getLayoutFile(int type) { return boardOf(type).layoutFile; }

const char* RankingUI::getItemLayoutFile(int type) { return boardOf(type).itemLayoutFile; }

bool RankingUI::isSettlementBoard(int type) {
    return type == RANKING_SETTLEMENT_EVENT || type == RANKING_SETTLEMENT_HALL_OF_FAME;
}

int RankingUI::getMaxRankLimitByType(int type) { return isSettlementBoard(type) ? 50 : 100; }

std::string RankingUI::getStringFromSortType(int sortType) {
    if (sortType == SORT_TOP) return "TOP";
    if (sortType == SORT_MY) return "MY";
    return "UNKNOWN";
}

std::string RankingUI::getRankIconResource(int rank) {
    if (!isTopThree(rank)) return "";
    // Rank 2 on board 3 gives "event_settler_popup_cell_icon_rank2.png".
    return std::string(boardOf(g_uiType).rankIconPrefix) + std::to_string(rank) + ".png";
}

// --- open -------------------------------------------------------------------------------------------------------

bool RankingUI::open() {
    // Stopping here when the base refuses keeps a second call from sending the request again and
    // emptying the lists on show.
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    const tbLeaderboard* board = DataMgr::instance()->getLeaderboardByRankingFactor(rankingFactorOf(g_uiType), _subType);
    // Without a leaderboard no request goes out, so no wait layer may be shown either: no answer
    // would come to hide it. The screen still opens, with empty lists.
    if (board) {
        _leaderboardId = board->getProgressLeaderboardId();
        Comm::instance()->rankingTopRangeGet(_leaderboardId, 0, getMaxRankLimitByType(g_uiType));
        showWaitLayer();
    }
    initUI();
    if (g_uiType == RANKING_TOY_COLLECTION_POINT) AdjustCaller::instance()->sendGameEvent(kToyCollectionRankingGameEvent);
    return true;
}

void RankingUI::initUI() {
    _topList.clear();
    _nearList.clear();
    _sortType = SORT_TOP;
    // The label names the view that a press of the sort button leads to, hence MY while the top is
    // shown. The "no list" node stays hidden until refreshInfo knows whether the top list is
    // empty.
    CommonUtil::setString(_lblSortType, getStringFromSortType(SORT_MY));
    CommonUtil::setVisible(_nodeNoList, false);
}

// --- the answers ---------------------------------------------------------------------------------------------------

void RankingUI::setRankingInfo(bool top, const Json::Value& element) {
    // Read before the entries, because the own rank decides below whether they also fill the near
    // list. A top answer without "my_ranking" keeps the own entry already held, and a near answer
    // never touches it.
    if (top && element.isObject() && element.isMember("my_ranking")) _myInfo.deserialize(element["my_ranking"]);
    std::vector<RankingInfo>& list = top ? _topList : _nearList;
    list.clear();
    // For an own rank from 1 to 100 the top answer fills both lists, which spares onSort the near
    // request. At rank 0 or 101 the near list is left as it is.
    const bool nearFromTop = top && _myInfo.ranking >= 1 && _myInfo.ranking <= 100;
    if (top && nearFromTop) _nearList.clear();
    // The element is const, so a missing "ranking_user_list" reads as a null value instead of
    // being added; it fails the array test and the list stays empty.
    const Json::Value& entries = element.isObject() ? element["ranking_user_list"] : Json::Value::nullSingleton();
    if (entries.isArray()) {
        for (const Json::Value& object : entries) {
            RankingInfo entry;
            entry.deserialize(object);
            if (!isListedRank(entry.ranking)) continue;
            // Copied before the move on the next line; the other way round the near list would
            // receive an emptied entry.
            if (nearFromTop) _nearList.push_back(entry);
            list.push_back(std::move(entry));
        }
    }
    refreshInfo(top);
    // Reached for an empty or malformed answer too, so the wait layer does not stay up over the
    // screen.
    if (StageInterface* stage = StageInterface::instance()) stage->hidePacketLoading();
}

// The top view reloads from its first row whichever answer came. The near view reloads only for a
// near refresh, so a top answer arriving meanwhile does not move it; there the position of the own
// entry, found by user id, becomes the row to scroll to. An own entry in fourth place gives row 3.
void RankingUI::refreshInfo(bool top) {
    setMyInfo();
    CommonUtil::setVisible(_nodeNoList, _topList.empty());
    if (_sortType == SORT_TOP) {
        if (_tableLayer) _tableLayer->reload(true);
    } else if (!top) {
        const auto own = std::find_if(_nearList.begin(), _nearList.end(),
                                      [this](const RankingInfo& entry) { return entry.userId == _myInfo.userId; });
        if (own != _nearList.end() && _tableLayer) _tableLayer->reloadOnPositionSet(static_cast<int>(own - _nearList.begin()));
    }
    setSubTitle();
}

void RankingUI::setMyInfo() {
    const std::string score = make_string::formatNumber(_myInfo.score);
    // The two kinds of board show the same score in different labels; the other label is not
    // written here.
    CommonUtil::setString(isSettlementBoard(g_uiType) ? _lblSettleCollectCount : _lblPoint, score);
    CommonUtil::setString(_lblUserLv, "Lv" + std::to_string(_myInfo.level));
    CommonUtil::setString(_lblUserName, _myInfo.nickname);
    CommonUtil::setTexture(_iconUser, PortraitMgr::instance()->getPortrait(_myInfo.portrait, false));
    CommonUtil::setString(_lblRank, _myInfo.ranking == 0 ? "-" : std::to_string(_myInfo.ranking));
    // Ranks 1 to 3 show an icon and the effect in place of the number. The texture is set only for
    // them, as getRankIconResource has no name for other ranks. All three visibilities are set
    // each time, so a player who drops from 3 to 4 gets the number back.
    const bool topThree = isTopThree(_myInfo.ranking);
    if (topThree) CommonUtil::setTexture(_iconRank, getRankIconResource(_myInfo.ranking));
    CommonUtil::setVisible(_iconRank, topThree);
    CommonUtil::setVisible(_lblRank, !topThree);
    CommonUtil::setVisible(_rankingEffect, topThree);
    if (topThree && _rankingEffect) _rankingEffect->runAnimation(_myInfo.ranking);
    // Ranks 1 to 50000 get the button; 0, shown as "-", and 50001 do not.
    CommonUtil::setVisible(_nodeBtnSort, _myInfo.ranking >= 1 && isListedRank(_myInfo.ranking));
    // Hidden by onNodeLoaded, so the panel first appears when there is an entry to fill it.
    CommonUtil::setVisible(_nodeMyInfo, true);
}

void RankingUI::setSubTitle() {
    if (!isSettlementBoard(g_uiType)) return;
    // On settlement boards the sub type is an event id. An unknown id or an event of another kind
    // gives null from the cast, and the toy name then stays hidden as onNodeLoaded left it.
    const auto* event = dynamic_cast<const SettlementEvent*>(EventMgr::instance()->getEventById(_subType));
    const TbToy* toy = event ? DataMgr::instance()->getTbToy(event->toy_id) : nullptr;
    if (!toy) return;
    CommonUtil::setString(_lblTitleToyName, toy->getName());
    CommonUtil::setVisible(_lblTitleToyName, true);
}

// --- the lists ---------------------------------------------------------------------------------------------------------

const RankingInfo* RankingUI::getRankingInfoAtIdx(unsigned long index) const {
    // Must choose the list just as getRankingListSize does, or the table would count one list and
    // show the other. The pointer leads into the vector, so it holds only until that list is next
    // cleared or refilled.
    const std::vector<RankingInfo>& list = _sortType == SORT_TOP ? _topList : _nearList;
    return index < list.size() ? &list[index] : nullptr;
}

std::size_t RankingUI::getRankingListSize() const { return (_sortType == SORT_TOP ? _topList : _nearList).size(); }

// Changes the state and the label but no rows; the caller has to refresh the table or send a
// request afterwards, as onSort does.
void RankingUI::setSortType(int sortType) {
    _sortType = sortType;
    CommonUtil::setString(_lblSortType, getStringFromSortType(sortType == SORT_TOP ? SORT_MY : SORT_TOP));
}

void RankingUI::requestNear() {
    // Uses the id that open stored, so it needs a board whose leaderboard was found.
    Comm::instance()->rankingMynearGet(_leaderboardId, kNearCount);
    showWaitLayer();
}

// --- handlers ------------------------------------------------------------------------------------------------------------

void RankingUI::onClose(engine::Ref*) { close(); }

void RankingUI::onSort(engine::Ref*) {
    if (_sortType == SORT_NONE) return;
    setSortType(_sortType == SORT_MY ? SORT_TOP : SORT_MY);
    // Going back to the top redraws the list already held, without a request. An empty near list
    // counts as not yet asked for: its answer does the redrawing through setRankingInfo, and if
    // that answer is empty too, the next switch to it asks again.
    if (_sortType == SORT_TOP) {
        refreshInfo(true);
    } else if (_nearList.empty()) {
        requestNear();
    } else {
        refreshInfo(false);
    }
}

void RankingUI::onHelp(engine::Ref*) {
    // Only the settlement event has a help page of its own; every other type opens the one of
    // board 1.
    CommonGuidePopup::openOverTown(boardOf(g_uiType == RANKING_SETTLEMENT_EVENT ? RANKING_SETTLEMENT_EVENT
                                                                                 : RANKING_TOY_COLLECTION_POINT)
                                       .helpLayoutFile,
                                   ZLayer::kPopup);
}

// --- layout ----------------------------------------------------------------------------------------------------------------

bool RankingUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The names have to match those in the layout files, and a name not listed here goes on to the
    // base class. A member the layout does not name stays null.
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", _lblTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title_toy_name", _lblTitleToyName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollBar", _scrollBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollThumb", _scrollThumb)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_no_list", _nodeNoList)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_no_message", _lblNoMessage)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_myinfo", _nodeMyInfo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_user", _iconUser)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_rank", _iconRank)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_rank", _lblRank)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_ranking_effect", _rankingEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_user_name", _lblUserName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_user_lv", _lblUserLv)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_point", _lblPoint)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_settle_collect_name", _lblSettleCollectName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_settle_collect_count", _lblSettleCollectCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_btn_sort", _nodeBtnSort)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_sort_type", _lblSortType)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_close", _btnClose)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler RankingUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(RankingUI::onClose)},
                                                         {"onSort", menu_selector(RankingUI::onSort)},
                                                         {"onHelp", menu_selector(RankingUI::onHelp)}});
}

void RankingUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Runs while the layout is being read, before setUp stores the sub type, so the toy name
    // cannot be filled in yet; setSubTitle does that after an answer or a switch of view.
    CommonUtil::setVisible(_nodeMyInfo, false);
    CommonUtil::setVisible(_lblTitleToyName, false);
    const char* titleKey = boardOf(g_uiType).titleKey;
    // An empty key, as on board 2, is not looked up and gives a blank title.
    CommonUtil::setString(_lblTitle, *titleKey ? STR::getUIText(titleKey) : "");
    CommonUtil::setString(_lblSettleCollectName, STR::getUIText("TOY_SETTLE_EVENT_RANK_COUNT"));
    CommonUtil::setString(_lblNoMessage, STR::getUIText("TOY_SETTLE_EVENT_RANK_NO_DATA"));
}
