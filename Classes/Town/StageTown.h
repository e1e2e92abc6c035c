#pragma once
// The town scene's root layer, read from "stage_town.ccbi", and the implementation of the stage
// contract: it carries the game from a successful login through static data and resource archives to
// the map and the request of the town's home; once the home stands it hosts the HUDs, the edit bars and
// the one current screen, routes the town's touches and runs the town's timers.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include <json/value.h>

#include "Data/ColorType.h"
#include "Data/CurrencyType.h"
#include "Data/Reward.h"
#include "Town/StageInterface.h"
#include "Util/ProductType.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class Actor;
class CandyFactoryEditUI;
class CandyFactoryUI;
class GachaShop;
class MissionData;
class NoticeInfo;
class PortraitEditUI;
class RankingUI;
class RepresentToySelectPopup;
class ShopUI;
class StorageBoxUI;
struct WelcomeMission;
class FixedBuilding;
class MapObject;
class MapObjectDeleteUI;
class MapObjectEditUI;
class MakeObjectInterface;
class ObjectPriceInterface;
class ShowcaseEditUI;
class StageTownHud;
class StageTownMoneyHud;
class Showcase;
class TbInvenObject;
class TbItem;
class TbObject;
class TownHallEditUI;
class TownMapLayer;
class ToyBoxEditUI;
class Toy;
class ToyBuilding;
class ToyFactory;
class ToyLabEditUI;
class ToyTowerEditUI;
class UILayerModaless;
struct ToyBuildingGuideArrowData;
namespace engine {
class AnimationManager;
class CallFunc;
class Label;
class Scene;
}  // namespace engine

class StageTown : public StageInterface,
                  public TownTouchRoutes,
                  public engine::NodeLoaderListener,
                  public engine::MemberVariableAssigner,
                  public LayoutSelectorResolver,
                  public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "stage_town.ccbi";
    static constexpr float kPortraitPollSeconds = 1.0f;
    static constexpr float kEditModeRefreshSeconds = 0.5f;
    // The login stamp waits this long after the loading screen at home.
    static constexpr float kLoginStampDelaySeconds = 1.0f;
    // The stage's own camera moves: no offset, 0.3 s.
    static constexpr float kCenterSeconds = 0.3f;
    // Guide arrows stand on the map's objects under this tag.
    static constexpr int kGuideArrowTag = 26;

    // The HUD groups that hide, show and switch their menus together.
    enum HudType : int { HUD_ALL = 0, HUD_BUTTONS = 1, HUD_MONEY = 2, HUD_BOTH = 3 };

    // The current town stage; null outside the town scene.
    static StageTown* g_stageTown;
    // Raised by the portrait worker when a portrait file is ready; lowered by the stage's poll.
    static std::atomic<bool> g_refreshPortraitFlag;

    ENGINE_CREATE_FUNC(StageTown)
    // The town scene from its layout, its stage made current; null (a failed check) when it cannot be read.
    static engine::Scene* scene();
    static StageTown* instance();
    // Registers itself as the current stage, so that a stage made without its scene is current too.
    bool init() override;
    ~StageTown() override;

    // --- map and home ------------------------------------------------------------------------------------
    // A new map layer in place of an earlier one, with its terrain.
    void initMap();
    // The server client's tests build the map under this name.
    void initTownMap() { initMap(); }
    // Starts the portrait poll, requests the selectable portraits and the shown town's home.
    void getTown();
    TownMapLayer* getTownMapLayer() const { return m_mapLayer; }
    // The home is complete: the town's user interface, the follow-up requests and the timers.
    virtual void onGetUserHome();
    int getHomeArrivals() const { return _homeArrivals; }
    // The HUDs and the per-frame update at once, again on every home; the screens nobody sees yet (shop and
    // storage box, the edit bars, the removal bar) over the next frames, behind the loading screen.
    void initUI();
    // Builds now what initUI left for later frames; whatever shows one of those screens calls it first.
    void finishHiddenScreens();
    void createMapObjectEditUI();
    void createMapObjectDeleteUI();
    void hideObstacleObject();
    void hideExpandUnlockButton();
    // The railway train.
    void addMoveingObjects();
    // A walker of the kind ("train", "car") from its layout, put on the map and started: the train on its
    // cycle, a car on the road of the direction ("BottonRight", "BottonLeft", "TopLeft", "TopRight"; any
    // other leaves it standing). Another kind, a failed load or no map adds nothing.
    void addMoveObject(const std::string& kind, const std::string& layoutFile, const std::string& loaderName,
                       const std::string& direction);
    // The board of the valid login-stamp event; when none opens, the step after it. Each closed board asks again.
    void openLoginStampUI();
    // The notice screen, once per run and never over a tutorial.
    void afterCloseLoginStampUI();
    // The notice screen under tag 37; on the notice tab when asked.
    void openNoticeUI(bool noticeTab);
    // Every opened toy lab redraws.
    void refreshToyLab();

    // --- toy buildings, toy making and guide arrows (StageTownToys.cpp) ----------------------------------
    // The first in the map's child order that is opened, not full and takes the toy; null when none.
    Showcase* getValidShowcase(Showcase* exclude, int toyId);
    ToyBuilding* getValidToyBuilding(ToyBuilding* exclude, int toyId);
    // The first opened toy factory with a free slot.
    ToyFactory* getValidToyFactory();
    // The first opened toy factory with an upgrade to its next level.
    ToyFactory* getUpgradeValidToyFactory();
    // Starts the toy in the factory (a free one when null) and centres the map on it; the shop and the
    // storage box close either way. Without a free factory the no-slot alert, whose OK offers the upgrade.
    bool makeToy(TbItem* toyBall, ToyFactory* factory, bool flag);
    // With moveCamera the map moves to the factory first and the popup opens 0.5 s later, touches locked
    // meanwhile, for the factory still on the map by its client action id. Nothing while one is open.
    void openToyFactoryUpgradePopup(ToyFactory* factory, bool moveCamera);
    // The object alert over everything; what its open() gave, 0 when it could not be made.
    int showAlertObject(int type, const std::string& title, const std::string& message, COLOR_TYPE colour,
                        bool showMove, engine::CallFunc* ok, engine::CallFunc* cancel);
    void gatherToy(ToyFactory* factory, int slot, ToyBuilding* target);
    // The toy factory of that client action id still on the map, or null.
    ToyFactory* toyFactoryOnMap(int64_t clientActionId) const;
    void moveToy(ToyBuilding* from, ToyBuilding* to, long toyClientActionId);
    // One arrow over the object, running the action on its tap, and the map centred on it.
    void showGuideArrow(MapObject* object, engine::CallFunc* action);
    // Arrows over every building that can take the toy, the map centred on the best of them; without one
    // the "TOY_PLACEMENT_NOT_ENOUGH" message.
    void showGuideArrows(ToyBuildingGuideArrowData data, int toyId);

    // --- timers --------------------------------------------------------------------------------------------
    // Empties the ticker's queue; the next poll sends nothing.
    void resetGlobalMessage();
    // The global-message poll step, rescheduling itself at the configured interval.
    void getGlobalMessage(float dt);
    // The developer's camera read-outs, refreshed every half second.
    void onEditMode();
    void refreshMapPos(float dt);
    // The per-frame step.
    void update(float dt) override;

    // --- reward fly-ins (StageTownEffects.cpp) ----------------------------------------------------------------
    // Each flight is an output icon that hops up from the stage point and flies to its HUD counter, which
    // steps at arrival. What a flight adds is credited at the call, so a flight that cannot be built or a
    // stage that goes mid-flight loses nothing. The object overloads start at the object on the map.
    // Experience, credited at the call; the level check runs at arrival. Nothing at the maximum level.
    void showExpEffect(engine::Vec2 from, int exp, float delay);
    void showExpEffect(MapObject* object, int exp, float delay);
    // Currencies to the money HUD; `credit` adds them at the call, else the caller already has.
    void showGemEffect(engine::Vec2 from, int amount, float delay, bool credit);
    void showGemEffect(MapObject* object, int amount, float delay, bool credit);
    void showCoinEffect(engine::Vec2 from, int amount, float delay, bool credit);
    void showCoinEffect(MapObject* object, int amount, float delay, bool credit);
    void showCandyEffect(engine::Vec2 from, int amount, float delay, bool credit);
    void showCandyEffect(MapObject* object, int amount, float delay, bool credit);
    // An object or item to the storage button, or to the my-town button.
    void showStorageEffect(engine::Vec2 from, std::string kind, long id, int amount, float delay);
    void showMyTownEffect(engine::Vec2 from, std::string kind, long id, int amount, float delay);
    // Any reward by its kind text and id: a currency is credited at once unless it goes to the mail.
    void showEffect(engine::Vec2 from, std::string type, long id, int amount, bool toMail, float delay);
    void showEffect(engine::Vec2 from, PRODUCT_TYPE type, long id, int amount, bool toMail, float delay);
    // After experience arrived: on a level-up the notice, the mission progress, the follow-up requests and
    // the trackers.
    void refreshLevelByExp();

    // --- count pop-ups and full-screen layout effects (StageTownCountEffects.cpp) ---------------------------
    // A layout's root with its animation manager stored at `manager` when given; null, a failed check,
    // when the file cannot be read.
    static engine::Node* getAnimationLayerFromCcb(const char* file, engine::AnimationManager** manager);
    // The signed count of a price paid or earned at the point, after `delay` seconds when positive; a
    // count of 0 is a failed check.
    void showInput(engine::Vec2 at, CURRENCY_TYPE currency, long amount, float delay);
    // The reward's picture rising with its signed count at a stage point.
    void showUpIcon(engine::Vec2 at, std::string type, int id, int amount);
    // The same over a map object, moving with it: on its UI position node, or 80 points above it.
    void showUpIconAddMapObject(MapObject* object, std::string type, int id, int amount);
    // A whole layout played once at the point under its stage tag and removed when its timeline ends;
    // "showFullScreenEffect load failed." when the file gives no layer.
    void showFullScreenEffect(const char* file, const char* sequence, engine::Vec2 position);


    // --- currency shortage prompts (StageTownCurrency.cpp) ----------------------------------------------------
    // The popup that buys the gacha's draw with gems for the missing amount of its currency.
    void openBuyCurrencyToGemUI(CURRENCY_TYPE currency, int missing, int gachaId);
    // The gem or coin shortage box over everything, OK opening the currency shop on it; other currencies
    // are a failed check and show nothing.
    void showCurrencyShort(CURRENCY_TYPE currency, int shortfall);
    // The shortage box of any currency; gem, coin and candy offer their shop tab, the rest only OK.
    void openBuyCurrencyUI(CURRENCY_TYPE currency, int shortfall);
    // One box for every short currency price of the thing, in its order; OK opens the shop on candy,
    // else coin, else gem. `flag` is handed to the priced thing.
    void openBuyCurrencyUI(ObjectPriceInterface* priced, bool flag);
    // The popup that covers the coins the maker lacks with gems and tells it whether they were paid;
    // neither is owned and both must outlive the popup.
    void openBuyCurrencyUI(MakeObjectInterface* maker, ObjectPriceInterface* priced);

    // --- placement and edit flow (StageTownEdit.cpp) ---------------------------------------------------------
    // A new object of the record; with editMode it stands in move mode on the tile under the screen point.
    // Null, a failed check, without a map layer; null, logged, without a record.
    MapObject* addMapObject(bool editMode, TbObject* object, const engine::Vec2& screenPoint,
                            engine::CallFunc* actionAfterMove, int level, bool buyMode);
    // The stored record's object at the record's level (`level` is not used), with its slot count.
    MapObject* addMapObject(bool editMode, TbInvenObject* record, const engine::Vec2& screenPoint,
                            engine::CallFunc* actionAfterMove, int level, bool buyMode);
    // A new object in move mode on that tile.
    MapObject* addMapObjectByTilePos(TbObject* object, const engine::Vec2& tile, engine::CallFunc* actionAfterMove,
                                     int level, bool buyMode);
    MapObject* addMapObjectByTilePos(TbInvenObject* record, const engine::Vec2& tile,
                                     engine::CallFunc* actionAfterMove, int level, bool buyMode);
    // The object entered move mode: the bar of its family shows it.
    void showMapObjectEditUI(MapObject* object);
    // Relays to every visible edit bar.
    void showMoveEditMapObjectEditUI();
    void confirmMovableMapObjectEditUI(bool valid);
    void closeMapObjectEditUI();
    // The gem button of the visible bar that has one.
    void costBuildingMapObjectEditUI();
    // The button of the visible showcase bar, else of the visible candy-factory bar, else (0, 0).
    engine::Vec2 getOkBtnPosAtMapObjectEditUI() const;
    engine::Vec2 getGemBtnPosAtMapObjectEditUI() const;
    // A tap on the map or the app leaving or coming back: the visible bars press OK or cancel; the bar
    // of a new object is left alone unless forced.
    void closeMapObjectEditUIMapTouch(bool force);
    void showMapObjectDeleteUI(MapObject* object);
    void closeMapObjectDeleteUI();
    // The next fence or road of a run beside the one just placed.
    void addLinkMapObject(MapObject* placed, bool buyMode);
    // What the shop and the storage box give a new object to run after its placement: the bars close;
    // none for a fence or road, whose run is set by takePlacedObject.
    static engine::CallFunc* placementActionFor(const TbObject* object);
    // A new object handed over by the shop or the storage box: a fence or road goes on as a run, without
    // its price shown; the object becomes the focused touch target. Nothing for null.
    void takePlacedObject(MapObject* object, bool buyMode);
    // The removal notice and the refund of the object's make price; the object stays.
    void deleteMapObject(MapObject* object);
    // The last fence and road a run went on from, by client action id; process-wide, emptied by clear.
    struct LinkMemory {
        int64_t lastFence = 0;
        int fenceDirection = -1;
        int64_t lastRoad = 0;
        int roadDirection = -1;
    };
    static const LinkMemory& getLinkMemory();
    static void resetLinkMemory();
    // The bars, built first when the home has not built them yet.
    MapObjectEditUI* getMapObjectEditUI() { return builtFirst(m_mapObjectEditUI); }
    MapObjectDeleteUI* getMapObjectDeleteUI() { return builtFirst(m_mapObjectDeleteUI); }
    ShowcaseEditUI* getShowcaseEditUI() { return builtFirst(m_showcaseEditUI); }
    CandyFactoryEditUI* getCandyFactoryEditUI() { return builtFirst(m_candyFactoryEditUI); }
    ToyLabEditUI* getToyLabEditUI() { return builtFirst(m_toyLabEditUI); }
    ToyBoxEditUI* getToyBoxEditUI() { return builtFirst(m_toyBoxEditUI); }
    TownHallEditUI* getTownHallEditUI() { return builtFirst(m_townHallEditUI); }
    ToyTowerEditUI* getToyTowerEditUI() { return builtFirst(m_toyTowerEditUI); }

    // --- stage contract ----------------------------------------------------------------------------------
    // Every map object removed, the HUDs and bars forgotten, the stage's actions and timers stopped, the
    // town's managers cleared and the current screen emptied.
    void clear() override;
    void hideLoading(bool remove) override;
    void enteredBackground() override;
    void enteringForeground() override;

    // --- start-up road -----------------------------------------------------------------------------------
    // The loading screen once the static data are ready.
    bool onUserLoggedIn() override;
    // Title, tip and percentage from the resource manager's status, then the base step.
    bool onDdrDownloading() override;
    bool onDdrDownloaded() override;
    // Once the loading screen is back: the empty leftovers removed, the map built, the home requested.
    bool onDdrExtracted() override;

    // --- the current screen --------------------------------------------------------------------------------
    // The one way anything goes on the stage: a screen, popup, message box or effect added at its z-layer
    // (ZLayer::k…), under its stage tag (StageTag::k…) when the stage finds it again, else untagged. The
    // caller opens it as its open animation wants. Whether it was added: never for null.
    bool addScreen(engine::Node* screen, int zLayer, int tag = StageTag::kNone);
    // The screen (already a child) becomes the current one; the previous one closes a frame later.
    void openUI(UILayer* screen);
    void openUIModaless(UILayerModaless* panel, MapObject* object);
    // Places the panel at the wanted point, kept on screen, and scrolls the map by the same shift; the shift.
    engine::Vec2 adjustUIAndMapPos(UILayerModaless* panel, MapObject* object, engine::CallFunc* done);
    // The point is copied: the panel's own position may be the one passed.
    engine::Vec2 adjustUIAndMapPos(UILayerModaless* panel, engine::Vec2 wanted, engine::CallFunc* done);
    // The same at the toy's place on the map.
    engine::Vec2 adjustToyUIAndMapPos(UILayerModaless* panel, Toy* toy, engine::CallFunc* done);
    void onCloseUI(UILayer* layer) override;
    // The current screen closes in the next frame.
    void closeCurUI() override;
    // A modeless current screen closes at once.
    void closeModaless() override;
    void openInsufficientDiaUI() override;
    // A tapped fixed building: the map centres on it; the block-game centre opens the game-cycle lobby.
    void onFixedBuildingClick(FixedBuilding* building);
    // The block game centre's menu, beneath the screens it opens; an open menu stays as it is.
    void openGameCycleLobby();

    // --- feature screens (StageTownFeatureScreens.cpp) -------------------------------------------------------
    // Each screen stands under its own tag and z-order; a screen is found by its tag when the child there is
    // of its class. A retained screen that is already open and current is left as it is.
    // The retained shop opened for the map object (0 for none) on the colour (-1: none selected).
    void openShopUI(int64_t clientActionId, COLOR_TYPE colour);
    void openGachaShop();
    void refreshGachaShop();
    void openStorageBoxUI();
    void showStorageNewMark(bool show);
    void openCandyFactoryUI();
    ShopUI* getShopUI() { return builtFirst(m_shopUI).get(); }
    StorageBoxUI* getStorageBoxUI() { return builtFirst(m_storageBoxUI).get(); }
    CandyFactoryUI* getCandyFactoryUI() const { return m_candyFactoryUI.get(); }
    // The retained shop, and the retained storage box, from their layouts, once each.
    void createShopUI();
    void createStorageBoxUI();
    // Nothing while the mail box is open.
    void openMailUI();
    // Full: reloaded; else reloaded keeping the scroll.
    void refreshMailUI(bool full);
    // With ask, the mail list again, whose answer updates the badge.
    void showMailNew(bool ask);
    void openSocialGiftUI(bool giftTab);
    void refreshSocialGiftUI();
    void openSocialListUI();
    // One info popup of each class at a time; another class's stays.
    void openCommonItemInfoPopup(TbItem* item);
    void openCommonToyballInfoPopup(TbItem* item, int popupType);
    void openShopShowcaseInfoPopup(TbObject* object, int level, int pictureLevel);
    void openCommonFacilityInfoPopup(TbObject* object, int level);
    void closeCommonToySelectPopup();
    // The draw's reward screen (added, not opened) and its opening animation, toy or block by the gacha's type.
    void openBoxGachaDetailUI(const std::vector<Reward>& rewards, int gachaId, const std::string& rank);
    void openPortraitEditUI();
    void refreshPortraitEditUI();
    // The representative-toy chooser under its tag at the opener's layer (ZLayer::kInfoPopup from the
    // profile, ZLayer::kPopup from the gift screen), the one there reused; `onSelect` gets the chosen toy.
    // Null when it cannot be made.
    RepresentToySelectPopup* openRepresentToySelectPopup(int zLayer, const std::function<void(Toy*)>& onSelect);
    // The profile of the town's owner, respectively of the user, is asked for; its answer opens the card.
    void openProfilePopup();
    void openProfilePopupUserId(int64_t userId);
    void showProfilePopup(const Json::Value& value);
    void openMigrationProfilePopup(const Json::Value& value);
    void openEnergyShop();
    void refreshEnergyShop();
    void refreshToyBoxUI(bool holdScroll, bool expandSlot);
    void closeToyBoxUI();
    void refreshTownHallUI(bool toEnd);
    void closeTownHallUI();
    void openBlockGameLobbyUI();
    void closeBlockGameLobbyUI();
    void refreshBlockGameLobbyUI(bool autoSelect);
    void enableOkBtnBlockGameLobbySelectToyUI(bool enable);
    // The block combine screen, on the block of that id when it is not 0; an open one goes first.
    void openBlockExchangerUI(int blockId);
    void refreshInviteFriendEventUI();
    void getRewardInviteFriendEvent();
    void refreshNoticeUI(bool newOnly);
    void setNoticeUISelectItem(NoticeInfo* info);
    void openMissionUI();
    void refreshMissionUI(bool newMarksOnly);
    void closeMissionUI();
    void showMissionNotice(MissionData* data);
    // Type 4 the hall of fame, any other a ranking board; a previous ranking screen goes first.
    void openRankingUI(int type, int arg);
    RankingUI* getRankingUI() const;
    void refreshEventNewMark();
    void openWelcomeMissionUI();
    void refreshWelcomeMissionUI();
    void closeWelcomeMissionUI();
    void showWelcomeMissionNotice(WelcomeMission* mission);
    // The contract prompt over every popup, or the priced nickname editor.
    void openNickNameUI(bool contract, CURRENCY_TYPE currency, int price);
    void saveNickName();
    void showNickNameUnavilable();
    // A pending level-up applied; whether the level went up.
    bool refreshLevel();
    // The tutorial's town step 3 when not cleared, then the notices at level 3.
    void onCloseLevelUpUI();
    void onCompleteOpeningTutorial();
    // A new stage showing that user's town; nothing for an id of 0 or below.
    void visitFriendTown(int64_t userId, const std::string& nickname);
    // A generic tutorial event calls it; it does nothing.
    void excuteTutorialGenericEventTest() {}

    // --- HUDs ------------------------------------------------------------------------------------------------
    StageTownHud* getHud() const { return m_hud; }
    StageTownMoneyHud* getMoneyHud() const { return m_moneyHud; }
    void setEnableMenu(HudType type, bool enable);
    void hideHud(HudType type);
    void showHud(HudType type);
    void showHomeHUD();
    void refreshHUD(bool flush) override;
    void showGlobalMessage();

    // --- camera --------------------------------------------------------------------------------------------
    // Any node on the map, a building or a marker, to the screen centre plus the offset.
    void centerMapPos(engine::Node* object, const engine::Vec2& offset, float seconds);
    // A walking figure (a toy, a car) stands 10 points lower still.
    void centerMapPos(Actor* actor, const engine::Vec2& offset, float seconds);
    void centerMapPos(long clientActionId, const engine::Vec2& offset, float seconds);
    // Guide arrows off the map.
    void hideGuideArrows();
    void setGuideArrowsShown(bool shown) { m_guideArrowsShown = shown; }
    bool isGuideArrowsShown() const { return m_guideArrowsShown; }

    // --- touches -------------------------------------------------------------------------------------------
    // One flag, not a count: the first unlock ends every lock.
    void lockAllTouch() { m_allTouchLocked = true; }
    void unlockAllTouch() { m_allTouchLocked = false; }
    bool isAllTouchLocked() const { return m_allTouchLocked; }
    // The stage's own refusals, the map's fingers and the touched tile, then the dispatcher's began.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The dispatcher's end, then the guide arrows off after a tap and the one-shot callback.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onZoom(engine::Touch* first, engine::Touch* second) override;
    void onZoomEnd() override;
    // Runs once at the end of the next touch; null keeps the stored one.
    void setOnTouchEndEvent(engine::CallFunc* callback);
    // The tile under a screen point becomes the touched tile; whether it differs from the previous call's.
    bool refreshTouchedTilePos(const engine::Vec2& screenPos);
    const engine::Vec2& getTouchedTilePos() const { return m_touchedTilePos; }
    // The current touch goes on at newLayer when oldLayer has it.
    void replaceFocusedLayer(LayerTouch* oldLayer, LayerTouch* newLayer);
    // What the dispatcher routes to: the map layer and the map object in move mode.
    LayerTouch* getMapTouchLayer() const override;
    bool isInMoveMode(LayerTouch* target) const override;
    void unselectMovingObject(LayerTouch* target) override;
    // --- layout: nothing bound, nothing resolved ----------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    StageTown();

private:
    void makeCurrent();
    // Each child under those tags, cleaned up.
    void removeTagged(std::initializer_list<int> tags);
    // The edit bars in the order they are built and visited: showcase, toy lab, default, candy factory,
    // toy box, town hall, toy tower.
    std::array<MapObjectEditUI*, 7> editBarsInOrder() const;
    // The edit bar members themselves, in the same order, for building and letting go of them.
    auto editBarMembers() {
        return std::tie(m_showcaseEditUI, m_toyLabEditUI, m_mapObjectEditUI, m_candyFactoryEditUI, m_toyBoxEditUI,
                        m_townHallEditUI, m_toyTowerEditUI);
    }
    // Until the first portrait arrives after getTown; a home's clearing stops it, its arrival starts it again.
    void updatePortrait(float dt);
    void startPortraitPoll();
    // One of the HUDs' layout files parsed, each frame until none is left.
    void parseNextHudLayout(float dt);
    // One of the screens initUI leaves for later frames (shop and storage box, edit bars, removal bar), each
    // frame until none is left.
    void buildNextHiddenScreen(float dt);
    template <class Member>
    const Member& builtFirst(const Member& member) {
        finishHiddenScreens();
        return member;
    }
    // The tile under a screen point by the touch formula; false without a map layer.
    bool tileUnder(const engine::Vec2& screenPos, engine::Vec2& tile) const;
    // Runs close() on the screen in the next frame.
    static void closeNextFrame(UILayer* screen);
    void centerOnWorldPoint(engine::Node* node, const engine::Vec2& offset, float seconds);
    engine::Label* addEditModeLabel(const char* text, float y);
    bool checkHuds() const;
    // The child under the tag when it is of the screen's class.
    template <class Screen>
    Screen* findScreen(int tag) const {
        return dynamic_cast<Screen*>(getChildByTag(tag));
    }
    // A retained screen that is open and the current one.
    bool isOpenCurrent(UILayer* screen) const;
    // The retained screen added (when it is not a child already; another child under its tag goes) and made the
    // current one, the money HUD on the view.
    void openRetained(UILayer* screen, int zOrder, int tag, int moneyView);
    // Closes a shown popup of the class under tag 10, fills a new one, opens it and adds it there.
    template <class Popup, class Fill>
    void openInfoPopup(const Fill& fill);

    TownMapLayer* m_mapLayer = nullptr;  // a child once built
    // The edit bars and the removal bar: hidden children once built.
    MapObjectEditUI* m_mapObjectEditUI = nullptr;
    MapObjectDeleteUI* m_mapObjectDeleteUI = nullptr;
    ShowcaseEditUI* m_showcaseEditUI = nullptr;
    CandyFactoryEditUI* m_candyFactoryEditUI = nullptr;
    ToyLabEditUI* m_toyLabEditUI = nullptr;
    ToyBoxEditUI* m_toyBoxEditUI = nullptr;
    TownHallEditUI* m_townHallEditUI = nullptr;
    ToyTowerEditUI* m_toyTowerEditUI = nullptr;
    engine::Vec2 m_touchedTilePos;
    engine::Vec2 m_prevTouchedTilePos;
    engine::Label* m_cameraLabel = nullptr;  // children of the map layer, in edit mode only
    engine::Label* m_mapPosLabel = nullptr;
    engine::Label* m_zoomLabel = nullptr;
    StageTownHud* m_hud = nullptr;            // child tag 7
    StageTownMoneyHud* m_moneyHud = nullptr;  // child tag 8
    // The retained screens: a child only while shown.
    engine::RefPtr<ShopUI> m_shopUI;
    engine::RefPtr<StorageBoxUI> m_storageBoxUI;
    engine::RefPtr<GachaShop> m_gachaShop;
    engine::RefPtr<CandyFactoryUI> m_candyFactoryUI;
    PortraitEditUI* m_portraitEditUI = nullptr;  // while open
    engine::RefPtr<engine::CallFunc> m_onTouchEndEvent;
    bool m_allTouchLocked = false;
    bool m_guideArrowsShown = false;
    bool m_skipNextGlobalMessage = true;
    int _homeArrivals = 0;
    std::size_t _hiddenScreensBuilt = 0;  // of those initUI left, in their order
    std::size_t _hiddenScreensToBuild = 0;
    std::size_t _hudLayoutsParsed = 0;
    bool _portraitAwaited = false;  // polled for since getTown, not yet seen
};

// Makes the layout class "StageTown".
using StageTownLoader = LayoutLoader<StageTown, engine::LayerLoader>;
