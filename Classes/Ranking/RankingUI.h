#pragma once
// A ranking board of one kind, as far as the town opens it; the ranking answers find it through the stage.
#include "UI/LayoutScreen.h"

// The boards.
enum RankingUIType : int {
    RANKING_TOY_COLLECTION_POINT = 1,
    RANKING_BLOCK_GAME = 2,
    RANKING_SETTLEMENT_EVENT = 3,
    RANKING_SETTLEMENT_HALL_OF_FAME = 4,
};

class RankingUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "toy_collect_point_popup.ccbi";
    static constexpr const char* kClassName = "RankingUI";

    ENGINE_CREATE_FUNC(RankingUI)
    // The board of that kind and argument, not yet opened; null (a failed check) when the layout yields none.
    static RankingUI* createByCCB(int type, int arg) {
        RankingUI* board = LayoutScreen::read<RankingUI>();
        if (board) {
            board->_type = type;
            board->_arg = arg;
        }
        return board;
    }
    int getType() const { return _type; }
    int getArg() const { return _arg; }

protected:
    RankingUI() = default;

private:
    int _type = RANKING_TOY_COLLECTION_POINT;
    int _arg = 0;
};

// Makes the layout class "RankingUI".
using RankingUILoader = LayoutLoader<RankingUI, UILayerLoader>;
