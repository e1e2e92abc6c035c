// The rewards' flights from where they were earned to the HUD element that counts them. What a flight
// adds is credited at the call: a flight that cannot be built, or a stage cleared mid-flight, loses
// nothing; the counter still steps when the icon arrives, since the HUDs show queued totals only when
// asked. An experience flight ends in the level check.
#include "Town/StageTown.h"

#include <functional>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SoundMgr.h"
#include "Hud/OutputIcon.h"
#include "Hud/StageTownHud.h"
#include "Hud/StageTownMoneyHud.h"
#include "LevelUp/LevelUpNotice.h"
#include "Mission/MissionMgr.h"
#include "Town/TownMapLayer.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

constexpr const char* kRewardSound = "mokko_reward_gain.mp3";
constexpr const char* kExpSound = "town_exp_gain.mp3";
constexpr float kHudFlightSeconds = 0.6f;
constexpr float kButtonFlightSeconds = 0.5f;
// The acquisition flight stands over the tutorial overlay; the coin and candy bursts with the money HUD.
constexpr int kAcquisitionZOrder = ZLayer::kTutorial;
constexpr int kGetEffectZOrder = ZLayer::kMoneyHud;

// Where a flight goes, read at the call: the HUD element's place in the stage's space, (0, 0) without it.
using TargetOf = std::function<engine::Vec2(StageTown&)>;

template <class Hud>
engine::Vec2 hudPoint(StageTown& stage, Hud* hud, engine::Vec2 (Hud::*element)() const) {
    return hud ? stage.convertToNodeSpace((hud->*element)()) : engine::Vec2::ZERO;
}

// What differs between the stage's own flights.
struct FlightKind {
    float hopX;  // the hop goes hopX * (r + 1) aside, r from 0 to 4
    float hopY;
    float seconds;
    const char* sound;
    TargetOf target;
    std::function<void(StageTown&)> arrival;  // the HUD's reaction; may be empty
    bool exp;
};

engine::Vec2 fallbackTarget() {
    const engine::Size design = CommonUtil::getDesignSize();
    return engine::Vec2(design.width - 260.f, design.height - 26.f);
}

engine::FiniteTimeAction* onStage(StageTown* stage, const std::function<void(StageTown&)>& step) {
    return engine::CallFunc::create([stage, step]() { step(*stage); });
}

bool atMaxLevel() { return InventoryMgr::instance()->getLevel() >= DataMgr::instance()->getMaxLevel(); }

// The flight of one output icon from a stage point; without an icon the arrival runs at once.
void fly(StageTown* stage, const FlightKind& kind, const std::string& picture, engine::Vec2 from, int amount,
         float delay) {
    OutputIcon* icon = OutputIcon::createByCCB();
    if (!icon) {
        if (kind.arrival) kind.arrival(*stage);
        if (kind.exp) stage->refreshLevelByExp();
        return;
    }
    icon->setInfo(picture.c_str(), amount);
    engine::Vec2 target = kind.target(*stage);
    if (target.equals(engine::Vec2::ZERO)) target = fallbackTarget();

    StageInterface::OutputIconFlight flight;
    flight.from = from;
    flight.hop = from + engine::Vec2(kind.hopX * static_cast<float>(GameRandom::between(0, 4) + 1), kind.hopY);
    flight.to = target;
    flight.zOrder = ZLayer::kEffect;
    flight.delay = delay;
    flight.seconds = kind.seconds;
    flight.pop = kind.exp;
    flight.sound = kind.sound;
    if (kind.arrival) flight.onArrive = onStage(stage, kind.arrival);
    if (kind.exp) flight.afterTurnOff = onStage(stage, [](StageTown& town) { town.refreshLevelByExp(); });
    stage->flyOutputIcon(icon, flight);
}

// The money HUD's element and hook, both read at their moment: the HUD may be rebuilt meanwhile.
FlightKind currencyFlight(engine::Vec2 (StageTownMoneyHud::*target)() const, void (StageTownMoneyHud::*hook)()) {
    FlightKind kind{3.f, 30.f, kHudFlightSeconds, kRewardSound, nullptr, nullptr, false};
    kind.target = [target](StageTown& stage) { return hudPoint(stage, stage.getMoneyHud(), target); };
    kind.arrival = [hook](StageTown& stage) {
        if (StageTownMoneyHud* hud = stage.getMoneyHud()) (hud->*hook)();
    };
    return kind;
}

FlightKind buttonFlight(engine::Vec2 (StageTownHud::*target)() const) {
    FlightKind kind{3.f, 30.f, kButtonFlightSeconds, kRewardSound, nullptr, nullptr, false};
    kind.target = [target](StageTown& stage) { return hudPoint(stage, stage.getHud(), target); };
    return kind;
}

// The object's place on the stage; false, a failed check, without the map.
bool objectStart(TownMapLayer* map, MapObject* object, engine::Vec2& from) {
    if (!map) {
        GAME_FAILED_CHECK("m_mapLayer is nullptr.");
        return false;
    }
    from = map->getObjectPosOnLayer(object);
    return true;
}

void credit(bool add, CURRENCY_TYPE currency, int amount) {
    if (add) InventoryMgr::instance()->addCurrency(currency, amount, 0);
}

}  // namespace

// --- the flights -------------------------------------------------------------------------------------------

void StageTown::showExpEffect(engine::Vec2 from, int exp, float delay) {
    if (atMaxLevel()) return;
    InventoryMgr::instance()->addExp(exp);
    FlightKind kind{-3.f, 25.f, kHudFlightSeconds, kExpSound, nullptr, nullptr, true};
    kind.target = [](StageTown& stage) { return hudPoint(stage, stage.getHud(), &StageTownHud::getExpIconWorldPos); };
    kind.arrival = [](StageTown& stage) {
        if (StageTownHud* hud = stage.getHud()) hud->onExpEffect();
    };
    fly(this, kind, IconUtil::getFromType("ETC", 1), from, exp, delay);
}

void StageTown::showGemEffect(engine::Vec2 from, int amount, float delay, bool add) {
    credit(add, CURRENCY_GEM, amount);
    FlightKind kind = currencyFlight(&StageTownMoneyHud::getGemIconWorldPos, &StageTownMoneyHud::onGemEffect);
    kind.hopX = 2.f;
    fly(this, kind, IconUtil::getTypeForCurreny(CURRENCY_GEM, false, false), from, amount, delay);
}

void StageTown::showCoinEffect(engine::Vec2 from, int amount, float delay, bool add) {
    credit(add, CURRENCY_COIN, amount);
    fly(this, currencyFlight(&StageTownMoneyHud::getCoinIconWorldPos, &StageTownMoneyHud::onCoinEffect),
        "coin_icon.png", from, amount, delay);
}

void StageTown::showCandyEffect(engine::Vec2 from, int amount, float delay, bool add) {
    credit(add, CURRENCY_CANDY, amount);
    fly(this, currencyFlight(&StageTownMoneyHud::getCandyIconWorldPos, &StageTownMoneyHud::onCandyEffect),
        "candy_icon.png", from, amount, delay);
}

void StageTown::showStorageEffect(engine::Vec2 from, std::string kind, long id, int amount, float delay) {
    fly(this, buttonFlight(&StageTownHud::getStorageWorldPos), IconUtil::getFromType(kind, id), from, amount, delay);
}

void StageTown::showMyTownEffect(engine::Vec2 from, std::string kind, long id, int amount, float delay) {
    fly(this, buttonFlight(&StageTownHud::getMyTownBtnPos), IconUtil::getFromType(kind, id), from, amount, delay);
}

// --- from a map object ---------------------------------------------------------------------------------------

void StageTown::showExpEffect(MapObject* object, int exp, float delay) {
    engine::Vec2 from;
    if (objectStart(m_mapLayer, object, from)) showExpEffect(from, exp, delay);
}

void StageTown::showGemEffect(MapObject* object, int amount, float delay, bool add) {
    engine::Vec2 from;
    if (objectStart(m_mapLayer, object, from)) showGemEffect(from, amount, delay, add);
}

void StageTown::showCoinEffect(MapObject* object, int amount, float delay, bool add) {
    engine::Vec2 from;
    if (objectStart(m_mapLayer, object, from)) showCoinEffect(from, amount, delay, add);
}

void StageTown::showCandyEffect(MapObject* object, int amount, float delay, bool add) {
    engine::Vec2 from;
    if (objectStart(m_mapLayer, object, from)) showCandyEffect(from, amount, delay, add);
}

// --- any reward by its kind ------------------------------------------------------------------------------------

void StageTown::showEffect(engine::Vec2 from, PRODUCT_TYPE type, long id, int amount, bool toMail, float delay) {
    showEffect(from, CommonUtil::replaceProductType2Str(type), id, amount, toMail, delay);
}

void StageTown::showEffect(engine::Vec2 from, std::string type, long id, int amount, bool toMail, float delay) {
    const bool currency = type == "CURRENCY";
    const bool exp = type == "ETC" && id == 1;
    if (exp && atMaxLevel()) return;
    // Credited before anything can stop the flight; every currency once, the experience by its flight.
    if (currency && !toMail) InventoryMgr::instance()->addCurrency(static_cast<CURRENCY_TYPE>(id), amount, 0);
    if (!checkHuds()) {
        if (exp && !toMail) showExpEffect(from, amount, delay);
        return;
    }
    engine::Vec2 target;
    std::string picture;
    if (currency) {
        if (id == CURRENCY_GEM) target = m_moneyHud->getGemIconWorldPos();
        if (id == CURRENCY_COIN) target = m_moneyHud->getCoinIconWorldPos();
        if (id == CURRENCY_CANDY) target = m_moneyHud->getCandyIconWorldPos();
        picture = IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(id), false, false);
    } else {
        if (exp) target = m_hud->getExpIconWorldPos();
        if (type == "OBJECT") target = m_hud->getStorageWorldPos();
        picture = IconUtil::getFromType(type, id);
    }
    if (toMail) target = m_hud->getMailBtnPos();

    engine::FiniteTimeAction* end = nullptr;
    if (currency) {
        end = onStage(this, [](StageTown& stage) {
            if (StageTownMoneyHud* hud = stage.getMoneyHud()) hud->refresh(true);
        });
    } else if (type == "OBJECT") {
        end = onStage(this, [](StageTown& stage) {
            if (StageTownHud* hud = stage.getHud()) hud->runStorageButtonAni();
        });
    } else {
        end = engine::DelayTime::create(0.0);
    }

    if (toMail) {
        SoundMgr::instance()->playEffForBind(kRewardSound);
        showAcquisition(from, target, kAcquisitionZOrder, picture, amount, end, delay);
    } else if (currency && id == CURRENCY_COIN) {
        showGetEffectAction(from, target, kGetEffectZOrder, "COIN", amount, end, delay);
    } else if (currency && id == CURRENCY_GEM) {
        showGemEffect(from, amount, 0.f, false);
    } else if (currency && id == CURRENCY_CANDY) {
        showGetEffectAction(from, target, kGetEffectZOrder, "CANDY", amount, end, delay);
    } else if (type == "ETC") {
        if (exp) {
            showExpEffect(from, amount, 0.f);
        } else {
            GAME_FAILED_CHECK("Unsupported currency id.");
        }
    } else {
        SoundMgr::instance()->playEffForBind(kRewardSound);
        showAcquisition(from, target, kAcquisitionZOrder, picture, amount, end, delay);
    }
}

// --- the level check ---------------------------------------------------------------------------------------------

void StageTown::refreshLevelByExp() {
    if (!refreshLevel()) return;
    const int level = InventoryMgr::instance()->getLevel();
    if (LevelUpNotice* notice = LevelUpNotice::createByCCB()) {
        addScreen(notice, ZLayer::kPopup);
        notice->open();
    }
    MissionMgr::instance()->onUpdateMission(MissionInfo::ACHIEVE_TOWN_LEVEL, level, 0, true);
    Comm* comm = Comm::instance();
    comm->tbAchieveGet();
    comm->tbDailyMissionGet();
    comm->tbUserEventAllGet();
    TDManager::instance()->trackLevelUp(level);
    AdjustCaller::instance()->sendLevelReached(level);
}
