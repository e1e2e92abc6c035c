#pragma once
// A ranking board: one leaderboard of the server as a list of ranked players with the player's own place
// in a panel below. Opening asks for the top of the board; the sort button switches to the ranks around the
// player, asked for once. One class serves the four boards; each has its layout, row layout, icons and
// request size, chosen by g_uiType. The ranking answers find the board through the stage. Main thread.
#include <cstddef>
#include <string>
#include <vector>

#include <json/value.h>

#include "Ranking/RankingInfo.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class RankingEffect;
class RankingTable;
class ScrollBar;

// The boards.
enum RankingUIType : int {
    RANKING_TOY_COLLECTION_POINT = 1,
    RANKING_BLOCK_GAME = 2,
    RANKING_SETTLEMENT_EVENT = 3,
    RANKING_SETTLEMENT_HALL_OF_FAME = 4,
};

// The board of the ranking screen built last; every board-dependent choice of the boards and their rows
// reads it.
extern int g_uiType;

class RankingUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    // The view: 1 the top of the board, 0 the ranks near the player.
    enum SortType : int { SORT_MY = 0, SORT_TOP = 1, SORT_NONE = 2 };
    static constexpr const char* kClassName = "RankingUI";
    // Entries ranked below this never enter a list; a player below it gets no sort button.
    static constexpr int kLowestListedRank = 50000;
    static constexpr int kNearCount = 100;

    ENGINE_CREATE_FUNC(RankingUI)
    // Sets g_uiType, then reads the board's layout; null when it yields no RankingUI.
    static RankingUI* createByCCB(int type, int subType);

    // --- the boards ------------------------------------------------------------------------------------------
    // The empty name for a type that is no board.
    static const char* getLayoutFile(int type);
    static const char* getItemLayoutFile(int type);
    // Boards 3 and 4 show the settlement count, the others points.
    static bool isSettlementBoard(int type);
    // 50 for the settlement boards, else 100.
    static int getMaxRankLimitByType(int type);
    // "TOP", "MY", "UNKNOWN".
    static std::string getStringFromSortType(int sortType);
    // The current board's icon of ranks 1 to 3; empty for any other rank.
    static std::string getRankIconResource(int rank);

    // --- open and refresh ------------------------------------------------------------------------------------
    // Asks for the top of the board behind the wait layer when the board has a leaderboard; false when
    // already open.
    bool open() override;
    void refresh() override {}
    // The hall of fame's tabs.
    virtual void selectTab(unsigned long) {}
    // Both lists emptied, the top view.
    virtual void initUI();

    // --- the answers -----------------------------------------------------------------------------------------
    // One answer element of the top (top) or near action: the list it replaces, the own entry from a top
    // answer; then redrawn and the wait layer hidden.
    void setRankingInfo(bool top, const Json::Value& element);
    void refreshInfo(bool top);
    void setMyInfo();
    void setSubTitle();

    // --- the lists, as the rows read them ----------------------------------------------------------------------
    // The entry of the current view's list, or null past its end.
    const RankingInfo* getRankingInfoAtIdx(unsigned long index) const;
    std::size_t getRankingListSize() const;
    const std::vector<RankingInfo>& getTopList() const { return _topList; }
    const std::vector<RankingInfo>& getNearList() const { return _nearList; }
    const RankingInfo& getMyInfo() const { return _myInfo; }

    void setSortType(int sortType);
    int getSortType() const { return _sortType; }
    void setSubType(int subType) { _subType = subType; }
    int getSubType() const { return _subType; }
    const std::string& getLeaderboardId() const { return _leaderboardId; }
    RankingTable* getTable() const { return _tableLayer; }

    // --- handlers ----------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onSort(engine::Ref* sender);
    void onHelp(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    RankingUI() = default;
    // The set-up shared with the hall of fame: managers of the effect and the scroll bar, the sub type.
    void setUp(int subType);
    void setLeaderboardId(const std::string& leaderboardId) { _leaderboardId = leaderboardId; }

private:
    void requestNear();

    std::vector<RankingInfo> _topList;
    std::vector<RankingInfo> _nearList;
    RankingInfo _myInfo;
    int _sortType = SORT_TOP;
    std::string _leaderboardId;
    int _subType = 0;

    RankingTable* _tableLayer = nullptr;
    engine::Sprite* _iconUser = nullptr;
    engine::Sprite* _iconRank = nullptr;
    engine::Label* _lblRank = nullptr;
    engine::Label* _lblUserName = nullptr;
    engine::Label* _lblUserLv = nullptr;
    engine::Label* _lblPoint = nullptr;
    engine::Label* _lblSettleCollectCount = nullptr;
    engine::Label* _lblSettleCollectName = nullptr;
    engine::Label* _lblSortType = nullptr;
    engine::Node* _nodeBtnSort = nullptr;
    engine::Node* _nodeMyInfo = nullptr;
    engine::Label* _lblTitle = nullptr;
    engine::Label* _lblTitleToyName = nullptr;
    engine::Node* _nodeNoList = nullptr;
    engine::Label* _lblNoMessage = nullptr;
    ScrollBar* _scrollThumb = nullptr;
    engine::Sprite* _scrollBar = nullptr;
    RankingEffect* _rankingEffect = nullptr;
    engine::Node* _btnClose = nullptr;
};

// Makes the layout class "RankingUI".
using RankingUILoader = LayoutLoader<RankingUI, UILayerLoader>;
