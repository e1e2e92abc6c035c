// The feature screens the stage opens, finds, refreshes and closes for the HUD buttons, the server answers,
// list cells and tutorial steps, each under its own tag and z-order; and the stage's follow-ups of a
// level-up, the login stamp's end, the opening tutorial's end and a friend's town visit.
#include "Town/StageTown.h"

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "AppDelegate.h"
#include "BlockGame/BlockGameLobbySelectToyUI.h"
#include "BlockGame/BlockGameLobbyUI.h"
#include "BlockGame/GameCycleLobby.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "Comm/Comm.h"
#include "EnergyShop/EnergyShopUI.h"
#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Data/InventoryMgr.h"
#include "InviteFriendEvent/InviteFriendEventUI.h"
#include "Exchanger/BlockExchangerUI.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Gacha/BlockGachaProgress.h"
#include "Gacha/BlockGachaRewardUI.h"
#include "Gacha/GachaProgress.h"
#include "Gacha/GachaRewardUI.h"
#include "Gacha/GachaShop.h"
#include "Hud/StageTownHud.h"
#include "Hud/StageTownMoneyHud.h"
#include "Mail/MailUI.h"
#include "Mission/MissionNotice.h"
#include "Mission/MissionUI.h"
#include "WelcomeMission/WelcomeMissionMgr.h"
#include "WelcomeMission/WelcomeMissionNotice.h"
#include "WelcomeMission/WelcomeMissionUI.h"
#include "NickName/NickNameUI.h"
#include "NickName/NickNameUIContract.h"
#include "Notice/NoticeUI.h"
#include "Profile/PortraitEditUI.h"
#include "Profile/ProfilePopup.h"
#include "Ranking/RankingLegendsHallUI.h"
#include "Ranking/RankingUI.h"
#include "MigrationPopup/MigrationLoginProfle.h"
#include "Shop/ShopTable.h"
#include "Shop/ShopUI.h"
#include "Social/RepresentToySelectPopup.h"
#include "Social/SocialGiftUI.h"
#include "Social/SocialListPopupUI.h"
#include "StorageBox/StorageBoxTable.h"
#include "StorageBox/StorageBoxUI.h"
#include "Toy/ToyMgr.h"
#include "TownHall/TownHallUI.h"
#include "ToyBox/ToyBoxUI.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonFacilityInfoPopup.h"
#include "UI/CommonItemInfoPopup.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/CommonToyballInfoPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/ShopShowcaseInfoPopup.h"

namespace {

constexpr const char* kShopLayoutFile = "shop_scroll.ccbi";
constexpr const char* kStorageBoxLayoutFile = "storage_scroll.ccbi";
// The town tutorial's step that follows the first level-up, and the level that opens the notices.
constexpr const char* kTownTutorial = "TOWN";
constexpr int kLevelUpTutorialStep = 3;
constexpr int kNoticeLevel = 3;
// The attribution event of the opening tutorial's end.
constexpr int kOpeningTutorialGameEvent = 0;

// A toast added without a tag, given its data, showing itself a frame later.
template <class Toast, class Fill>
void showToast(StageTown* stage, const Fill& fill) {
    Toast* toast = Toast::createByCCB();
    if (!stage->addScreen(toast, ZLayer::kPopup)) return;
    fill(toast);
    toast->delayOpen();
}

// The step on each open nickname screen: the editor, then the first-nickname prompt.
void eachOpenNickNameScreen(StageTown* stage, void (NickNameScreen::*step)()) {
    for (int tag : {StageTag::kNickName, StageTag::kNickNameContract}) {
        auto* screen = dynamic_cast<NickNameScreen*>(stage->getChildByTag(tag));
        if (screen && screen->isOpen()) (screen->*step)();
    }
}

}  // namespace

// --- retained screens ------------------------------------------------------------------------------------

void StageTown::createShopUI() {
    if (m_shopUI) return;
    m_shopUI = LayoutFile::read<ShopUI>(kShopLayoutFile, {{"DecoShop", ShopUILoader::loader()},
                                                          {"DecoShopTableLayer", ShopTableLoader::loader()}});
    if (!m_shopUI) GameLog::error("Failed to load ShopUI.");
}

void StageTown::createStorageBoxUI() {
    if (m_storageBoxUI) return;
    m_storageBoxUI = LayoutFile::read<StorageBoxUI>(
        kStorageBoxLayoutFile,
        {{"StorageBoxUI", StorageBoxUILoader::loader()}, {"StorageBoxTableLayer", StorageBoxTableLoader::loader()}});
    if (!m_storageBoxUI) GameLog::error("Failed to load StorageBoxUI.");
}

bool StageTown::isOpenCurrent(UILayer* screen) const {
    return screen && screen->getParent() == this && screen->isOpen() && getCurUI() == screen;
}

void StageTown::openRetained(UILayer* screen, int zOrder, int tag, int moneyView) {
    if (tag != StageTag::kNone && getChildByTag(tag) != screen) removeTagged({tag});
    // A screen may be a child only once.
    if (screen->getParent() != this) addScreen(screen, zOrder, tag);
    openUI(screen);
    if (m_moneyHud) m_moneyHud->showView(moneyView);
}

void StageTown::openShopUI(int64_t clientActionId, COLOR_TYPE colour) {
    finishHiddenScreens();
    ShopUI* shop = m_shopUI.get();
    if (!shop || isOpenCurrent(shop)) return;
    shop->setCalledMapObject(clientActionId);
    shop->setSelectColorType(colour);
    openRetained(shop, ZLayer::kShopScreen, StageTag::kNone, StageTownMoneyHud::DECO_SHOP);
    if (colour != COLOR_ALL) shop->selectToyballAttribute(colour);
}

void StageTown::openGachaShop() {
    if (!m_gachaShop) m_gachaShop = GachaShop::createByCCB();
    GachaShop* shop = m_gachaShop.get();
    if (!shop || isOpenCurrent(shop)) return;
    openRetained(shop, ZLayer::kShopScreen, StageTag::kGachaShop, StageTownMoneyHud::GACHA_SHOP);
}

void StageTown::refreshGachaShop() {
    if (auto* shop = findScreen<GachaShop>(StageTag::kGachaShop)) shop->refresh();
}

void StageTown::openStorageBoxUI() {
    finishHiddenScreens();
    StorageBoxUI* box = m_storageBoxUI.get();
    if (!box || isOpenCurrent(box)) return;
    openRetained(box, ZLayer::kStorageScreen, StageTag::kNone, StageTownMoneyHud::INVENTORY);
}

void StageTown::showStorageNewMark(bool show) {
    if (m_hud) m_hud->showStorageNewMark(show);
}

void StageTown::openCandyFactoryUI() {
    if (!m_candyFactoryUI) m_candyFactoryUI = CandyFactoryUI::createByCCB();
    CandyFactoryUI* factory = m_candyFactoryUI.get();
    if (!factory || isOpenCurrent(factory)) return;
    openRetained(factory, ZLayer::kShopScreen, StageTag::kCandyFactory, StageTownMoneyHud::INVENTORY);
}

// --- mail and friends ------------------------------------------------------------------------------------

void StageTown::openMailUI() {
    MailUI* found = findScreen<MailUI>(StageTag::kMail);
    if (found && found->isOpen()) return;
    MailUI* mail = MailUI::createByCCB();
    if (!addScreen(mail, ZLayer::kPopup, StageTag::kMail)) return;
    openUI(mail);
}

void StageTown::refreshMailUI(bool full) {
    MailUI* mail = findScreen<MailUI>(StageTag::kMail);
    if (!mail) return;
    if (full) {
        mail->refresh();
    } else {
        mail->refreshExisting();
    }
}

void StageTown::showMailNew(bool ask) {
    if (m_hud && ask) Comm::instance()->mailGet();
}

void StageTown::openSocialGiftUI(bool giftTab) {
    engine::RefPtr<SocialGiftUI> gift = findScreen<SocialGiftUI>(StageTag::kSocialGift);
    if (!gift) gift = SocialGiftUI::createByCCB();
    if (!gift) return;
    gift->setOpenType(giftTab ? SocialGiftUI::GIFT : SocialGiftUI::STAMP);
    if (!gift->isOpen()) {
        removeTagged({StageTag::kSocialGift});
        addScreen(gift.get(), ZLayer::kBuildingScreen, StageTag::kSocialGift);
        openUI(gift.get());
    }
    if (!giftTab) gift->refresh();
}

void StageTown::refreshSocialGiftUI() {
    SocialGiftUI* gift = findScreen<SocialGiftUI>(StageTag::kSocialGift);
    if (gift && gift->isOpen()) gift->refresh();
}

void StageTown::openSocialListUI() {
    if (auto* shown = findScreen<SocialListPopupUI>(StageTag::kSocialList)) shown->close();
    SocialListPopupUI* list = SocialListPopupUI::createByCCB();
    if (addScreen(list, ZLayer::kPopup, StageTag::kSocialList)) list->open();
}

// --- info popups -------------------------------------------------------------------------------------------

template <class Popup, class Fill>
void StageTown::openInfoPopup(const Fill& fill) {
    if (auto* shown = findScreen<Popup>(StageTag::kInfoPopup)) shown->close();
    Popup* popup = Popup::createByCCB();
    if (!popup) return;
    fill(popup);
    popup->open();
    addScreen(popup, ZLayer::kInfoPopup, StageTag::kInfoPopup);
}

void StageTown::openCommonItemInfoPopup(TbItem* item) {
    openInfoPopup<CommonItemInfoPopup>([item](CommonItemInfoPopup* popup) { popup->setItem(item); });
}

void StageTown::openCommonToyballInfoPopup(TbItem* item, int popupType) {
    openInfoPopup<CommonToyballInfoPopup>(
        [item, popupType](CommonToyballInfoPopup* popup) {
            popup->setInfo(item, static_cast<CommonToyballInfoPopup::POPUP_TYPE>(popupType));
        });
}

void StageTown::openShopShowcaseInfoPopup(TbObject* object, int level, int pictureLevel) {
    openInfoPopup<ShopShowcaseInfoPopup>([object, level, pictureLevel](ShopShowcaseInfoPopup* popup) {
        popup->setObject(object, level, pictureLevel);
    });
}

void StageTown::openCommonFacilityInfoPopup(TbObject* object, int level) {
    openInfoPopup<CommonFacilityInfoPopup>(
        [object, level](CommonFacilityInfoPopup* popup) { popup->setObject(object, level); });
}

void StageTown::closeCommonToySelectPopup() {
    if (auto* popup = findScreen<CommonToySelectPopup>(StageTag::kCommonToySelect)) popup->close();
}

RepresentToySelectPopup* StageTown::openRepresentToySelectPopup(int zLayer, const std::function<void(Toy*)>& onSelect) {
    RepresentToySelectPopup* chooser = findScreen<RepresentToySelectPopup>(StageTag::kRepresentToySelect);
    if (!chooser) {
        chooser = RepresentToySelectPopup::createByCCB();
        if (!addScreen(chooser, zLayer, StageTag::kRepresentToySelect)) return nullptr;
    }
    chooser->addSelectCallback(onSelect);
    chooser->open();
    return chooser;
}

// --- gacha results -------------------------------------------------------------------------------------------

namespace {

// The reward screen waits, unopened, for the opening animation that reveals it.
template <class RewardScreen, class ProgressScreen>
void showGachaResult(StageTown* stage, const std::vector<Reward>& rewards, const GachaInfo& gacha,
                     const std::string& rank) {
    if (RewardScreen* result = RewardScreen::createByCCB(rewards)) {
        result->setGachaId(gacha.gachaId);
        result->setGachaName(gacha.name);
        stage->addScreen(result, ZLayer::kShopScreen, StageTag::kGachaReward);
    }
    if (ProgressScreen* progress = ProgressScreen::createByCCB()) {
        progress->setRank(gacha.typeName, rank);
        progress->setGachaName(gacha.name);
        if (stage->addScreen(progress, ZLayer::kMoneyHud)) progress->open();
    }
}

}  // namespace

void StageTown::openBoxGachaDetailUI(const std::vector<Reward>& rewards, int gachaId, const std::string& rank) {
    const GachaInfo* gacha = DataMgr::instance()->getGachaInfoById(gachaId);
    if (!gacha) return;
    if (gacha->type == GachaInfo::BLOCK_GAME_CENTER) {
        showGachaResult<BlockGachaRewardUI, BlockGachaProgress>(this, rewards, *gacha, rank);
    } else if (gacha->type == GachaInfo::BOX) {
        showGachaResult<GachaRewardUI, GachaProgress>(this, rewards, *gacha, rank);
    }
}

// --- profiles ------------------------------------------------------------------------------------------------

void StageTown::openPortraitEditUI() {
    PortraitEditUI* editor = PortraitEditUI::createByCCB();
    if (!editor) return;
    m_portraitEditUI = editor;
    // Level with the profile card it is opened from, and over it as the later one.
    addScreen(editor, ZLayer::kPopup);
    editor->open();
}

void StageTown::refreshPortraitEditUI() {
    if (m_portraitEditUI) m_portraitEditUI->refresh();
}

void StageTown::openProfilePopup() { openProfilePopupUserId(EnvMgr::instance()->getUserId()); }

void StageTown::openProfilePopupUserId(int64_t userId) {
    if (Comm::instance()->getUserProfile(userId)) showPacketLoading(false, true);
}

void StageTown::showProfilePopup(const Json::Value& value) {
    hidePacketLoading();
    ProfilePopup* popup = ProfilePopup::createByCCB();
    if (!popup) return;
    popup->setProfileInfo(value);
    popup->open();
    addScreen(popup, ZLayer::kPopup, StageTag::kProfile);
}

void StageTown::openMigrationProfilePopup(const Json::Value& value) {
    MigrationLoginProfle* card = MigrationLoginProfle::createByCCB();
    if (!card) return;
    card->setInfo(value);
    addScreen(card, ZLayer::kPopup);
    card->open();
    hidePacketLoading();
}

// --- shops, buildings and the mini-game ---------------------------------------------------------------------

void StageTown::openEnergyShop() {
    if (auto* shown = findScreen<EnergyShopUI>(StageTag::kEnergyShop)) shown->close();
    EnergyShopUI* shop = EnergyShopUI::createByCCB();
    if (addScreen(shop, ZLayer::kPopup, StageTag::kEnergyShop)) shop->open();
}

void StageTown::refreshEnergyShop() {
    if (auto* shop = findScreen<EnergyShopUI>(StageTag::kEnergyShop)) shop->refresh();
}

void StageTown::refreshToyBoxUI(bool holdScroll, bool expandSlot) {
    ToyBoxUI* box = findScreen<ToyBoxUI>(StageTag::kToyBox);
    if (!box || !box->isOpen()) return;
    if (holdScroll) box->setScrollHold();
    if (expandSlot) box->setExpandSlot();
    box->refresh();
}

void StageTown::closeToyBoxUI() {
    ToyBoxUI* box = findScreen<ToyBoxUI>(StageTag::kToyBox);
    if (box && box->isOpen()) box->close();
}

void StageTown::refreshTownHallUI(bool toEnd) {
    TownHallUI* hall = findScreen<TownHallUI>(StageTag::kTownHall);
    if (!hall || !hall->isOpen()) return;
    hall->refresh();
    if (toEnd) hall->tableOffsetToEnd(true);
}

void StageTown::closeTownHallUI() {
    TownHallUI* hall = findScreen<TownHallUI>(StageTag::kTownHall);
    if (hall && hall->isOpen()) hall->close();
}

void StageTown::openBlockGameLobbyUI() {
    BlockGameLobbyUI* lobby = BlockGameLobbyUI::createByCCB();
    if (addScreen(lobby, ZLayer::kPopup, StageTag::kBlockGameLobby)) lobby->open();
}

void StageTown::closeBlockGameLobbyUI() {
    if (auto* lobby = findScreen<BlockGameLobbyUI>(StageTag::kBlockGameLobby)) lobby->close();
}

void StageTown::refreshBlockGameLobbyUI(bool autoSelect) {
    BlockGameLobbyUI* lobby = findScreen<BlockGameLobbyUI>(StageTag::kBlockGameLobby);
    if (!lobby) return;
    if (autoSelect) lobby->autoSelectTeam();
    lobby->refresh();
}

void StageTown::enableOkBtnBlockGameLobbySelectToyUI(bool enable) {
    if (auto* choice = findScreen<BlockGameLobbySelectToyUI>(StageTag::kBlockGameLobbySelectToy)) {
        choice->enableOkBtn(enable);
    }
}

void StageTown::openGameCycleLobby() {
    if (findScreen<GameCycleLobby>(StageTag::kGameCycleLobby)) return;
    GameCycleLobby* menu = GameCycleLobby::createByCCB();
    if (addScreen(menu, ZLayer::kBuildingScreen, StageTag::kGameCycleLobby)) menu->open();
}

void StageTown::openBlockExchangerUI(int blockId) {
    if (auto* shown = findScreen<BlockExchangerUI>(StageTag::kBlockExchanger)) shown->close();
    BlockExchangerUI* combine = BlockExchangerUI::createByCCB();
    if (!addScreen(combine, ZLayer::kShopScreen, StageTag::kBlockExchanger)) return;
    combine->setName(BlockExchangerUI::NAME);
    combine->open();
    if (blockId != 0) combine->openBlockId(blockId);
}

// --- events, notices and missions ------------------------------------------------------------------------------

void StageTown::refreshInviteFriendEventUI() {
    if (auto* invite = findScreen<InviteFriendEventUI>(StageTag::kInviteFriendEvent)) invite->refresh();
}

void StageTown::getRewardInviteFriendEvent() {
    if (auto* invite = findScreen<InviteFriendEventUI>(StageTag::kInviteFriendEvent)) invite->getReward();
}

void StageTown::refreshNoticeUI(bool newOnly) {
    NoticeUI* notice = findScreen<NoticeUI>(StageTag::kNotice);
    if (!notice) return;
    if (newOnly) {
        notice->refreshNew();
    } else {
        notice->refresh();
    }
}

void StageTown::setNoticeUISelectItem(NoticeInfo* info) {
    if (auto* notice = findScreen<NoticeUI>(StageTag::kNotice)) notice->selectEvent(info);
}

void StageTown::openMissionUI() {
    MissionUI* missions = MissionUI::createByCCB();
    if (addScreen(missions, ZLayer::kPopup, StageTag::kMission)) missions->open();
}

void StageTown::refreshMissionUI(bool newMarksOnly) {
    MissionUI* missions = findScreen<MissionUI>(StageTag::kMission);
    if (!missions) return;
    if (newMarksOnly) {
        missions->refreshNewMark();
    } else {
        missions->refresh();
    }
}

void StageTown::closeMissionUI() {
    if (auto* missions = findScreen<MissionUI>(StageTag::kMission)) missions->close();
}

void StageTown::showMissionNotice(MissionData* data) {
    showToast<MissionNotice>(this, [data](MissionNotice* toast) { toast->setMissionData(data); });
}

void StageTown::openRankingUI(int type, int arg) {
    removeTagged({StageTag::kRanking});
    UILayer* board = nullptr;
    if (type == RANKING_SETTLEMENT_HALL_OF_FAME) {
        board = RankingLegendsHallUI::createByCCB();
    } else {
        board = RankingUI::createByCCB(type, arg);
    }
    if (addScreen(board, ZLayer::kPopup, StageTag::kRanking)) board->open();
}

RankingUI* StageTown::getRankingUI() const { return findScreen<RankingUI>(StageTag::kRanking); }

void StageTown::refreshEventNewMark() {
    if (m_hud) m_hud->refreshEventNew();
}

void StageTown::openWelcomeMissionUI() {
    WelcomeMissionUI* missions = WelcomeMissionUI::createByCCB();
    if (addScreen(missions, ZLayer::kPopup, StageTag::kWelcomeMission)) missions->open();
}

void StageTown::refreshWelcomeMissionUI() {
    if (auto* missions = findScreen<WelcomeMissionUI>(StageTag::kWelcomeMission)) missions->refresh();
}

void StageTown::closeWelcomeMissionUI() {
    if (auto* missions = findScreen<WelcomeMissionUI>(StageTag::kWelcomeMission)) missions->close();
}

void StageTown::showWelcomeMissionNotice(WelcomeMission* mission) {
    showToast<WelcomeMissionNotice>(this, [mission](WelcomeMissionNotice* toast) { toast->setWelcomeMissionData(mission); });
}

// --- nicknames -----------------------------------------------------------------------------------------------

void StageTown::openNickNameUI(bool contract, CURRENCY_TYPE currency, int price) {
    if (contract) {
        // Above every other popup.
        NickNameUIContract* prompt = NickNameUIContract::createByCCB();
        if (addScreen(prompt, ZLayer::kLoading, StageTag::kNickNameContract)) prompt->open();
        return;
    }
    NickNameUI* editor = NickNameUI::createByCCB();
    if (!editor) return;
    editor->setCurrencyInfo(currency, price);
    addScreen(editor, ZLayer::kInfoPopup, StageTag::kNickName);
    editor->open();
}

void StageTown::saveNickName() {
    eachOpenNickNameScreen(this, &NickNameScreen::save);
}

void StageTown::showNickNameUnavilable() {
    eachOpenNickNameScreen(this, &NickNameScreen::showUnavailable);
}

// --- progress and visits ---------------------------------------------------------------------------------------

bool StageTown::refreshLevel() {
    const bool levelUp = InventoryMgr::instance()->checkLevelUp();
    if (m_hud) m_hud->refreshLevel();
    return levelUp;
}

void StageTown::onCloseLevelUpUI() {
    TutorialMgr* tutorial = TutorialMgr::instance();
    if (!tutorial->isClear(kTownTutorial, kLevelUpTutorialStep)) {
        tutorial->excuteTutorial(kTownTutorial, kLevelUpTutorialStep, nullptr);
    }
    if (InventoryMgr::instance()->getLevel() == kNoticeLevel) openNoticeUI(false);
}

void StageTown::onCompleteOpeningTutorial() {
    WelcomeMissionMgr::instance()->cameraMoveNPC();
    if (m_hud) m_hud->showButton();
    AdjustCaller::Instance()->sendGameEvent(kOpeningTutorialGameEvent);
}

void StageTown::visitFriendTown(int64_t userId, const std::string& nickname) {
    // No user has an id of 0 or below: such a visit would load no town.
    if (userId <= 0) {
        GameLog::info("StageTown::visitFriendTown : no user %lld.", static_cast<long long>(userId));
        return;
    }
    AppDelegate* app = AppDelegate::instance();
    if (!app) {
        GameLog::error("StageTown::visitFriendTown without the application.");
        return;
    }
    TDManager::instance()->trackVisitTown(userId, nickname);
    ToyMgr::instance()->copyMyTownToy();
    EnvMgr::instance()->setUserId(userId);
    app->gotoTownStage();
}
