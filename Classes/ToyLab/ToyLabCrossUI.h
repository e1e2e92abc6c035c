#pragma once
// The toy lab's crossing screen, full screen over the town (stage tag kToyLabCross): in the ready state two
// lists of the toys the player may cross, one toy chosen a side, a colour filter per list, a preview of the
// results and the cross; in the crossing state the two crossing toys, the countdown, the gauge and the skip
// price, once a second, until the cross completes and the screen closes. The choice of a side is a toy (its
// client action id), held as the figure of that side's drop animation: a toy taken on one side is not
// offered on the other. The last crossed pair is kept in the key/value store for a repeat opening.
#include <sys/types.h>

#include <cstdint>
#include <vector>

#include "Data/ColorType.h"
#include "UI/ContentSizeLoader.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/WeakNodePtr.h"

class MapObject;
class Toy;
class ToyLab;
class ToyLabCrossDefaultAni;
class ToyLabCrossTable;
class ToyLabCrossToyDropAni;

namespace engine {
class Label;
class MenuItem;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class ToyLabCrossUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_lab_cross.ccbi";
    static constexpr const char* kClassName = "ToyLabCrossUI";
    // Its own children.
    static constexpr int kAttributePopupTag = 2;
    static constexpr int kPreviewPopupTag = 3;
    // The key/value store's last queued pair: client action ids as decimal text.
    static constexpr const char* kRepeatLeftKey = "repeat_cross_left_toy_id";
    static constexpr const char* kRepeatRightKey = "repeat_cross_right_toy_id";

    ENGINE_CREATE_FUNC(ToyLabCrossUI)
    // Neither added nor open; null when the layout gives no such screen.
    static ToyLabCrossUI* createByCCB();

    // --- set-up by the opener -----------------------------------------------------------------------------
    // The lab when the object is one, else none.
    void setMapObject(MapObject* object);
    ToyLab* getLab() const;
    void setRepeat(bool repeat) { _repeat = repeat; }

    // --- open, refresh ------------------------------------------------------------------------------------
    // False when already open or without a lab.
    bool open() override;
    // By the lab's state: ready, crossing, or (finished) closed.
    void refresh() override;
    // Balls still playing leave no wait layer behind.
    void onExit() override;
    // The screen fills the display: no tap is beside it.
    bool isBoardTouched(engine::Touch*) override { return true; }

    // --- the candidates and the choice (the lists read these) ---------------------------------------------
    // The toys that showcases, the town hall and the toy box hold, crossable first, then grade, level, toy id
    // and client action id: a total order.
    static std::vector<Toy*> collectCandidates();
    std::vector<Toy*> getToyList() const { return _candidates; }
    std::size_t getToyCount() const { return _candidates.size(); }
    // Null for an index past the candidates.
    Toy* getToy(std::size_t index) const;
    // The figure of the side's chosen toy, or null.
    Toy* getSelectToy(bool left) const;
    // Selects the toy for the side, or deselects it when it is the side's choice; nothing when the other side
    // holds it. `row` is the tapped cell's row in its list.
    void selectToy(Toy* toy, ssize_t row, bool left);
    // The first candidate with that client action id, -1 when none.
    int64_t getToyIdx(int64_t clientActionId) const;

    // --- colour filters -----------------------------------------------------------------------------------
    void sortAttributeLeft(COLOR_TYPE color);
    void sortAttributeRight(COLOR_TYPE color);

    // --- server answers -----------------------------------------------------------------------------------
    // The cross was accepted: the colour balls play behind the wait layer, then the crossing state.
    void progressCrossAni();
    // The possible results arrived: the preview popup, when open, shows them.
    void refreshCrossPreviewPopup();

    // --- tutorial hooks -----------------------------------------------------------------------------------
    engine::Vec2 getCrossBtnPos() const;
    engine::Vec2 getTableItemPos(int row, bool left) const;
    void doCross();

    // --- the repeat pair ----------------------------------------------------------------------------------
    // Both sides hold the last queued pair, on the same sides.
    bool isRepeat() const;
    // A stored value as a client action id: 0 for anything but whole decimal text ("12x" is 0).
    static int64_t readStoredToyId(const char* key);

    // --- handlers -----------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onPossibleCross(engine::Ref* sender);
    void onCross(engine::Ref* sender);
    void onSkip(engine::Ref* sender);
    void onAttributeLeft(engine::Ref* sender);
    void onAttributeRight(engine::Ref* sender);
    void onCrossEvent(engine::Ref* sender);
    void onInfo(engine::Ref* sender);

    // --- layout -------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    ToyLabCrossTable* getTable(bool left) const { return left ? _tableLeft : _tableRight; }

protected:
    ToyLabCrossUI() = default;

private:
    void refreshStateReady();
    void refreshStateIng();
    void updateRemainTime(float dt);
    void updateTableData(int64_t previous, int64_t chosen);
    void initAllTableData();
    void refreshAllTableData();
    void setPossibleCross(bool on);
    void setEnableCrossPossibleButton(bool on);
    void setEnableCrossButton(bool on);
    void repeatCross();
    void sortAttribute(bool left);
    void setSelectedFilter(COLOR_TYPE color, bool left);
    void showCrossPreviewPopup();
    void showCrossSkipConfirmPopup();
    void confirmCrossSkip(int shownPrice);
    void progressCrossAniCallback();
    void deselect(bool left);
    void loopAfterShow(ToyLabCrossDefaultAni* effect, const char* key);
    void stopLoop(ToyLabCrossDefaultAni* effect, const char* key);
    ToyLabCrossToyDropAni* dropAni(bool left) const { return left ? _dropLeft : _dropRight; }
    ToyLabCrossDefaultAni* selectAni(bool left) const { return left ? _selectLeft : _selectRight; }
    int64_t chosenId(bool left) const;

    engine::WeakNodePtr _lab;
    bool _repeat = false;
    bool _ballsPlaying = false;  // the wait layer is up for them
    std::vector<Toy*> _candidates;  // the registry's
    engine::Size _gaugeSize;

    engine::Sprite* _bg = nullptr;
    ToyLabCrossTable* _tableLeft = nullptr;
    ToyLabCrossTable* _tableRight = nullptr;
    ToyLabCrossDefaultAni* _selectLeft = nullptr;
    ToyLabCrossDefaultAni* _selectRight = nullptr;
    ToyLabCrossToyDropAni* _dropLeft = nullptr;
    ToyLabCrossToyDropAni* _dropRight = nullptr;
    engine::Node* _toyballCrossOn = nullptr;
    ToyLabCrossDefaultAni* _toyballOnAni = nullptr;
    ToyLabCrossDefaultAni* _toyballGlowAni = nullptr;
    engine::Sprite* _toyballCrossOff = nullptr;
    engine::Label* _lblRemainTime = nullptr;
    engine::Scale9Sprite* _remainTimeGauge = nullptr;
    engine::Label* _lblSkipCost = nullptr;
    engine::MenuItem* _btnCross = nullptr;
    engine::MenuItem* _btnPossibleCross = nullptr;
    engine::Label* _lblBtnCrossOnText = nullptr;
    engine::Label* _lblBtnCrossOffText = nullptr;
    engine::Node* _btnCrossOnEffect = nullptr;
    engine::Node* _selectedFilterLeft = nullptr;
    engine::Sprite* _selectedFilterColorLeft = nullptr;
    engine::Node* _selectedFilterRight = nullptr;
    engine::Sprite* _selectedFilterColorRight = nullptr;
    engine::Sprite* _possibleCrossIconOn = nullptr;
    engine::Sprite* _possibleCrossIconOff = nullptr;
    engine::Label* _possibleCrossTxOn = nullptr;
    engine::Label* _possibleCrossTxOff = nullptr;
    engine::Node* _possibleBtnEventEffect = nullptr;
};

// Makes the layout class "ToyLabCrossUI"; the layout's "width" and "height" set the screen's size.
using ToyLabCrossUILoader = LayoutLoader<ToyLabCrossUI, ContentSizeLoader<ToyLabCrossUI>>;
