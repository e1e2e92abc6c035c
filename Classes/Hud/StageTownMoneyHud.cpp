/*
 * Runs the currency bar of the town screen: it shows coins, gems, candy, gold tickets, level,
 * energy and toy count, and opens the matching shops and popups. createByCCB() reads the layout,
 * which fills the member pointers and records the gauge widths and resting heights that later code
 * depends on. From then on values flow through refresh(), which takes the next queued total per
 * currency, so a label can climb step by step as rewards land. Energy also has a scheduled step
 * that regenerates it against the clock and unschedules itself when nothing is left to count. The
 * idle shine is a chain of named timers that re-arms itself and is cut in onExit().
 */
#include "Hud/StageTownMoneyHud.h"

#include <algorithm>
#include <climits>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Exchanger/BlockExchangerInfoPopup.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Hud/HudIcon.h"
#include "Hud/HudIconEffect.h"
#include "Hud/HudIconTimer.h"
#include "Hud/InfoMessageUI.h"
#include "PortraitMgr.h"
#include "Setting/Option.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "Util/SimpleTimer.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// Indexed by view value minus HOME, so the order here has to follow the order of the view values
// up to BLOCK_EXCHANGER. A view added in the middle of one list but not the other would play the
// wrong timeline.
const char* const kViewTimelines[] = {
    "home",       "home_in",          "gacha_shop",  "deco_shop",   "gem_shop",  "resident_edit",
    "deco_upgrade_popup", "inventory", "other_town_visit", "no_exp", "energy_shop", "block_main",
    "toy_admin",  "block_game_select", "block_gacha", "block_exchanger",
};
// Display limits: the label stops at the cap while the stock in the inventory is left alone. A
// total of 1,200,000,000 coins is shown as 999,999,999.
constexpr int kCoinCap = 999999999;
constexpr int kGemCap = 9999999;
// A gauge never gets narrower than its end caps.
constexpr float kGaugeMinWidth = 11.f;

// The next queued total (the current one once the queue is empty), capped; drained first when asked.
template <class Empty, class Take>
void showQueued(engine::Label* label, bool drain, Empty empty, Take take, int cap) {
    if (!label) return;
    // Draining throws away the intermediate totals. The take() below then finds an empty queue and
    // returns the current total, so the label jumps straight to the final value.
    if (drain) {
        while (!empty()) take();
    }
    CommonUtil::setString(label, make_string::formatNumber(std::min(take(), cap)).c_str());
}

// The gauge's width for a fill of 0 to 1; its height stays.
void setGaugeFill(engine::Scale9Sprite* gauge, float fullWidth, float fill) {
    if (!gauge) return;
    // The fill is spread over the part beyond the end caps: with a full width of 111, a fill of
    // 0.5 gives 11 + 1 * 50 = 61, 0 gives 11 and 1 gives 111. The fill is not clamped here, so it
    // has to arrive within 0 to 1.
    const float width = kGaugeMinWidth + ((fullWidth - kGaugeMinWidth) / 100.f) * (fill * 100.f);
    // This overwrites the preferred width, which is why the full width is a parameter and cannot
    // be read back from the gauge.
    gauge->setPreferredSize(engine::Size(width, gauge->getPreferredSize().height));
}

void playButtonSound(engine::Ref* sender) {
    // A JellButton plays its own.
    if (!dynamic_cast<JellButton*>(sender)) SoundMgr::instance()->playEff(JellButton::kDefaultSound, false);
}

// The sound plays even when there is no stage to open a shop on.
void openCurrencyShop(engine::Ref* sender, CURRENCY_TYPE tab) {
    playButtonSound(sender);
    if (StageInterface* stage = StageInterface::instance()) stage->openCurrencyShopUI(tab);
}

}  // namespace

StageTownMoneyHud::StageTownMoneyHud() {
    scheduleUpdate();
    // Without an interval the step runs every frame. refreshEnergy() takes it off the schedule and
    // puts it back as needed, so the schedule made here is just the starting state.
    schedule(schedule_selector(StageTownMoneyHud::updateEnergy));
}

StageTownMoneyHud::~StageTownMoneyHud() {
    unscheduleUpdate();
    unschedule(schedule_selector(StageTownMoneyHud::updateEnergy));
}

StageTownMoneyHud* StageTownMoneyHud::createByCCB() {
    // The map ties class names used in the layout to the loaders that build them.
    StageTownMoneyHud* hud = LayoutFile::read<StageTownMoneyHud>(
        kLayoutFile, {{"StageTownMoneyHud", StageTownMoneyHudLoader::loader()},
                      {"hud_icon", HudIconLoader::loader()},
                      {"hud_effect", HudIconEffectLoader::loader()}});
    if (!hud) {
        GAME_FAILED_CHECK("Failed to load StageTownMoneyHud ui.");
        return nullptr;
    }
    // Has to wait until reading is done, because the animation managers are looked up from the
    // finished nodes.
    hud->giveWidgetsTheirManagers();
    return hud;
}

void StageTownMoneyHud::giveWidgetsTheirManagers() {
    // The coin icon and the three effects are nested layouts with timelines of their own, so each
    // needs its own manager before it is asked to play. A widget the layout lacks is passed over.
    if (_coinIcon) _coinIcon->setAnimationManager(LayoutFile::animationManagerOf(_coinIcon));
    for (HudIconEffect* effect : {_coinEffect, _gemEffect, _candyEffect}) {
        if (effect) effect->setAnimationManager(LayoutFile::animationManagerOf(effect));
    }
}

// --- layout states --------------------------------------------------------------------------------------------

void StageTownMoneyHud::showView(int view) {
    // Without a manager the call changes nothing: the view type stays as it was and no queued
    // total is taken.
    if (!getAnimationManager()) return;
    // Recorded before the range check, so an unknown view is remembered too, though it plays no
    // timeline. onEnergyBtn() reads this value.
    m_viewType = view;
    if (view < HOME || view > BLOCK_EXCHANGER) {
        GAME_FAILED_CHECK("Add to View Type.");
    } else {
        runTimeline(kViewTimelines[view - HOME]);
    }
    // False keeps waiting totals in their queues, so changing the view moves a label by one queued
    // step at most and leaves the rest for the rewards still to land.
    refresh(false);
}

// Plays the timeline without touching m_viewType, which keeps naming the last view shown.
void StageTownMoneyHud::hideView() { runTimeline("home_out"); }

void StageTownMoneyHud::runIntro() { runTimeline("home_in"); }

void StageTownMoneyHud::setEnableMenu(bool enable) {
    for (engine::MenuItem* button : {_coinBtn, _gemBtn, _candyBtn, _optionBtn}) CommonUtil::setEnableButton(button, enable);
}

// --- values ---------------------------------------------------------------------------------------------------

void StageTownMoneyHud::refresh(bool drainQueues) {
    // With coin totals 110 and 120 queued, one call without draining shows 110 and the next shows
    // 120. A call advances all four queues, so a landing gem also takes a waiting coin total.
    refreshPortrait();
    InventoryMgr* inventory = InventoryMgr::instance();
    showQueued(
        _coin, drainQueues, [inventory] { return inventory->isCoinQueueEmpty(); },
        [inventory] { return inventory->getCoinFromQueue(); }, kCoinCap);
    showQueued(
        _gem, drainQueues, [inventory] { return inventory->isGemQueueEmpty(); },
        [inventory] { return inventory->getGemFromQueue(); }, kGemCap);
    showQueued(
        _candy, drainQueues, [inventory] { return inventory->isCandyQueueEmpty(); },
        [inventory] { return inventory->getCandyFromQueue(); }, kCoinCap);
    // INT_MAX makes the cap in showQueued() ineffective: ticket counts are shown in full.
    showQueued(
        _goldTickets, drainQueues, [inventory] { return inventory->isGacha_block_gold_ticketQueueEmpty(); },
        [inventory] { return inventory->getGacha_block_gold_ticketQueue(); }, INT_MAX);
    levelRefresh();
    refreshEnergy();
    refreshToyCount();
}

void StageTownMoneyHud::refreshPortrait() {
    if (!_portrait) return;
    const std::string picture = EnvMgr::instance()->getLoginPictureUrl();
    std::string file = PortraitMgr::instance()->getPortrait(picture.c_str(), false);
    // Every reward landing refreshes the HUD; the picture is looked up only when its file changes.
    if (file == m_portraitFile) return;
    CommonUtil::setTexture(_portrait, file);
    // Moved last, since the texture call above still needs the name. m_portraitFile is what the
    // next call compares with.
    m_portraitFile = std::move(file);
}

void StageTownMoneyHud::levelRefresh() {
    const int level = InventoryMgr::instance()->getLevel();
    CommonUtil::setString(_level, make_string() << "Lv." << level);
    // Below the highest level the gauge follows the experience share. From the highest level on it
    // is hidden and the max label takes its place, and nothing here switches that back.
    if (level < DataMgr::instance()->getMaxLevel()) {
        setGaugeFill(_expGauge, m_expGaugeWidth, EnvMgr::instance()->getExpGaugeScale());
        return;
    }
    // Found by name because onAssignCCBMemberVariable() binds no member for this label.
    CommonUtil::setVisibleByName(this, "lbl_level_max", true);
    CommonUtil::setVisible(_expGauge, false);
}

// The frame time is ignored: energy is worked out from the current time, so skipped or slow frames
// lose nothing.
void StageTownMoneyHud::updateEnergy(float) { refreshEnergy(); }

// Brings energy up to date and then shows it. The charging time is the moment the next point is
// due, in the same seconds as the current time, so points that fell due while no step ran are
// granted together on the next call.
void StageTownMoneyHud::refreshEnergy() {
    InventoryMgr* inventory = InventoryMgr::instance();
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    int energy = inventory->getCurrency(CURRENCY_ENERGY);
    const int maxEnergy = inventory->getMaxEnergy();
    int64_t chargeAt = inventory->getEnergyChargingTime();
    // A missing constants table counts as interval 0, which turns regeneration off and keeps the
    // divisions below from dividing by zero.
    const int64_t interval = factor ? factor->energyChargingInterval : 0;
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    const bool regenerating = energy < maxEnergy && interval > 0;
    if (energy < maxEnergy && interval <= 0 && !m_badIntervalLogged) {
        // No rhythm to count in: nothing regenerates until the constants table has an interval.
        GameLog::error("ENERGY_CHARGING_INTERVAL is %lld; energy does not regenerate.", static_cast<long long>(interval));
        m_badIntervalLogged = true;
    }
    if (regenerating && now >= chargeAt) {
        // Zero means no charge is running: a full interval starts now and no point is granted.
        // Treated as a real time, it would look enormously late and fill the energy at once.
        if (chargeAt == 0) {
            chargeAt = now + interval;
        } else {
            // Example: interval 300, due at 1000, now 1650, energy 3 of 10. Late is 650, so 650 /
            // 300 + 1 = 3 points are added, for 1000, 1300 and 1600. The next is due at 1650 + 300
            // - 50 = 1900, which keeps the original rhythm instead of restarting it from now.
            const int64_t late = now - chargeAt;
            // The +1 is the point due at chargeAt itself. The limit stops at the maximum and also
            // keeps the value small enough for the casts to int below.
            const int64_t added = std::min<int64_t>(late / interval + 1, maxEnergy - energy);
            chargeAt = now + interval - late % interval;
            // The local copy is raised along with the inventory, because the rest of the method
            // shows this copy.
            energy += static_cast<int>(added);
            inventory->addCurrency(CURRENCY_ENERGY, static_cast<int>(added), 0);
            GameLog::info("energy charged +%lld : %d / %d", static_cast<long long>(added), energy, maxEnergy);
        }
        // Stored for a fresh charge as well as for a moved one; otherwise the next step would
        // start over from the old time.
        inventory->setEnergyChargingTime(chargeAt);
    }
    // Tested again after the grant, which may just have filled the energy.
    const bool counting = regenerating && energy < maxEnergy;
    showEnergyCountdown(counting, chargeAt - now);
    // The step drops out once energy is full or cannot regenerate. Any refresh() that finds energy
    // below the maximum puts it back, so code that spends energy relies on a refresh to restart
    // the countdown. The isScheduled() checks keep it from being scheduled twice.
    const auto step = schedule_selector(StageTownMoneyHud::updateEnergy);
    if (counting && !isScheduled(step)) schedule(step);
    if (!counting && isScheduled(step)) unschedule(step);
    const std::string shown = std::to_string(energy);
    CommonUtil::setString(_energy, shown);
    CommonUtil::setString(_energy2, shown);
    // Energy above the maximum fills the bar but keeps its real number in the label: 12 of 10
    // shows "12" on a full bar. A maximum of zero or less also shows a full bar and avoids the
    // division.
    const float fill = maxEnergy > 0 ? std::clamp(static_cast<float>(energy) / static_cast<float>(maxEnergy), 0.f, 1.f) : 1.f;
    setGaugeFill(_energyBar, m_energyBarWidth, fill);
    setGaugeFill(_energyBar2, m_energyBar2Width, fill);
}

void StageTownMoneyHud::showEnergyCountdown(bool shown, int64_t secondsLeft) {
    for (engine::Node* group : {_energyTime, _energyTime2}) {
        if (group && group->isVisible() != shown) group->setVisible(shown);
    }
    // The step runs every frame, the text changes once a second.
    if (!shown || secondsLeft == m_shownSecondsLeft) return;
    // Remembered so that the frames until the next change of second skip the formatting and both
    // labels.
    m_shownSecondsLeft = secondsLeft;
    // 250 seconds become "04:10". There is no hour field, so 3900 seconds read "65:00".
    const std::string text = make_string::format("%02d:%02d", static_cast<int>(secondsLeft / 60), static_cast<int>(secondsLeft % 60));
    CommonUtil::setString(_energyTimeText, text);
    CommonUtil::setString(_energyTimeText2, text);
}

void StageTownMoneyHud::refreshToyCount() {
    // When the check fails the label keeps the text it has.
    if (!ToyAdminDataManager::checkInstance()) return;
    CommonUtil::setString(_toyCount, make_string::formatNumber(ToyAdminDataManager::instance()->getToyCnt()));
}

// --- shine and fly-ins --------------------------------------------------------------------------------------------

void StageTownMoneyHud::runIconEffect() {
    // Takes 0, 1 or 2 seconds off the cycle, so the shines do not come at an even beat.
    const float delay = kIconCycleSeconds - static_cast<float>(GameRandom::between(0, 2));
    // Armed before the skip test, so a skipped shine still leaves a next one pending. The timer
    // gets the stage's getter and not this object.
    armHudIconTimer(delay, kIconTimer, &StageTown::getMoneyHud, &StageTownMoneyHud::runIconEffect);
    m_armedIconShine = true;
    // A reward that landed since the last turn has already played its effect, so this idle shine
    // is left out. However many landed, one turn is skipped.
    if (m_skipIconShine) {
        m_skipIconShine = false;
        return;
    }
    HudIconEffect* const effects[] = {_coinEffect, _gemEffect, _candyEffect};
    // The random range has to match the three entries above. An effect missing from the layout is
    // null and makes this turn pass without a shine.
    if (HudIconEffect* effect = effects[GameRandom::between(0, 2)]) effect->idle();
}

void StageTownMoneyHud::coinIconEffect(bool big) {
    if (!_coinIcon) return;
    if (big) _coinIcon->runGetEffect();
    else _coinIcon->runIdle();
}

// Coins pass no sound, so a landing coin plays nothing from here.
void StageTownMoneyHud::onCoinEffect() { showRewardArrival(_coinEffect, nullptr); }

void StageTownMoneyHud::onGemEffect() { showRewardArrival(_gemEffect, "gem_get.mp3"); }

void StageTownMoneyHud::onCandyEffect() { showRewardArrival(_candyEffect, "candy_get.mp3"); }

// Common end of a fly-in: the effect and the label change together, because refresh(false) shows
// the next queued total at the moment the reward arrives. The label still moves on when the effect
// is missing.
void StageTownMoneyHud::showRewardArrival(HudIconEffect* effect, const char* sound) {
    m_skipIconShine = true;
    if (effect) effect->run();
    if (sound) SoundMgr::instance()->playEff(sound, false);
    refresh(false);
}

engine::Vec2 StageTownMoneyHud::getCoinIconWorldPos() const { return worldPosOf(_coinPos, m_coinPosY); }

engine::Vec2 StageTownMoneyHud::getGemIconWorldPos() const { return worldPosOf(_gemPos, m_gemPosY); }

engine::Vec2 StageTownMoneyHud::getCandyIconWorldPos() const { return worldPosOf(_candyPos, m_candyPosY); }

// Timelines can shift the bar vertically, so the height comes from the value recorded at load
// while x is read live. A fly-in started during such a shift still aims at the resting place. The
// position is in the parent's space, hence the need for a parent.
engine::Vec2 StageTownMoneyHud::worldPosOf(engine::Node* target, float restingY) const {
    if (!target || !target->getParent()) return engine::Vec2::ZERO;
    return target->getParent()->convertToWorldSpace(engine::Vec2(target->getPositionX(), restingY));
}

// --- handlers -------------------------------------------------------------------------------------------------------

void StageTownMoneyHud::onCoinBtn(engine::Ref* sender) { openCurrencyShop(sender, CURRENCY_COIN); }

// The shop maps 0 to its package or gem tab.
void StageTownMoneyHud::onGemBtn(engine::Ref* sender) { openCurrencyShop(sender, CURRENCY_NONE); }

void StageTownMoneyHud::onCandyBtn(engine::Ref* sender) { openCurrencyShop(sender, CURRENCY_CANDY); }

void StageTownMoneyHud::onOptionBtn(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    Option* option = Option::createByCCB();
    // The screen is opened only after the stage has accepted it.
    if (!stage->addScreen(option, ZLayer::kPopup, StageTag::kOption)) return;
    option->open();
}

void StageTownMoneyHud::onEnergyBtn(engine::Ref* sender) {
    // The energy shop is already the current view, so the press is dropped before it makes a
    // sound.
    if (m_viewType == ENERGY_SHOP) return;
    playButtonSound(sender);
    if (StageTown* stage = StageTown::instance()) stage->openEnergyShop();
}

void StageTownMoneyHud::onExp(engine::Ref*) {
    if (!_expIcon) return;
    InfoMessageUI* popup = InfoMessageUI::createByCCB(InfoMessageUI::OPEN_ARROW, InfoMessageUI::TARGET_LEVEL);
    if (!popup) return;
    const engine::Size frame = popup->getArrowFrame() ? popup->getArrowFrame()->getContentSize() : engine::Size();
    // Relative to the experience icon, whose child the popup becomes. A frame of 200 by 100 gives
    // x 100 and y -(50 + 8) = -58; without a frame it is 0 and -8.
    popup->setPosition(engine::Vec2(frame.width * 0.5f, -(frame.height * 0.5f + 8.f)));
    popup->refresh();
    _expIcon->addChild(popup);
}

// The layout names no node for it: it hangs under the gold-ticket count it explains.
void StageTownMoneyHud::onStarInfo(engine::Ref*) {
    if (!_goldTickets) return;
    InfoMessageUI* popup = InfoMessageUI::createByCCB(InfoMessageUI::OPEN_NORMAL, InfoMessageUI::TARGET_STAR_POINT);
    if (!popup) return;
    const float height = popup->getNormalFrame() ? popup->getNormalFrame()->getContentSize().height : 0.f;
    // Relative to the ticket label: a frame 80 high puts the popup at y -40.
    popup->setPosition(engine::Vec2(-20.f, -height * 0.5f));
    popup->refresh();
    _goldTickets->addChild(popup);
}

void StageTownMoneyHud::onBlockExchangerInfo(engine::Ref*) {
    BlockExchangerInfoPopup* popup = BlockExchangerInfoPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    if (!popup || !stage) return;
    stage->addScreen(popup, ZLayer::kPopup, StageTag::kBlockExchangerInfo);
    popup->open();
}

// --- life cycle and layout ------------------------------------------------------------------------------------------

void StageTownMoneyHud::onExit() {
    // The stage clears every timer when it leaves the town; a HUD replaced while the town stays must not
    // leave its chain behind.
    if (m_armedIconShine && SimpleTimer::hasInstance()) SimpleTimer::instance()->removeTimer(kIconTimer);
    // The flag limits the removal to a HUD that armed the timer itself, and clearing it makes a
    // second exit without a new shine remove nothing.
    m_armedIconShine = false;
    engine::Layer::onExit();
}

// The strings are the names used in the layout and have to match it exactly. Some differ from what
// they fill: "img" is the portrait and "star_1" the gold-ticket count. A name found in none of the
// lines returns false.
bool StageTownMoneyHud::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "exp_gauge", _expGauge)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "exp_icon", _expIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", _level)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img", _portrait)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "coin", _coin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gem", _gem)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "candy", _candy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "star_1", _goldTickets)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "coin_icon", _coinIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "coin_effect", _coinEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gem_effect", _gemEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "candy_effect", _candyEffect)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gem_icon", _gemIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "candy_icon", _candyIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "coin_btn", _coinBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "gem_btn", _gemBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "candy_btn", _candyBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "option_btn", _optionBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_gem_pos", _gemPos)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_coin_pos", _coinPos)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_candy_pos", _candyPos)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "energy_bar", _energyBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "energy_bar2", _energyBar2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_energy", _energy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_energy2", _energy2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_energy_time", _energyTime)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_energy_time2", _energyTime2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_energy_time", _energyTimeText)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_energy_time2", _energyTimeText2)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toy_count", _toyCount)) return true;
    return false;
}

engine::SEL_MenuHandler StageTownMoneyHud::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // These names also come from the layout, mixed spelling included, so renaming a handler must
    // leave its string alone.
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onCoinBtn", menu_selector(StageTownMoneyHud::onCoinBtn)},
                                   {"onGemBtn", menu_selector(StageTownMoneyHud::onGemBtn)},
                                   {"onCandyBtn", menu_selector(StageTownMoneyHud::onCandyBtn)},
                                   {"onOptionBtn", menu_selector(StageTownMoneyHud::onOptionBtn)},
                                   {"onEnergyBtn", menu_selector(StageTownMoneyHud::onEnergyBtn)},
                                   {"on_exp", menu_selector(StageTownMoneyHud::onExp)},
                                   {"on_starInfo", menu_selector(StageTownMoneyHud::onStarInfo)},
                                   {"onBlockExchangerInfo", menu_selector(StageTownMoneyHud::onBlockExchangerInfo)}});
}

// Measures the untouched layout. The widths must be taken before the first refresh, since
// setGaugeFill() shrinks the gauges and a later reading would take a partly filled gauge for a
// full one.
void StageTownMoneyHud::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (_expGauge) m_expGaugeWidth = _expGauge->getPreferredSize().width;
    if (_energyBar) m_energyBarWidth = _energyBar->getPreferredSize().width;
    if (_energyBar2) m_energyBar2Width = _energyBar2->getPreferredSize().width;
    // The resting heights that worldPosOf() uses, read before a timeline moves the nodes.
    if (_gemPos) m_gemPosY = _gemPos->getPositionY();
    if (_coinPos) m_coinPosY = _coinPos->getPositionY();
    if (_candyPos) m_candyPosY = _candyPos->getPositionY();
}
