#pragma once
// The crane block game's lobby: the team of three support toys (the manager's lobby slots) as a row of
// cards, the bonuses the complete team brings, the auto-team switch, the guide and Play. With auto-team on
// the team fills itself with the best three toys that may play; the switch is kept across launches in
// "block_game_lobby_team_select". A tap beside the board keeps the lobby open. The stage keeps it under its
// tag at z-order 7. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class BlockGameLobbyTable;
class JellButton;
class StageTownMoneyHud;
class Toy;

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

class BlockGameLobbyUI : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "block_game_select_ui.ccbi";
    static constexpr const char* kClassName = "BlockGameLobbyUI";
    static constexpr const char* kTeamSelectFile = "block_game_lobby_team_select";
    static constexpr const char* kGuideFile = "tutorial_block_game_info_popup.ccbi";
    static constexpr int kBonusBoxCount = 4;

    ENGINE_CREATE_FUNC(BlockGameLobbyUI)
    // Neither added nor open; null (a failed check) when the layout yields no lobby.
    static BlockGameLobbyUI* createByCCB();

    // The auto team's order: a higher grade first, then a higher level, then the lower toy id (then the lower
    // client action id, so that a team is the same every time); toys without a table record, and null, last.
    static bool compare_blocktoy_order(const Toy* a, const Toy* b);

    // --- open, refresh ----------------------------------------------------------------------------------
    // Its own money HUD, the switch read back, the team emptied and filled anew; false when already open.
    bool open() override;
    // Redraws the HUD, the cards, the bonuses, the switch and Play.
    void refresh() override;
    // Empties the team and, with auto-team on, fills it with the first three toys that may play.
    void autoSelectTeam();
    bool isAutoTeam() const { return _autoTeam; }
    StageTownMoneyHud* getMoneyHud() const { return _moneyHud; }

    // --- handlers ---------------------------------------------------------------------------------------
    // Starts a game with a complete team; nothing otherwise.
    void onPlay(engine::Ref* sender);
    // The pressed button's tag turns auto-team on (not 0) or off (0), and is kept.
    void onAutoTeam(engine::Ref* sender);
    void onClose(engine::Ref* sender);
    void onTip(engine::Ref* sender);

    // A tap beside the board is a tap on the lobby.
    bool isBoardTouched(engine::Touch*) override { return true; }

    // --- layout -----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    // Keeps where each bonus box was laid out: the visible boxes are packed into those places.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    BlockGameLobbyTable* getTable() const { return _tableBoxes; }

protected:
    BlockGameLobbyUI() = default;

private:
    void addMoneyHud();
    void readAutoTeam();
    void refreshTeamBonus();
    void packBonusBoxes();

    BlockGameLobbyTable* _tableBoxes = nullptr;
    engine::Label* _lblEnergyPrice = nullptr;
    engine::Node* _nodeTeamBonus = nullptr;
    engine::Label* _lblSelectTeam = nullptr;
    engine::Node* _nodeBonus[kBonusBoxCount] = {nullptr, nullptr, nullptr, nullptr};
    engine::Sprite* _iconBonus[kBonusBoxCount] = {nullptr, nullptr, nullptr, nullptr};
    engine::Label* _lblBonus[kBonusBoxCount] = {nullptr, nullptr, nullptr, nullptr};
    engine::Sprite* _imgEnergyTime = nullptr;
    engine::MenuItem* _btnAutoTeamOn = nullptr;
    engine::MenuItem* _btnAutoTeamOff = nullptr;
    JellButton* _btnPlay = nullptr;
    StageTownMoneyHud* _moneyHud = nullptr;  // a child
    bool _autoTeam = true;
    float _bonusBoxX[kBonusBoxCount] = {0.f, 0.f, 0.f, 0.f};
};

// Makes the layout class "BlockGameLobbyUI".
using BlockGameLobbyUILoader = LayoutLoader<BlockGameLobbyUI, UILayerLoader>;
