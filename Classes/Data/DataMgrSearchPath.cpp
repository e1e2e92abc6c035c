/*
 * Builds the list of folders the engine searches for files and carries out a change of language.
 * The list puts the "ddr" folder in the writable path before the packaged "ccbi" folder, so a file
 * found there is used first. changeLang drops the language-bound data, rebuilds the list and logs
 * in again, while changeLangLoop keeps rescheduling itself until the language data is loaded or
 * the retries run out.
 */
#include "Data/DataMgr.h"

#include "Frame/FileMgr.h"
#include "Frame/GameLog.h"
#include "Frame/GameServices.h"
#include "Frame/STR.h"
#include "Frame/ScreenLog.h"
#include "GamePot/Classes/GamePotManager.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"

namespace {

// Every folder kind after "common", in search order.
const char* const kFolderKinds[] = {
    "level", "level_up", "effect", "loading", "hud", "icon_ui_screen", "icon_stage", "shop", "icon_deco_obj",
    "product", "inventory", "icon_map_object", "main", "storage", "toy_lab", "currency_shop", "social",
    "npc_common", "npc_chr_mokko", "npc_chr_mokko_uncle", "npc_chr_mokko_thief", "npc_chr_mokko_detective",
    "npc_chr_mokko_secretary", "npc_chr_mokko_baker", "npc_chr_wisla", "npc_chr_wisla_assistant",
    "npc_chr_mokko_mayor", "icon_clue", "toy", "icon_deco_chr", "icon_deco_chr_profile", "icon_deco_chr_toyball",
    "box_gacha", "profile", "mokko_gacha", "clear_scene", "temp", "candy_factory", "toy_box", "town_hall",
    "toy_factory", "mailbox", "toy_collection", "toy_admin", "toy_collect_point", "npc_chr_toy_citizen",
    "npc_chr_little_mokko", "npc_chr_lovelyclerk_mokko", "npc_chr_funpark_wisla", "intro_movie", "toy_gacha",
    "block_exchanger", "block_gacha", "block_game", "block_game_block", "block_toyball_exchanger",
    "obj_block_game_center", "test_login_profile", "event_invite", "event_notice", "event_settler",
    "event_toyset", "daily_bonus", "main_quest", "tutorial",
};

// Graphics of this locale lie directly in "common", so it gets no locale folder there.
constexpr const char* kBaseLocale = "ja";

// The length is compared first because the unsigned subtraction would wrap around for a text
// shorter than the tail.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The order of the calls is the order of the search. For root "ccbi", suffix "hd" and locale "en",
// "ccbi/common/en/resources-iphonehd" comes before "ccbi/common/resources-iphonehd", so a
// translated picture hides the common one and a missing one falls back to it.
void appendResourcePaths(const std::string& root, const std::string& suffix, const std::string& locale,
                         std::vector<std::string>& list) {
    const std::string graphics = "/resources-iphone" + suffix;
    list.push_back(root + "/sound");
    list.push_back(root + "/tb_chr_spine");
    list.push_back(root);
    // Only the "ddr" root has locale folders directly below it, and the base locale is included
    // here.
    if (endsWith(root, "/ddr")) list.push_back(root + "/" + locale + graphics);
    list.push_back(root + graphics);
    list.push_back(root + "/font");
    if (locale != kBaseLocale) list.push_back(root + "/common/" + locale + graphics);
    list.push_back(root + "/common" + graphics);
    for (const char* kind : kFolderKinds) list.push_back(root + "/" + kind + graphics);
}

}  // namespace

void DataMgr::setSearchPath() {
    // An unknown locale never becomes a folder name: it reads as the base language.
    const std::string locale = STR::isKnownLocale(STR::g_locale) ? STR::g_locale : kBaseLocale;
    std::vector<std::string> list;
    // The locale folder rule looks for "/ddr", so it applies only when the writable path ends in a
    // slash.
    appendResourcePaths(FileMgr::writablePath() + "ddr", "hd", locale, list);
    appendResourcePaths("ccbi", "hd", locale, list);
    // The "hd" graphics have two pixels per point.
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    list.push_back("sound");
    list.push_back("tb_chr_spine");
    list.push_back("intro_video");
    // This replaces the whole list, so every folder that is needed has to be in it by now.
    engine::FileUtils::getInstance()->setSearchPaths(list);
}

// The new locale must already be in STR::g_locale, because setSearchPath reads it. The paths are
// rebuilt before the login replaces the scene, so that the new scene finds its files in the new
// language.
void DataMgr::changeLang() {
    resetKind(StaticDataDownload::LANG);
    resetKind(StaticDataDownload::NOTICE);
    if (GameStage* stage = GameServices::currentStage()) {
        stage->clear();
        stage->showPacketLoading(false, true);
    }
    setSearchPath();
    // A messenger login resumes only through a re-login of the game backend's automatic login.
    GamePotManager::instance()->setReLogin(true);
    GameServices::reloginWithReplaceScene();
}

// Each run does one step and returns, never blocking. It ends when the data is loaded, when retry
// refuses another attempt, or when there is no running scene to carry the delay.
void DataMgr::changeLangLoop() {
    const auto again = [] {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running) return;
        auto* next = engine::CallFunc::create([] { DataMgr::instance()->changeLangLoop(); });
        running->runAction(engine::Sequence::create(engine::DelayTime::create(kChangeLangLoopSeconds), next, nullptr));
    };
    if (StaticDataDownload::isDownloading(StaticDataDownload::LANG)) {
        ScreenLog::instance()->log(ScreenLog::LEVEL_INFO, "lang info downloading..changeLang");
        GameLog::info("lang info downloading..changeLang");
        again();
        return;
    }
    // The server's version still on its way is no failed attempt: the next run asks again.
    const Check result = check(StaticDataDownload::LANG);
    if (result == Check::LOADED) return;
    // The order matters: retry is not called while the result is WAITING.
    if (result == Check::WAITING || retry(StaticDataDownload::LANG)) {
        again();
        return;
    }
    ScreenLog::instance()->log(ScreenLog::LEVEL_ERROR, "langinfo fault. changeLang");
    showErrorMessage("Please check network environment(lang)");
}
