#pragma once
// One row of a ranking list, from the current board's row layout: the player's portrait, level, name,
// score and place (an icon and effect for ranks 1 to 3), and the visit button that leaves for that
// player's town. The row reads its entry from the board the stage holds on every refresh. Main thread.
#include <cstdint>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class RankingEffect;

class RankingItem : public engine::Layer,
                    public LayoutSelectorResolver,
                    public engine::MemberVariableAssigner,
                    public LayoutAnimated {
public:
    static constexpr const char* kClassName = "RankingItem";

    ENGINE_CREATE_FUNC(RankingItem)
    // A row of the board in g_uiType; null when its layout yields none.
    static RankingItem* createByCCB();

    // Shows the board's entry at that row of its current list; nothing without a board or that entry.
    void refresh(unsigned long row);
    // The row's opening timeline, the own row's or another's.
    void runOpenAnimation();
    void setIdx(int row) { _idx = row; }
    int getIdx() const { return _idx; }
    int64_t getUserId() const { return _userId; }
    bool isMine() const { return _mine; }

    // --- handlers ----------------------------------------------------------------------------------------
    void onVisit(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    RankingItem() = default;

private:
    engine::Sprite* _spProfile = nullptr;
    engine::Label* _lblLv = nullptr;
    engine::Label* _lblUserName = nullptr;
    engine::Label* _lblPoint = nullptr;
    engine::Label* _lblSettleCollectCount = nullptr;
    engine::Label* _lblSettleCollectName = nullptr;
    engine::Sprite* _imgRank = nullptr;
    engine::Label* _lblRank = nullptr;
    RankingEffect* _rankingEffect = nullptr;
    engine::Sprite* _spProfileNo = nullptr;
    engine::Sprite* _imgPointIcon = nullptr;
    int _idx = 0;
    int64_t _userId = 0;
    bool _mine = false;
};

// Makes the layout class "RankingItem".
using RankingItemLoader = LayoutLoader<RankingItem, engine::LayerLoader>;
