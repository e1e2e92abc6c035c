/*
 * Turns a gain into a burst of flying icons: burstFor picks the spread timeline and the slots by
 * type and amount, and setInfo gives each bound icon its own action sequence through launch. Every
 * sequence waits, shows its icon, flies it to the target and reports the landing to removeIcon,
 * which pulses the money HUD and lets end check whether the burst is complete. One sequence also
 * carries the finishing action and the removal of the whole effect. Slots are numbered from 1 in
 * the layout and in Burst, but from 0 in the arrays and in the methods that take a slot.
 */
#include "Hud/IconGetEffect.h"

#include <string>
#include <vector>

#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Hud/EffectCoinIcon.h"
#include "Hud/StageTownMoneyHud.h"
#include "Town/StageTown.h"
#include "UI/CustomNodeLoaderLibrary.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/BezierUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

constexpr const char* kCoin = "COIN";
constexpr const char* kCandy = "CANDY";

// When each coin slot's icon starts, slot 1 first; slots 21 to 30 repeat slots 1 to 10.
constexpr int kDistinctStarts = 20;
constexpr float kCoinStart[kDistinctStarts] = {
    1.16f, 1.05f, 1.13f, 1.13f, 1.16f, 1.14f, 1.13f, 1.13f, 1.1f,  1.08f,  //
    1.06f, 1.19f, 1.2f,  1.29f, 1.13f, 1.29f, 1.25f, 1.25f, 1.14f, 1.11f};
// A candy starts this much before the coin of its slot.
constexpr float kCandyLead = 0.2f;

// The start of slot index 0 to 29.
float startOf(bool coin, int slot) {
    // Index 20 wraps to entry 0: a coin there starts at 1.16 and a candy at 0.96.
    const float start = kCoinStart[slot % kDistinctStarts];
    return coin ? start : start - kCandyLead;
}

constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightRate = 1.5f;
constexpr float kLandingPause = 0.05f;
constexpr float kAfterLanding = 0.1f;
constexpr float kRemovalExtra = 0.5f;

// How long an icon stays after its start time before it shows.
float pauseAfter(float start) {
    // The latest candy start is 1.29 - 0.2 = 1.09, so candies always get 0.3. A coin starting at
    // 1.16 shows at 1.56, and one starting at 1.29 shows at 1.99.
    if (start <= 1.1f) return 0.3f;
    if (start <= 1.16f) return 0.4f;
    if (start <= 1.2f) return 0.5f;
    return 0.7f;
}

// The spread timeline and the slots (1 to 30) that fly, in launch order, for a gain.
struct Burst {
    const char* timeline = nullptr;
    std::vector<int> slots;
};

std::vector<int> slotsUpTo(int last) {
    std::vector<int> slots;
    for (int slot = 1; slot <= last; ++slot) slots.push_back(slot);
    return slots;
}

// Coins have no 20-icon tier: every gain from 999 on flies all 30.
Burst burstFor(const std::string& type, int amount) {
    // The limits belong to the higher tier: 98 coins fly 5 icons, 99 fly 10 and 999 fly 30. The
    // number in a timeline's name is not the icon count.
    if (type == kCoin) {
        if (amount < 99) return {"eff_getcoin_3", {2, 3, 6, 7, 9}};
        if (amount < 999) return {"eff_getcoin_10", slotsUpTo(10)};
        return {"eff_getcoin_20", slotsUpTo(30)};
    }
    if (type == kCandy) {
        if (amount < 100) return {"eff_getcandy_3", {2, 3, 7, 8, 9}};
        if (amount < 5000) return {"eff_getcandy_10", slotsUpTo(10)};
        // 5000 candies fly 20 icons and 10000 fly 30, both on the same spread timeline.
        if (amount < 10000) return {"eff_getcandy_20", slotsUpTo(20)};
        return {"eff_getcandy_20", slotsUpTo(30)};
    }
    // The null timeline tells setInfo that the type is unknown.
    return {};
}

// "coin_1" to "coin_30", "candy_1" to "candy_30".
const std::string& slotName(bool coin, int slot) {
    // Built once and kept, because binding compares up to 60 names for each member and the
    // returned reference has to stay valid.
    static const auto names = [] {
        std::array<std::array<std::string, IconGetEffect::kSlots>, 2> built;
        for (int i = 0; i < IconGetEffect::kSlots; ++i) {
            built[0][i] = "coin_" + std::to_string(i + 1);
            built[1][i] = "candy_" + std::to_string(i + 1);
        }
        return built;
    }();
    return names[coin ? 0 : 1][slot];
}

StageTownMoneyHud* moneyHud() {
    StageTown* stage = StageTown::instance();
    return stage ? stage->getMoneyHud() : nullptr;
}

}  // namespace

IconGetEffect* IconGetEffect::createByCCB(const std::string& type) {
    engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
    const char* file = nullptr;
    if (type == kCoin) {
        // The coin layout holds a second custom class for its icons, so it needs one loader more
        // than the candy layout.
        library->registerNodeLoader("Effect_COIN", IconGetEffectLoader::loader());
        library->registerNodeLoader("Effect_Coin_Icon", EffectCoinIconLoader::loader());
        file = "eff_getcoin_sbfx.ccbi";
    } else if (type == kCandy) {
        library->registerNodeLoader("Effect_CANDY", IconGetEffectLoader::loader());
        file = "eff_getcandy_sbfx.ccbi";
    }
    IconGetEffect* effect = file ? LayoutFile::readWithLibrary<IconGetEffect>(library, file) : nullptr;
    if (!effect) GAME_FAILED_CHECK("IconGetEffect loading failed.");
    return effect;
}

bool IconGetEffect::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    for (int i = 0; i < kSlots; ++i) {
        if (UI_BIND_MEMBER(target, memberName, node, slotName(true, i).c_str(), _coins[i])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, slotName(false, i).c_str(), _candies[i])) return true;
    }
    return false;
}

void IconGetEffect::setInfo(const std::string& type, int amount, engine::Vec2 target,
                            engine::FiniteTimeAction* finishAction) {
    // Neither this return nor the one for an unknown type runs finishAction.
    if (amount < 1) {
        GAME_FAILED_CHECK("IconGetEffect count is 0.");
        removeFromParent();
        return;
    }
    _type = type;
    const Burst burst = burstFor(type, amount);
    if (!burst.timeline) {
        GAME_FAILED_CHECK("Add to IconGetEffect Type.");
        removeFromParent();
        return;
    }
    runTimeline(burst.timeline);
    _iconCount = static_cast<int>(burst.slots.size());
    const bool coin = type == kCoin;
    if (coin) {
        if (StageTownMoneyHud* hud = moneyHud()) hud->coinIconEffect(true);
        SoundMgr::instance()->playEff("build_bonus.mp3", false);
    }
    const auto& icons = coin ? _coins : _candies;
    // The finishing action goes with the last icon that is there to fly, so that a missing slot never
    // keeps the effect on the stage.
    int last = -1;
    for (int k = 0; k < _iconCount; ++k) {
        if (icons[burst.slots[k] - 1]) last = k;
    }
    // With no icon bound there is no landing to wait for, so the effect itself runs the finishing
    // action and then goes. The zero delay stands in for a null action in the sequence.
    if (last < 0) {
        runAction(engine::Sequence::create(finishAction ? finishAction : engine::DelayTime::create(0.0),
                                           engine::RemoveSelf::create(), nullptr));
        return;
    }
    engine::Vec2 flightTarget;
    for (int k = 0; k <= last; ++k) {
        const int slot = burst.slots[k] - 1;
        engine::Node* icon = icons[slot];
        if (!icon) continue;
        // The target is a world point, but an icon moves in its parent's space, so it is converted
        // for each icon.
        if (engine::Node* parent = icon->getParent()) flightTarget = parent->convertToNodeSpace(target);
        launch(icon, slot, startOf(coin, slot), flightTarget, k == last ? finishAction : nullptr);
    }
}

void IconGetEffect::launch(engine::Node* icon, int slot, float start, engine::Vec2 target,
                           engine::FiniteTimeAction* finish) {
    const float pause = pauseAfter(start);
    // Copied into the landing callback, so a landing is booked under the type its icon was
    // launched with.
    const std::string type = _type;
    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(start + pause));
    steps.push_back(engine::Show::create());
    steps.push_back(BezierUtil::accelBezierToGetEffect(icon, kFlightSeconds, target, kFlightRate));
    steps.push_back(engine::DelayTime::create(kLandingPause));
    steps.push_back(engine::CallFunc::create([this, type, slot] { removeIcon(type, slot); }));
    steps.push_back(engine::DelayTime::create(kAfterLanding));
    if (finish) {
        steps.push_back(finish);
        // The last launched icon need not be the last to land: of 30 coins, slot 30 shows at 1.51
        // but slots 14 and 16 at 1.99. This wait, here 0.4 + 0.5, lets the later ones land before
        // the effect and its icons are removed.
        steps.push_back(engine::DelayTime::create(pause + kRemovalExtra));
        steps.push_back(engine::CallFunc::create([this] { removeFromParent(); }));
    }
    icon->runAction(engine::Sequence::create(steps));
}

void IconGetEffect::removeIcon(const std::string& type, int slot) {
    // Counted before end is called, so the last landing already sees the full number. An icon is
    // only hidden, which keeps its sequence running to the steps after the landing.
    ++_arrived;
    StageTownMoneyHud* hud = moneyHud();
    if (type == kCoin) {
        if (engine::Node* icon = _coins.at(slot)) icon->setVisible(false);
        if (hud) hud->onCoinEffect();
    } else if (type == kCandy) {
        if (engine::Node* icon = _candies.at(slot)) icon->setVisible(false);
        if (hud) hud->onCandyEffect();
    }
    end();
}

void IconGetEffect::end() {
    StageTownMoneyHud* hud = moneyHud();
    // Called at every landing, but passes only when the landings equal the burst's slot count. In
    // a burst of 5 the fifth landing pulses twice if the queue is empty.
    if (!hud || _arrived != _iconCount) return;
    InventoryMgr* inventory = InventoryMgr::instance();
    if (_type == kCoin && inventory->isCoinQueueEmpty()) hud->onCoinEffect();
    if (_type == kCandy && inventory->isCandyQueueEmpty()) hud->onCandyEffect();
}
