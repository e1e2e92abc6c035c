/*
 * Exercises the text lookups of STR against two sources: a local JSON file placed as an overlay,
 * and a server table passed in as parsed JSON. A typical test puts the local file in place, loads
 * server entries through the fixture helper, then asks the getters which source answered. Tests
 * that load a server table do not call setLocalLangInfo themselves, yet they still expect local
 * texts as the fallback. The tables and the locale are static state, so a test sets up what it
 * reads. The last tests leave the overlay out and check the shipped string files in five
 * languages.
 */
#include "Frame/STR.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "Frame/SafeJson.h"
#include "engine/platform/FileUtils.h"
#include "tests/Frame/FrameTest.h"

namespace {

class STRTest : public frametest::FrameTest {
protected:
    // The file name and the locale must agree: STR finds its file through g_locale, so both are
    // set here to the English pair.
    static void useLocalFile(const std::string& text) {
        engine::FileUtils::getInstance()->addOverlayFile("str_en.json", text);
        STR::g_locale = "en";
    }
    // Wraps the entries in the envelope that setLangInfo reads: "[]" becomes {"langinfo": []}. The
    // result is that of setLangInfo, which is false as soon as one entry is skipped, so a test
    // that loads bad entries on purpose must not assert it as true.
    static bool loadServerTable(const std::string& entries) {
        Json::Value table;
        EXPECT_TRUE(SafeJson::parse(R"({"langinfo": )" + entries + "}", table));
        return STR::setLangInfo(table);
    }
    static const char* kLocal;
};

// One entry for each lookup case: a key shared with server tables, an empty text, a numeric key
// for the integer overload, a value that is no string, and four numbered tips. There are no
// LOADING_TIP_INFO_ or LOADING_TIP_TEXT_ keys, which the tip tests rely on.
const char* STRTest::kLocal = R"({
    "TITLE": "Local title", "EMPTY": "", "7": "local seven", "NUMBER": 5,
    "LOADING_TIP_1": "tip one", "LOADING_TIP_2": "tip two", "LOADING_TIP_3": "tip three", "LOADING_TIP_4": "tip four"
})";

TEST_F(STRTest, BeforeAnyServerTableLocalTextsAndFallBacksAnswer) {
    useLocalFile(kLocal);
    ASSERT_TRUE(STR::setLocalLangInfo());
    EXPECT_STREQ(STR::getUIText("TITLE"), "Local title");
    EXPECT_STREQ(STR::get("TITLE"), "Local title");
    // An unknown text key answers the fixed word REVOR, while an unknown number below answers an
    // empty text. Callers that test for emptiness can do so only with the numeric form.
    EXPECT_STREQ(STR::get("NOWHERE"), "REVOR");
    EXPECT_STREQ(STR::get(7), "local seven");
    EXPECT_STREQ(STR::get(8), "");
    EXPECT_STREQ(STR::getCurrencyText(1), "");
    EXPECT_STREQ(STR::getEventShareData(9), "REVOR");
    // The cast picks the pointer overload; a null key is answered like an unknown one.
    EXPECT_STREQ(STR::get(static_cast<const char*>(nullptr)), "REVOR");
}

TEST_F(STRTest, EmptyLocalTextCountsAndOtherValuesDoNot) {
    useLocalFile(kLocal);
    ASSERT_TRUE(STR::setLocalLangInfo());
    EXPECT_STREQ(STR::get("EMPTY"), "");
    EXPECT_STREQ(STR::getUIText("EMPTY"), "");
    // The JSON number 5 is not turned into "5"; the key counts as absent.
    EXPECT_STREQ(STR::get("NUMBER"), "REVOR");
}

TEST_F(STRTest, LocalFileThatIsNotAJsonObjectFallsBack) {
    // Plain words, an array as root, an empty file and a trailing comma. The last one does hold
    // "a", so the REVOR answer also shows that nothing is kept from a text that fails to parse.
    for (const char* text : {"not json", "[1, 2]", "", "{\"a\": 1,}"}) {
        useLocalFile(text);
        EXPECT_FALSE(STR::setLocalLangInfo()) << text;
        EXPECT_STREQ(STR::get("a"), "REVOR");
    }
    EXPECT_TRUE(engineLogContains("Assert failed: str json is incorrect."));
}

TEST_F(STRTest, DeeplyNestedLocalFileIsRefusedWithoutHarm) {
    // The brackets balance, so this is well-formed JSON that is merely 100000 levels deep. An
    // array root is refused anyway; what counts is that the call returns instead of exhausting the
    // stack in a recursive parse.
    useLocalFile(std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_FALSE(STR::setLocalLangInfo());
}

TEST_F(STRTest, UnknownLocaleReadsNoFile) {
    // The overlay bears exactly the name that this locale would produce, so the file could be
    // found. The refusal therefore has to come from the check of the locale and not from a missing
    // file.
    engine::FileUtils::getInstance()->addOverlayFile("str_../secret.json", kLocal);
    STR::g_locale = "../secret";
    EXPECT_FALSE(STR::setLocalLangInfo());
    EXPECT_STREQ(STR::get("TITLE"), "REVOR");
}

TEST_F(STRTest, ServerTextComesBeforeTheLocalOne) {
    useLocalFile(kLocal);
    EXPECT_TRUE(loadServerTable(R"([{"id": "TITLE", "name": "Server title", "type": "UI"}])"));
    EXPECT_STREQ(STR::getUIText("TITLE"), "Server title");
}

TEST_F(STRTest, FirstEntryForAKeyWins) {
    useLocalFile(kLocal);
    // The number 3 and the text "3" are the same key, so the second entry is a duplicate and is
    // dropped instead of overwriting the first.
    loadServerTable(R"([{"id": 3, "name": "first", "type": "TOY_NAME"}, {"id": "3", "name": "second", "type": "TOY_NAME"}])");
    EXPECT_STREQ(STR::getToyNameText(3), "first");
}

TEST_F(STRTest, EachTypeFillsItsTable) {
    // Pairs an entry type with the getter that must find it. The lambda delays the lookup until
    // that round's table has been loaded.
    struct Case {
        const char* type;
        std::function<std::string()> lookUp;
    };
    const Case cases[] = {
        {"MAIL_SENDER", [] { return std::string(STR::getMailName(7)); }},
        {"MAIL_TITLE", [] { return std::string(STR::getMail(7)); }},
        {"MAIL_DETAIL", [] { return std::string(STR::getMailDesc(7)); }},
        {"NPC", [] { return std::string(STR::getNpcName(7)); }},
        {"RESIDENT_TALK", [] { return std::string(STR::getToyTalk(7)); }},
        {"RESIDENT_TALK_COMMON", [] { return std::string(STR::getToyTalk(7)); }},
        {"EVENT_SHARE_DATA", [] { return std::string(STR::getEventShareData(7)); }},
        {"TUTORIAL_CONVERSATION", [] { return std::string(STR::getTutorialText("7")); }},
        {"TUTORIAL_INFO", [] { return std::string(STR::getTutorialText("7")); }},
        {"TUTORIAL_CHARACTER", [] { return std::string(STR::getTutorialCharName("7")); }},
        {"UI", [] { return std::string(STR::getUIText("7")); }},
        {"CURRENCY", [] { return std::string(STR::getCurrencyText(7)); }},
        {"OBJECT", [] { return std::string(STR::getObjectNameText(7)); }},
        {"OBJECT_TEXT", [] { return std::string(STR::getObjectDescText(7)); }},
        {"ITEM_NAME", [] { return std::string(STR::getItemNameText(7)); }},
        {"ITEM_TEXT", [] { return std::string(STR::getItemDescText(7)); }},
        {"TOY_NAME", [] { return std::string(STR::getToyNameText(7)); }},
        {"TOY_TEXT", [] { return std::string(STR::getToyDescText(7)); }},
        {"CANDY", [] { return std::string(STR::getCandyNameText(7)); }},
        {"POPUP", [] { return std::string(STR::getPopupText("7")); }},
        {"ACHIEVE_TITLE", [] { return std::string(STR::getAchieveTitle("7")); }},
        {"ACHIEVE_TEXT", [] { return std::string(STR::getAchieveText("7")); }},
        {"COLLECTION_NAME", [] { return std::string(STR::getCollectionNameText(7)); }},
        {"GENERAL", [] { return std::string(STR::get(7)); }},
    };
    for (const Case& c : cases) {
        // An empty local object leaves the server entry as the one possible source of the expected
        // text.
        useLocalFile("{}");
        // Every round reuses id 7 but writes its own type into the text. RESIDENT_TALK and
        // RESIDENT_TALK_COMMON are both read by getToyTalk(7), so the second round passes only if
        // loading replaces the earlier tables; with leftovers, the first entry for the key would
        // win.
        loadServerTable(std::string(R"([{"id": 7, "name": "text of )") + c.type + R"(", "type": ")" + c.type + "\"}]");
        EXPECT_EQ(c.lookUp(), std::string("text of ") + c.type) << c.type;
    }
}

TEST_F(STRTest, UnlistedTypeAnswersNameAndDescription) {
    useLocalFile(kLocal);
    // A type outside the known ones is not an error: its name goes to the general texts and its
    // description is found under the same id, given as number or as text.
    loadServerTable(R"([{"id": 12, "name": "Name", "description": "Description", "type": "SOMETHING"}])");
    EXPECT_STREQ(STR::get(12), "Name");
    EXPECT_STREQ(STR::getDescription(12), "Description");
    EXPECT_STREQ(STR::getDescription("12"), "Description");
}

TEST_F(STRTest, ErrorsAreFoundByTheirNumber) {
    useLocalFile(R"({"500": "local five hundred"})");
    loadServerTable(R"([{"id": "401", "name": "Session ended", "description": "Log in again.", "type": "ERROR"},
                        {"id": 402, "name": "Other", "type": "ERROR"}])");
    std::string title = "old";
    std::string message = "old";
    STR::getError(401, title, message);
    EXPECT_EQ(title, "Session ended");
    EXPECT_EQ(message, "Log in again.");
    EXPECT_EQ(STR::getError(402), "Other");
    // No server error has the number 500, so the local text under the key "500" becomes the
    // message. The title still holds "Session ended" from the call before, so the empty title
    // shows that it is overwritten.
    STR::getError(500, title, message);
    EXPECT_EQ(title, "");
    EXPECT_EQ(message, "local five hundred");
    // This form returns the title, which a local fallback does not have.
    EXPECT_EQ(STR::getError(500), "");
}

TEST_F(STRTest, ErrorWithoutANumberIsSkipped) {
    useLocalFile(kLocal);
    // Errors are stored by integer, and "four" cannot be read as one.
    EXPECT_FALSE(loadServerTable(R"([{"id": "four", "name": "x", "type": "ERROR"}])"));
}

TEST_F(STRTest, PairsAnswerOnlyWhenPresent) {
    useLocalFile(kLocal);
    loadServerTable(R"([{"id": 5, "name": "Goal", "description": "Do it", "type": "ACHIEVE"},
                        {"id": 6, "name": "Daily", "description": "Today", "type": "DAILY_MISSION"}])");
    std::string title = "kept";
    std::string text = "kept";
    // Id 6 exists only as a daily mission. A miss leaves both arguments untouched, unlike
    // getError, so callers must give them a value beforehand.
    STR::getAchieve(6, title, text);
    EXPECT_EQ(title, "kept");
    STR::getAchieve(5, title, text);
    EXPECT_EQ(title, "Goal");
    EXPECT_EQ(text, "Do it");
    STR::getDailyMission(6, title, text);
    EXPECT_EQ(title, "Daily");
    EXPECT_EQ(text, "Today");
}

TEST_F(STRTest, EntriesWithoutIdOrNameAreSkippedAndTheRestLoads) {
    useLocalFile(kLocal);
    // Of the six entries, four are unusable: no id, a null name, an array as id, and an element
    // that is no object. The call returns false because of them, although C still loads; false
    // therefore does not mean that the table is empty.
    EXPECT_FALSE(loadServerTable(R"([{"name": "no id", "type": "UI"}, {"id": "A", "name": null, "type": "UI"},
                                     {"id": "B", "name": "", "type": "UI"}, {"id": "C", "name": "see", "type": "UI"},
                                     {"id": [1], "name": "odd id", "type": "UI"}, "not an entry"])"));
    EXPECT_TRUE(engineLogContains("langinfo item is empty."));
    EXPECT_STREQ(STR::getUIText("B"), "");
    EXPECT_STREQ(STR::getUIText("C"), "see");
}

TEST_F(STRTest, TableWithoutAListIsAFailure) {
    useLocalFile(kLocal);
    Json::Value table;
    // Here langinfo is an object instead of an array; below, the root itself is a text without
    // members.
    ASSERT_TRUE(SafeJson::parse(R"({"langinfo": {"id": 1}})", table));
    EXPECT_FALSE(STR::setLangInfo(table));
    EXPECT_FALSE(STR::setLangInfo(Json::Value("text")));
}

TEST_F(STRTest, ResetEmptiesTheServerTables) {
    useLocalFile(kLocal);
    loadServerTable(R"([{"id": "TITLE", "name": "Server title", "type": "UI"}])");
    // The local text answers again without another setLocalLangInfo call.
    STR::reset();
    EXPECT_STREQ(STR::getUIText("TITLE"), "Local title");
}

TEST_F(STRTest, EmptyHomeTipsFallBackToLocalTips) {
    useLocalFile(kLocal);
    loadServerTable("[]");
    const std::set<std::string> localTips = {"tip one", "tip two", "tip three", "tip four"};
    // Any of the four tips is a right answer, so membership is checked over repeated draws instead
    // of one fixed text.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(localTips.count(STR::getTip()), 1u);
        EXPECT_EQ(localTips.count(STR::getNeighborTip()), 1u);
    }
}

TEST_F(STRTest, ServerTipsAreTheirOwnList) {
    useLocalFile(kLocal);
    std::string entries = "[";
    for (int i = 1; i <= 13; ++i) {
        // Builds ids 1 to 13 with a comma before every entry but the first. They share one text,
        // so whichever is drawn reads "home tip", while a local tip would show up as "tip one" or
        // the like.
        entries += std::string(i > 1 ? "," : "") + R"({"id": "LOADING_TIP_INFO_)" + std::to_string(i) +
                   R"(", "name": "home tip", "type": "UI"})";
    }
    loadServerTable(entries + "]");
    EXPECT_EQ(STR::getTip(), "home tip");
}

TEST_F(STRTest, TipFromAnEmptyListIsEmpty) {
    STR::TipList none;
    // With no entries there is no valid index to draw, so the empty case has to be answered before
    // choosing.
    EXPECT_EQ(STR::getTipFromData(none), "");
}

// The edit bar's texts too: before the server's table arrives they come from these files alone.
TEST_F(STRTest, ShippedStringFilesLoadForEveryLanguage) {
    for (const char* locale : {"ko", "ja", "en", "zh-tw", "th"}) {
        STR::g_locale = locale;
        ASSERT_TRUE(STR::setLocalLangInfo()) << locale;
        for (const char* key : {"LOADING_TIP_1", "LOADING_TIP_4", "QUIT_CONFIRM", "TIME_STYLE_D_H", "STORE_POPUP_TEXT",
                                "SELL_ITEM_POPUP_CONFIRM", "SELL_CONFIRM_TEXT", "ERROR_OCCURRED", "INVALID_POSITION"}) {
            EXPECT_STRNE(STR::getUIText(key), "") << locale << " " << key;
        }
    }
}

// The loading screen's tips come from the shipped files when the server's table names none: a visitor reads
// the tips of a friend's town, the own town its own.
TEST_F(STRTest, ShippedStringFilesGiveTheOwnTownAndAVisitTheirOwnTips) {
    for (const char* locale : {"ko", "ja", "en", "zh-tw", "th"}) {
        SCOPED_TRACE(locale);
        STR::g_locale = locale;
        ASSERT_TRUE(loadServerTable("[]"));
        std::set<std::string> home;
        std::set<std::string> visit;
        // The sets merge equal texts. Sizes of 13 and 5 thus prove that the texts differ from one
        // another; two missing keys answered by the same fallback would make a set too small.
        for (int i = 1; i <= 13; ++i) home.insert(STR::getUIText("LOADING_TIP_INFO_" + std::to_string(i)));
        for (int i = 1; i <= 5; ++i) visit.insert(STR::getUIText("LOADING_TIP_TEXT_" + std::to_string(i)));
        EXPECT_EQ(home.size(), 13u);
        EXPECT_EQ(visit.size(), 5u);
        for (int draw = 0; draw < 20; ++draw) {
            EXPECT_EQ(home.count(STR::getTip()), 1u);
            EXPECT_EQ(visit.count(STR::getNeighborTip()), 1u);
        }
    }
}

// A translation with other conversions than the English text would format its arguments wrongly.
TEST_F(STRTest, EveryShippedLanguageHasTheEnglishKeysWithTheirConversions) {
    // Reads the file directly, since STR works with one locale at a time and two languages are
    // compared here. A parse failure is only an EXPECT because ASSERT cannot be used in a function
    // that returns a value; callers assert isObject instead.
    const auto read = [](const std::string& locale) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        Json::Value parsed;
        EXPECT_TRUE(SafeJson::parse(files->getStringFromFile(files->fullPathForFilename("str_" + locale + ".json")), parsed))
            << locale;
        return parsed;
    };
    // Collects the two characters starting at each percent sign: "%d of %s" gives {"%d", "%s"}.
    // Searching on from at + 2 keeps "%%" as one item. The multiset counts repeats but ignores
    // order, so a translation may move its arguments around without failing here.
    const auto conversions = [](const std::string& text) {
        std::multiset<std::string> found;
        for (std::size_t at = text.find('%'); at != std::string::npos && at + 1 < text.size(); at = text.find('%', at + 2))
            found.insert(text.substr(at, 2));
        return found;
    };
    const Json::Value english = read("en");
    ASSERT_TRUE(english.isObject());
    for (const char* locale : {"ko", "ja", "zh-tw", "th"}) {
        SCOPED_TRACE(locale);
        const Json::Value other = read(locale);
        ASSERT_TRUE(other.isObject());
        // Json::Value returns member names in its own key order, so the order of lines in the
        // files does not matter.
        EXPECT_EQ(other.getMemberNames(), english.getMemberNames());
        for (const std::string& key : english.getMemberNames()) {
            SCOPED_TRACE(key);
            EXPECT_EQ(conversions(SafeJson::getString(other, key.c_str())),
                      conversions(SafeJson::getString(english, key.c_str())));
        }
    }
}

}  // namespace
