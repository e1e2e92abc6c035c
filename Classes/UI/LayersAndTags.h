#pragma once
// Where screens stand: the named z-layers (local z-orders among the town stage's children, and the top
// of any scene or layer) and the tags by which the town stage finds its single-instance screens. Every
// z-order and stage tag has its one name here; openers use the name, never the number.

namespace ZLayer {

// The town stage's children, bottom to top.
constexpr int kMap = -1;                       // the map layer: beneath everything, so screens take touches first
constexpr int kHud = 0;                        // the bottom HUD, the full-screen effect layer, price pop-ups
constexpr int kDeveloperLogin = 0;             // the developer login screen and its pattern lock
constexpr int kBuildingScreen = 1;             // ToyBoxUI, TownHallUI, SocialGiftUI
constexpr int kShopScreen = 2;                 // ShopUI, GachaShop and its rewards, CandyFactoryUI
constexpr int kStorageScreen = 3;              // StorageBoxUI
constexpr int kMoneyHud = 5;                   // the money HUD, the gacha progress
constexpr int kEditBar = 6;                    // the edit bars and the removal bar, hidden until used
constexpr int kPopup = 7;                      // feature screens and popups
constexpr int kInfoPopup = 8;                  // the info popups, the nickname screen
constexpr int kButtonEffect = 9;               // JellButtonParticle
constexpr int kEffect = 10;                    // ScreenCenterInfo, the reward fly-ins
constexpr int kCurrencyShop = 256;
constexpr int kScreenLockUnderTutorial = 256;  // the lock curtain that goes with the tutorial overlay
constexpr int kTutorial = 257;
constexpr int kLoading = 259;                  // the loading, download and wait layers
constexpr int kMessage = 259;                  // message boxes and confirmations over a popup, level with the wait layer

// Any scene or layer.
constexpr int kScreenLog = 2147483646;  // the screen log overlay: under the top only
constexpr int kTop = 2147483647;        // message boxes, prompts and touch locks over everything

}  // namespace ZLayer

// The town stage's children found by tag, one row each: the constant, its tag, the screen it holds.
// Tags 0 to 3 belong to the stage contract's base. No two screens share a tag (tests/UI checks it);
// a new screen takes a new row. Guide arrows (tag 26) are children of map objects, not of the stage.
#define PELLMOOR_STAGE_TAGS(TAG)                                                         \
    TAG(kTutorial, 0, "TutorialLayer")                                                   \
    TAG(kBlur, 1, "CustomShader_Blur")                                                   \
    TAG(kCurrencyShop, 2, "CurrencyShopUI")                                              \
    TAG(kScreenLock, 3, "ScreenLockCutton")                                              \
    TAG(kMapLayer, 5, "TownMapLayer")                                                    \
    TAG(kHud, 7, "StageTownHud")                                                         \
    TAG(kMoneyHud, 8, "StageTownMoneyHud")                                               \
    TAG(kFullScreenEffect, 9, "the full-screen effect layer")                            \
    TAG(kInfoPopup, 10, "the one info popup (item, toy ball, showcase or facility)")     \
    TAG(kGachaShop, 12, "GachaShop")                                                     \
    TAG(kGachaReward, 13, "GachaRewardUI or BlockGachaRewardUI")                         \
    TAG(kOption, 14, "Option")                                                           \
    TAG(kMigrationLogin, 15, "MigrationLoginPopup")                                      \
    TAG(kProfile, 16, "ProfilePopup")                                                    \
    TAG(kMail, 17, "MailUI")                                                             \
    TAG(kMailDetail, 18, "MailDetailUI")                                                 \
    TAG(kSocialList, 19, "SocialListPopupUI")                                            \
    TAG(kSocialGift, 20, "SocialGiftUI")                                                 \
    TAG(kCandyFactory, 22, "CandyFactoryUI")                                             \
    TAG(kUpgradePopup, 23, "CandyFactoryUpgradePopup or ToyTowerUpgradePopup")          \
    TAG(kToyLabCross, 24, "ToyLabCrossUI")                                               \
    TAG(kToyLabCrossEvent, 25, "ToyLabCrossEventPopup")                                  \
    TAG(kToyBox, 27, "ToyBoxUI")                                                         \
    TAG(kTownHall, 28, "TownHallUI")                                                     \
    TAG(kToyFactoryToy, 29, "ToyFactoryToyPopup")                                        \
    TAG(kToyBuildingToy, 30, "ToyBuildingToyPopup")                                      \
    TAG(kRepresentToySelect, 31, "RepresentToySelectPopup")                              \
    TAG(kEnergyShop, 32, "EnergyShopUI")                                                 \
    TAG(kBlockGameLobby, 33, "BlockGameLobbyUI")                                         \
    TAG(kBlockGameLobbySelectToy, 34, "BlockGameLobbySelectToyUI")                       \
    TAG(kBlockGame, 35, "BlockGameLayer")                                                \
    TAG(kInviteFriendEvent, 36, "InviteFriendEventUI")                                   \
    TAG(kNotice, 37, "NoticeUI")                                                         \
    TAG(kSettlementEvent, 38, "SettlementEventUI")                                       \
    TAG(kMission, 39, "MissionUI")                                                       \
    TAG(kRanking, 40, "RankingUI or RankingLegendsHallUI")                               \
    TAG(kWelcomeMission, 41, "WelcomeMissionUI")                                         \
    TAG(kNickName, 42, "NickNameUI")                                                     \
    TAG(kNickNameContract, 43, "NickNameUIContract")                                     \
    TAG(kCommonToySelect, 44, "CommonToySelectPopup")                                    \
    TAG(kToyFactoryUpgrade, 45, "ToyFactoryUpgradePopup")                                \
    TAG(kShowcaseUpgrade, 46, "ShowcaseUpgradePopup")                                 \
    TAG(kCommonFinish, 47, "CommonFinishPopup")                                          \
    TAG(kCandyFactoryGauge, 48, "CandyFactoryGauge")                                     \
    TAG(kBlockExchangerInfo, 49, "BlockExchangerInfoPopup")                              \
    TAG(kGameCycleLobby, 60, "GameCycleLobby")                                           \
    TAG(kBlockExchanger, 61, "BlockExchangerUI")                                         \
    TAG(kToyCollection, 50, "ToyCollectionUI")                                           \
    TAG(kToyAdmin, 51, "ToyAdminUI")                                                     \
    TAG(kToySetEvent, 52, "ToySetEventUI")                                              \
    TAG(kToyExchanger, 56, "ToyExchangerUI")

namespace StageTag {

// A screen the stage does not find again (a message box, a popup, a toast): added without a tag.
constexpr int kNone = -1;

#define PELLMOOR_STAGE_TAG_CONSTANT(name, tag, screen) constexpr int name = tag;
PELLMOOR_STAGE_TAGS(PELLMOOR_STAGE_TAG_CONSTANT)
#undef PELLMOOR_STAGE_TAG_CONSTANT

struct Row {
    const char* name;
    int tag;
    const char* screen;
};

// Every row above, in order.
#define PELLMOOR_STAGE_TAG_ROW(name, tag, screen) Row{#name, tag, screen},
constexpr Row kAll[] = {PELLMOOR_STAGE_TAGS(PELLMOOR_STAGE_TAG_ROW)};
#undef PELLMOOR_STAGE_TAG_ROW

}  // namespace StageTag
