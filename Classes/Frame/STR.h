#pragma once
// Every text the player sees, in the current language: the server's language table (by kind) first,
// then, for some kinds, the local string file "str_" + locale + ".json"; each kind has a fixed fall-back.
// Look-ups return pointers into the tables, valid until the next reset(), setLangInfo() or
// setLocalLangInfo(); callers copy what they keep. Main thread only.
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <json/value.h>

class STR {
public:
    using TextMap = std::map<std::string, std::string, std::less<>>;
    using TextHashMap = std::unordered_map<std::string, std::string>;
    using PairMap = std::map<std::string, std::pair<std::string, std::string>, std::less<>>;
    using TipList = std::vector<std::pair<std::string, int>>;

    // The current locale: "ko", "ja", "en", "zh-tw" or "th" (set by the language option).
    static std::string g_locale;
    // The languages the game has; only these may become part of a file name.
    static bool isKnownLocale(const std::string& locale);

    // --- loading --------------------------------------------------------------------------------------
    // Loads the local string file of the current locale; false (and every local look-up falls back) when it
    // is missing, not JSON or not an object.
    static bool setLocalLangInfo();
    // Rebuilds every table from the server's table ({"langinfo": [{"id", "name", "type", "description"}]});
    // false when an entry was skipped or the table has no "langinfo" list.
    static bool setLangInfo(const Json::Value& langInfo);
    // Empties every text table (not the local file, not the tips); the game reset runs it too.
    static void reset();

    // --- look-ups with the local file as second source ----------------------------------------------------
    static const char* get(const char* key);  // fall-back "REVOR"
    static const char* get(int id);           // fall-back ""
    static const char* getEventShareData(int id);  // fall-back "REVOR"
    static const char* getUIText(const std::string& key);
    static const char* getPopupText(const std::string& key);
    static const char* getAchieveTitle(const std::string& key);
    static const char* getAchieveText(const std::string& key);

    // --- look-ups of one server table (fall-back "") ------------------------------------------------------
    static const char* getDescription(int id);
    static const char* getDescription(const char* key);
    static const char* getMailName(int id);
    static const char* getMail(int id);
    static const char* getMailDesc(int id);
    static const char* getNpcName(int id);
    static const char* getToyTalk(int id);
    static const char* getTutorialText(const std::string& key);
    static const char* getTutorialCharName(const std::string& key);
    static const char* getCurrencyText(int id);
    static const char* getObjectNameText(int id);
    static const char* getObjectDescText(int id);
    static const char* getItemNameText(int id);
    static const char* getItemDescText(int id);
    static const char* getToyNameText(int id);
    static const char* getToyDescText(int id);
    static const char* getCandyNameText(int id);
    static const char* getCollectionNameText(int id);

    // --- pairs -------------------------------------------------------------------------------------------
    // With an entry: its name and description; otherwise an empty title and get(code).
    static void getError(int code, std::string& title, std::string& message);
    static std::string getError(int code);
    // Without an entry both outputs stay as they were.
    static void getAchieve(int id, std::string& title, std::string& text);
    static void getDailyMission(int id, std::string& title, std::string& text);

    // --- loading tips --------------------------------------------------------------------------------------
    static void setLocalTip();
    static void setTip();
    static void setNeighborTip();
    // A random tip of the home (or friend-town) list; a local tip when the pick is empty.
    static std::string getTip();
    static std::string getNeighborTip();
    // A uniformly random entry's text (weights unused); empty for an empty list.
    static std::string getTipFromData(TipList& tips);

private:
    static const char* local(const std::string& key, const char* fallback);
    static bool fileEntry(const Json::Value& entry);

    static Json::Value g_strJson;
    static TextMap g_strMap;
    static TextMap g_descriptionMap;
    static PairMap g_achieveMap;
    static PairMap g_dailyMissionMap;
    static TextMap g_mailNameMap;
    static TextMap g_mailMap;
    static TextMap g_mailDescMap;
    static TextMap g_npcMap;
    static TextMap g_toyTalk;
    static std::map<int, std::pair<std::string, std::string>> g_errorMap;
    static TextMap g_eventShareDataMap;
    static TextMap g_tutorialTextMap;
    static TextMap g_tutorialCharNameMap;
    static TextMap g_uiTextMap;
    static TextMap g_currencyTextMap;
    static TextHashMap g_objectTextMap;
    static TextHashMap g_objectDescTextMap;
    static TextMap g_itemNameTextMap;
    static TextMap g_itemDescTextMap;
    static TextMap g_toyNameTextMap;
    static TextMap g_toyDescTextMap;
    static TextMap g_candyNameTextMap;
    static PairMap g_collectionNameMap;
    static TextMap g_popupTextMap;
    static TextMap g_achieveTitleMap;
    static TextMap g_achieveTextMap;

    static TipList g_localTip;
    static TipList g_tip;
    static TipList g_neighborTip;
};
