/*
 * Holds the game's texts in static tables and answers look-ups by id or key. setLangInfo empties
 * the tables, loads the string file of g_locale, files the given entries by type and then builds
 * the tip lists, so g_locale has to be set before it. Some look-ups fall back from their table to
 * the local file, others go straight to an empty text. The const char* results point into the
 * tables or the local JSON, so they must not be kept across a reset or a reload.
 */
#include "Frame/STR.h"

#include <climits>

#include "Frame/SafeJson.h"
#include "Util/GameRandom.h"
#include "Util/GameReset.h"
#include "Util/make_string.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

std::string STR::g_locale = "en";
// The local string file. It is null until setLocalLangInfo has succeeded, and local() then gives
// its fallback.
Json::Value STR::g_strJson;
STR::TextMap STR::g_strMap;
STR::TextMap STR::g_descriptionMap;
STR::PairMap STR::g_achieveMap;
STR::PairMap STR::g_dailyMissionMap;
STR::TextMap STR::g_mailNameMap;
STR::TextMap STR::g_mailMap;
STR::TextMap STR::g_mailDescMap;
STR::TextMap STR::g_npcMap;
STR::TextMap STR::g_toyTalk;
// Keyed by number, unlike the other tables, whose keys are texts even when the id is a number.
std::map<int, std::pair<std::string, std::string>> STR::g_errorMap;
STR::TextMap STR::g_eventShareDataMap;
STR::TextMap STR::g_tutorialTextMap;
STR::TextMap STR::g_tutorialCharNameMap;
STR::TextMap STR::g_uiTextMap;
STR::TextMap STR::g_currencyTextMap;
STR::TextHashMap STR::g_objectTextMap;
STR::TextHashMap STR::g_objectDescTextMap;
STR::TextMap STR::g_itemNameTextMap;
STR::TextMap STR::g_itemDescTextMap;
STR::TextMap STR::g_toyNameTextMap;
STR::TextMap STR::g_toyDescTextMap;
STR::TextMap STR::g_candyNameTextMap;
STR::PairMap STR::g_collectionNameMap;
STR::TextMap STR::g_popupTextMap;
STR::TextMap STR::g_achieveTitleMap;
STR::TextMap STR::g_achieveTextMap;
STR::TipList STR::g_localTip;
STR::TipList STR::g_tip;
STR::TipList STR::g_neighborTip;

namespace {

// Stands in for a text that was found nowhere, in get(const char*) and getEventShareData; the
// other look-ups give an empty text.
const char* const kMissingKeyText = "REVOR";
const char* const kLocales[] = {"ko", "ja", "en", "zh-tw", "th"};

// Null means no entry. An entry with an empty text is found, so it hides the local text of the
// same key.
template <class Map>
const char* findText(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.c_str();
}

const char* orEmpty(const char* text) { return text ? text : ""; }

// The entry's id as a table key: a text as it is, a whole number in decimal; false for anything else.
bool keyOf(const Json::Value& id, std::string& key) {
    // The number 12 and the text "12" give the same key. A text is not normalised: "012" stays
    // "012", and a look-up by the int 12, which asks for "12", does not find it.
    if (id.isString()) {
        key = id.asString();
        return true;
    }
    if (id.isInt64()) {
        key = std::to_string(id.asInt64());
        return true;
    }
    return false;
}

}  // namespace

// The comparison is exact, so "zh-TW" is not known while "zh-tw" is.
bool STR::isKnownLocale(const std::string& locale) {
    for (const char* known : kLocales) {
        if (locale == known) return true;
    }
    return false;
}

// --- loading ---------------------------------------------------------------------------------------------

bool STR::setLocalLangInfo() {
    // Emptied first, so that a failure below leaves no texts of an earlier locale to be found.
    g_strJson = Json::Value();
    if (!isKnownLocale(g_locale)) {
        engine::log("STR: unknown locale '%s'; no local string file", g_locale.c_str());
        ENGINE_ASSERT(false, "str json is incorrect.");
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string text = files->getStringFromFile(files->fullPathForFilename("str_" + g_locale + ".json"));
    Json::Value parsed;
    if (!SafeJson::parse(text, parsed) || !parsed.isObject()) {
        ENGINE_ASSERT(false, "str json is incorrect.");
        return false;
    }
    g_strJson = std::move(parsed);
    // Needs g_strJson in place, because the tips are looked up in it.
    setLocalTip();
    return true;
}

// Returns false when the list is missing or an entry was refused, but the good entries are filed
// all the same. The outcome of the local file does not enter the result.
bool STR::setLangInfo(const Json::Value& langInfo) {
    // Has to come first: the first entry for a key wins, so old texts left in the tables would
    // keep the new ones out. setLocalTip, reached through setLocalLangInfo, also finds g_strMap
    // empty and so takes its tips from the local file.
    reset();
    GameReset::atReset(&STR::reset);
    setLocalLangInfo();
    const Json::Value& entries = SafeJson::member(langInfo, "langinfo");
    bool allFiled = entries.isArray();
    if (!allFiled) engine::log("langinfo is missing.");
    if (entries.isArray()) {
        // fileEntry stands on the left of && so that it runs for every entry; the other way round,
        // the first refusal would skip all that follow.
        for (const Json::Value& entry : entries) allFiled = fileEntry(entry) && allFiled;
    }
    // Both lists read the UI texts at the time of the call, so they come after the entries are
    // filed.
    setTip();
    setNeighborTip();
    return allFiled;
}

bool STR::fileEntry(const Json::Value& entry) {
    const Json::Value& id = SafeJson::member(entry, "id");
    const Json::Value& name = SafeJson::member(entry, "name");
    if (id.isNull() || name.isNull()) {
        engine::log("langinfo item is empty.");
        return false;
    }
    std::string key;
    if (!keyOf(id, key) || !name.isString()) {
        engine::log("langinfo item is not an id and a text.");
        return false;
    }
    const std::string type = SafeJson::getString(entry, "type");
    const std::string text = name.asString();
    const std::string description = SafeJson::getString(entry, "description");

    // Built once, on the first call. The pointers stay good because reset() empties the tables
    // without replacing them. Types that share a table also share its keys: an id under both
    // RESIDENT_TALK and RESIDENT_TALK_COMMON keeps the text that came first.
    static const std::map<std::string, TextMap*> textTables = {
        {"MAIL_SENDER", &g_mailNameMap},
        {"MAIL_TITLE", &g_mailMap},
        {"MAIL_DETAIL", &g_mailDescMap},
        {"NPC", &g_npcMap},
        {"RESIDENT_TALK", &g_toyTalk},
        {"RESIDENT_TALK_COMMON", &g_toyTalk},
        {"EVENT_SHARE_DATA", &g_eventShareDataMap},
        {"TUTORIAL_CONVERSATION", &g_tutorialTextMap},
        {"TUTORIAL_INFO", &g_tutorialTextMap},
        {"TUTORIAL_CHARACTER", &g_tutorialCharNameMap},
        {"UI", &g_uiTextMap},
        {"CURRENCY", &g_currencyTextMap},
        {"ITEM_NAME", &g_itemNameTextMap},
        {"ITEM_TEXT", &g_itemDescTextMap},
        {"TOY_NAME", &g_toyNameTextMap},
        {"TOY_TEXT", &g_toyDescTextMap},
        {"CANDY", &g_candyNameTextMap},
        {"POPUP", &g_popupTextMap},
        {"ACHIEVE_TITLE", &g_achieveTitleMap},
        {"ACHIEVE_TEXT", &g_achieveTextMap},
    };
    static const std::map<std::string, TextHashMap*> hashTables = {
        {"OBJECT", &g_objectTextMap},
        {"OBJECT_TEXT", &g_objectDescTextMap},
    };
    static const std::map<std::string, PairMap*> pairTables = {
        {"ACHIEVE", &g_achieveMap},
        {"DAILY_MISSION", &g_dailyMissionMap},
        {"COLLECTION_NAME", &g_collectionNameMap},
    };

    // The first entry for a key wins everywhere.
    if (const auto it = textTables.find(type); it != textTables.end()) {
        // emplace leaves an existing key alone, which is what lets the first entry win.
        it->second->emplace(key, text);
    } else if (const auto hashed = hashTables.find(type); hashed != hashTables.end()) {
        hashed->second->emplace(key, text);
    } else if (const auto paired = pairTables.find(type); paired != pairTables.end()) {
        paired->second->emplace(key, std::make_pair(text, description));
    } else if (type == "ERROR") {
        int64_t code = 0;
        // The range is checked before the cast to int, which could otherwise turn 4294967297 into
        // 1 and file the text under the wrong code.
        if (!SafeJson::parseDecimal(key, code) || code < INT_MIN || code > INT_MAX) {
            engine::log("langinfo error id is not a number: %s", key.c_str());
            return false;
        }
        g_errorMap.emplace(static_cast<int>(code), std::make_pair(text, description));
    } else {
        // A type named in none of the tables above lands here, so a misspelt type is not reported;
        // its text is then found only through get() and getDescription().
        g_strMap.emplace(key, text);
        g_descriptionMap.emplace(key, description);
    }
    return true;
}

// Empties the tables that fileEntry fills. The locale, the local JSON and the tip lists stay as
// they are; a new table has to be added here by hand.
void STR::reset() {
    for (TextMap* table : {&g_strMap, &g_descriptionMap, &g_mailNameMap, &g_mailMap, &g_mailDescMap, &g_npcMap,
                           &g_toyTalk, &g_eventShareDataMap, &g_tutorialTextMap, &g_tutorialCharNameMap,
                           &g_uiTextMap, &g_currencyTextMap, &g_itemNameTextMap, &g_itemDescTextMap,
                           &g_toyNameTextMap, &g_toyDescTextMap, &g_candyNameTextMap, &g_popupTextMap,
                           &g_achieveTitleMap, &g_achieveTextMap}) {
        table->clear();
    }
    g_objectTextMap.clear();
    g_objectDescTextMap.clear();
    g_achieveMap.clear();
    g_dailyMissionMap.clear();
    g_collectionNameMap.clear();
    g_errorMap.clear();
}

// --- look-ups ----------------------------------------------------------------------------------------------

// A local value counts whenever its key holds a text, even an empty one.
const char* STR::local(const std::string& key, const char* fallback) {
    if (!g_strJson.isObject()) return fallback;
    // find takes the key as a start and an end, and a missing key gives null without being added
    // to the JSON.
    const Json::Value* value = g_strJson.find(key.data(), key.data() + key.size());
    return value && value->isString() ? value->asCString() : fallback;
}

// The filed entries come first, then the local file. A null key and an unknown one both give
// kMissingKeyText, so the result is never null.
const char* STR::get(const char* key) {
    if (!key) return kMissingKeyText;
    const std::string text(key);
    if (const char* found = findText(g_strMap, text)) return found;
    return local(text, kMissingKeyText);
}

// Searches in the same order as the form for a text key, but an unknown id gives an empty text.
const char* STR::get(int id) {
    const std::string key = std::to_string(id);
    if (const char* found = findText(g_strMap, key)) return found;
    return local(key, "");
}

const char* STR::getEventShareData(int id) {
    const std::string key = std::to_string(id);
    if (const char* found = findText(g_eventShareDataMap, key)) return found;
    return local(key, kMissingKeyText);
}

const char* STR::getUIText(const std::string& key) {
    if (const char* found = findText(g_uiTextMap, key)) return found;
    return local(key, "");
}

const char* STR::getPopupText(const std::string& key) {
    if (const char* found = findText(g_popupTextMap, key)) return found;
    return local(key, "");
}

const char* STR::getAchieveTitle(const std::string& key) {
    if (const char* found = findText(g_achieveTitleMap, key)) return found;
    return local(key, "");
}

const char* STR::getAchieveText(const std::string& key) {
    if (const char* found = findText(g_achieveTextMap, key)) return found;
    return local(key, "");
}

// From here on the look-ups use one table only: an id that was not filed gives an empty text even
// when the local file holds the key.
const char* STR::getDescription(int id) { return orEmpty(findText(g_descriptionMap, std::to_string(id))); }
const char* STR::getDescription(const char* key) { return key ? orEmpty(findText(g_descriptionMap, key)) : ""; }
const char* STR::getMailName(int id) { return orEmpty(findText(g_mailNameMap, std::to_string(id))); }
const char* STR::getMail(int id) { return orEmpty(findText(g_mailMap, std::to_string(id))); }
const char* STR::getMailDesc(int id) { return orEmpty(findText(g_mailDescMap, std::to_string(id))); }
const char* STR::getNpcName(int id) { return orEmpty(findText(g_npcMap, std::to_string(id))); }
const char* STR::getToyTalk(int id) { return orEmpty(findText(g_toyTalk, std::to_string(id))); }
const char* STR::getTutorialText(const std::string& key) { return orEmpty(findText(g_tutorialTextMap, key)); }
const char* STR::getTutorialCharName(const std::string& key) { return orEmpty(findText(g_tutorialCharNameMap, key)); }
const char* STR::getCurrencyText(int id) { return orEmpty(findText(g_currencyTextMap, std::to_string(id))); }
const char* STR::getObjectNameText(int id) { return orEmpty(findText(g_objectTextMap, std::to_string(id))); }
const char* STR::getObjectDescText(int id) { return orEmpty(findText(g_objectDescTextMap, std::to_string(id))); }
const char* STR::getItemNameText(int id) { return orEmpty(findText(g_itemNameTextMap, std::to_string(id))); }
const char* STR::getItemDescText(int id) { return orEmpty(findText(g_itemDescTextMap, std::to_string(id))); }
const char* STR::getToyNameText(int id) { return orEmpty(findText(g_toyNameTextMap, std::to_string(id))); }
const char* STR::getToyDescText(int id) { return orEmpty(findText(g_toyDescTextMap, std::to_string(id))); }
const char* STR::getCandyNameText(int id) { return orEmpty(findText(g_candyNameTextMap, std::to_string(id))); }

// Gives the first half of the pair, the entry's name, and leaves out its description.
const char* STR::getCollectionNameText(int id) {
    const auto it = g_collectionNameMap.find(std::to_string(id));
    return it == g_collectionNameMap.end() ? "" : it->second.first.c_str();
}

// --- pairs -------------------------------------------------------------------------------------------------

void STR::getError(int code, std::string& title, std::string& message) {
    const auto it = g_errorMap.find(code);
    // A code without an ERROR entry is looked up as a plain text id: for 7 the title becomes empty
    // and the message is get(7), which may be empty too.
    if (it == g_errorMap.end()) {
        title.clear();
        message = get(code);
        return;
    }
    title = it->second.first;
    message = it->second.second;
}

// The title alone. An unknown code gives an empty text, without the detour through get() that the
// other form takes.
std::string STR::getError(int code) {
    const auto it = g_errorMap.find(code);
    return it == g_errorMap.end() ? std::string() : it->second.first;
}

// An unknown id leaves title and text as the caller passed them, unlike getError, so the caller
// has to set them beforehand.
void STR::getAchieve(int id, std::string& title, std::string& text) {
    const auto it = g_achieveMap.find(std::to_string(id));
    if (it == g_achieveMap.end()) return;
    title = it->second.first;
    text = it->second.second;
}

void STR::getDailyMission(int id, std::string& title, std::string& text) {
    const auto it = g_dailyMissionMap.find(std::to_string(id));
    if (it == g_dailyMissionMap.end()) return;
    title = it->second.first;
    text = it->second.second;
}

// --- tips --------------------------------------------------------------------------------------------------

void STR::setLocalTip() {
    // All three lists are emptied, so tips of the earlier language are gone even before setTip and
    // setNeighborTip run.
    g_localTip.clear();
    g_tip.clear();
    g_neighborTip.clear();
    // Keys LOADING_TIP_1 to LOADING_TIP_4. These go through get(), so a key found nowhere adds
    // kMissingKeyText.
    for (int i = 1; i <= 4; ++i) g_localTip.emplace_back(get(make_string::format("LOADING_TIP_%d", i).c_str()), 1);
}

void STR::setTip() {
    g_tip.clear();
    // The list holds 13 tips even when texts are missing: getUIText gives an empty text for those,
    // and getTip deals with it.
    for (int i = 1; i <= 13; ++i) g_tip.emplace_back(getUIText(make_string::format("LOADING_TIP_INFO_%d", i)), 1);
}

void STR::setNeighborTip() {
    g_neighborTip.clear();
    for (int i = 1; i <= 5; ++i) g_neighborTip.emplace_back(getUIText(make_string::format("LOADING_TIP_TEXT_%d", i)), 1);
}

// The fallback depends on the tip drawn, not on the list: if an empty one of the 13 comes up, a
// local tip is shown instead. The result is empty only when the local draw is empty too.
std::string STR::getTip() {
    const std::string tip = getTipFromData(g_tip);
    return tip.empty() ? getTipFromData(g_localTip) : tip;
}

std::string STR::getNeighborTip() {
    const std::string tip = getTipFromData(g_neighborTip);
    return tip.empty() ? getTipFromData(g_localTip) : tip;
}

std::string STR::getTipFromData(TipList& tips) {
    // Without this test an empty list would ask for an index between 0 and -1. With 13 tips the
    // bounds are 0 and 12.
    if (tips.empty()) return std::string();
    return tips[static_cast<std::size_t>(GameRandom::between(0, static_cast<int>(tips.size()) - 1))].first;
}
