#pragma once
// The bottom and right button HUD over the town, read from "hud_bottom_button.ccbi": the shown owner's
// portrait, level and experience gauge, collection points and visitor counters, the feature buttons with
// their badges, up to four event buttons and the global-message ticker. At home it shows the player's
// town; visiting, the owner's name and level with the friend, bookmark and gift buttons and the way home.
// Buttons call the stage's screen openers or a manager; everything runs on the main thread.
#include <array>
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class HudEventIcon;
class HudGlobalMessage;
class HudIconEffect;
class JellButton;
class NewMark;
class NewMarkLabel;
class UILayer;
namespace engine {
class Label;
class MenuItem;
class MenuItemImage;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class StageTownHud : public engine::Layer,
                     public engine::NodeLoaderListener,
                     public engine::MemberVariableAssigner,
                     public LayoutSelectorResolver,
                     public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "hud_bottom_button.ccbi";
    static constexpr const char* kStorageNewMarkKey = "storage_new_mark";
    static constexpr int kEventSlots = 4;

    ENGINE_CREATE_FUNC(StageTownHud)
    // The HUD, not yet added; null when its layout cannot be read.
    static StageTownHud* createByCCB();

    // --- the shown town ------------------------------------------------------------------------------------
    // Portrait, points, the layout of the town (home, guide town, another town), level and badges.
    void refresh();
    // Level labels and the experience gauge.
    void refreshLevel();
    void refreshPortrait();
    void setCollectionPoint(int points);

    // --- badges --------------------------------------------------------------------------------------------
    // Every feature badge at home; visiting only the collection badge goes.
    void refreshNewBtn();
    // The mail count and expiry warning; forceNew also marks the mailbox new.
    void showMailNewMark(bool forceNew);
    void showGachaNewMark(bool visible);
    void showCollectionNewMark(bool visible);
    // Saved, so the mark survives a restart.
    void showStorageNewMark(bool visible);
    void setVisibleNoticeNew(bool visible);
    void setVisibleMissionNew(bool visible);
    void setVisibleInviteNew(bool visible);
    void refreshSocialNew();

    // --- event buttons -------------------------------------------------------------------------------------
    // The event box, then the cross event, in the first free slots.
    void refreshEventBtn();
    void refreshEventNew();
    // An open event box closes while the buttons are away and opens again when they come back.
    void outEventButton();
    void inEevntButton();

    // --- visiting ------------------------------------------------------------------------------------------
    void refreshGiftBtn();
    // A FriendInfo::FriendStatus value.
    void refreshFriendStatus(int status);
    void refreshFriendBookmark(bool isBookmark);

    // --- the button bar ------------------------------------------------------------------------------------
    // The shop, storage, gacha, profile and mail buttons.
    void setEnableMenu(bool enable);
    void hideAll();
    void hideButton();
    void showButton();
    // The entry when the loading screen goes: at home or visiting.
    void runIntroAnimation(bool atHome);
    // The global-message ticker shows the queued messages.
    void showGlobalMessage();

    // --- the experience icon's shine ---------------------------------------------------------------------
    static constexpr const char* kIconTimer = "TownHUD_Timer_Icon";
    static constexpr float kIconIdleSeconds = 20.f;
    // On: the idle shine's timer is cancelled and the get shine plays; off: the idle shine repeats every 20 s.
    void expIconEffect(bool run);
    // Arms the next idle shine and plays this one.
    void setIconEffect();
    // An experience fly-in arrived.
    void onExpEffect();
    // A fly-in reached the storage.
    void runStorageButtonAni();
    void refreshExp();

    // --- where the fly-ins go (world space; zero for a missing node) -------------------------------------
    // The experience icon at home, the back-home button while visiting.
    engine::Vec2 getExpIconWorldPos() const;
    engine::Vec2 getStorageWorldPos() const { return m_storageWorldPos; }
    engine::Vec2 getMailBtnPos() const;
    engine::Vec2 getShopBtnPos() const;
    engine::Vec2 getProfilePos() const;
    engine::Vec2 getMyTownBtnPos() const;

    // --- button handlers -----------------------------------------------------------------------------------
    void onProfile(engine::Ref* sender);
    void onShop(engine::Ref* sender);
    void onStorage(engine::Ref* sender);
    void onGachaShop(engine::Ref* sender);
    void onLetterBtn(engine::Ref* sender);
    void onQuest(engine::Ref* sender);
    void onExp(engine::Ref* sender);
    void onMyTown(engine::Ref* sender);
    void onSocial(engine::Ref* sender);
    void onSocialGift(engine::Ref* sender);
    void onSocialGiftStamp(engine::Ref* sender);
    void onCollection(engine::Ref* sender);
    void onRank(engine::Ref* sender);
    void onBookmark(engine::Ref* sender);
    void onBookmarkCancel(engine::Ref* sender);
    void onAddFriend(engine::Ref* sender);
    void onToyAdmin(engine::Ref* sender);
    void onNotice(engine::Ref* sender);
    // Every event icon on the pressed button.
    void onEvent(engine::Ref* sender);
    // The camera view on or off.
    void onCamera(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // A pending shine must not outlive the HUD it would play on.
    void onExit() override;

protected:
    StageTownHud() = default;

private:
    // The opening tutorial's state picks the bar's timeline.
    static bool openingCompleted();
    // The layout's sub-files get the managers the reader gave them.
    void handOutAnimationManagers();
    // Adds the screen to the stage under its tag at the shop screens' z-order and opens it.
    static void openStageScreen(UILayer* screen, int tag);

    int m_friendStatus = 0;
    bool m_eventBoxWasOpen = false;
    engine::Vec2 m_storageWorldPos;

    JellButton* _shopBtn = nullptr;
    JellButton* _storageBtn = nullptr;
    JellButton* _gachaBtn = nullptr;
    JellButton* _giftBtn = nullptr;
    engine::Sprite* _giftComplete = nullptr;
    NewMark* _gachaNew = nullptr;
    engine::Scale9Sprite* _expGauge = nullptr;
    engine::Label* _exp = nullptr;
    engine::Label* _level = nullptr;
    engine::Label* _levelOther = nullptr;
    engine::Label* _collectionPoint = nullptr;
    engine::Label* _collectionPointOther = nullptr;
    HudIconEffect* _expEffect = nullptr;
    engine::Node* _storageBtnNode = nullptr;
    JellButton* _mailBtn = nullptr;
    engine::Sprite* _mailNew = nullptr;
    NewMarkLabel* _mailNewCount = nullptr;
    JellButton* _collectionBtn = nullptr;
    engine::Sprite* _portrait = nullptr;
    engine::MenuItemImage* _profileBtn = nullptr;
    engine::MenuItemImage* _profileOtherBtn = nullptr;
    engine::Label* _otherName = nullptr;
    NewMark* _storageNew = nullptr;
    engine::Node* _otherFriend = nullptr;
    engine::Node* _otherRequest = nullptr;
    engine::MenuItem* _bookmarkBtn = nullptr;
    engine::MenuItem* _bookmarkCancelBtn = nullptr;
    engine::MenuItem* _addFriendBtn = nullptr;
    engine::Sprite* _addFriendIcon = nullptr;
    engine::Sprite* _completeFriendIcon = nullptr;
    float m_expGaugeWidth = 0.f;
    engine::Node* _expPos = nullptr;
    engine::Node* _expInfoPos = nullptr;
    JellButton* _myTownBtn = nullptr;
    JellButton* _noticeBtn = nullptr;
    JellButton* _inviteBtn = nullptr;
    std::array<engine::Node*, kEventSlots> _eventNodes{};
    std::array<HudEventIcon*, kEventSlots> _eventIcons{};
    std::array<NewMark*, kEventSlots> _eventNews{};
    NewMark* _noticeNew = nullptr;
    NewMark* _inviteNew = nullptr;
    NewMark* _questNew = nullptr;
    NewMark* _shopNew = nullptr;
    NewMark* _myToyNew = nullptr;
    NewMark* _socialNew = nullptr;
    NewMark* _collectNew = nullptr;
    engine::Sprite* _collectionPointOtherIcon = nullptr;
    HudGlobalMessage* _globalMessage = nullptr;
};

// Makes the layout class "StageTownBottomHud".
using StageTownHudLoader = LayoutLoader<StageTownHud, engine::LayerLoader>;
