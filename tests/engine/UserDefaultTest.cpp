/*
 * Checks that the key-value store keeps typed values in a file and gives the caller's default
 * whenever a key cannot be read as the type asked for. The tests write through the singleton, then
 * destroy and recreate it, so that later reads come from the file and not from memory. Types are
 * strict in both directions, and a file that cannot be parsed counts as empty yet stays usable for
 * new values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::UserDefault;

class UserDefaultTest : public testkit::EngineTest {
protected:
    // What the test kit's restart does: the store goes away and reads its file again.
    static UserDefault* reload() {
        // Destroying the instance leaves earlier pointers to it dangling, so callers must go on
        // with the returned one.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }
};

TEST_F(UserDefaultTest, EveryTypeSurvivesAReloadWithoutFlush) {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("ZELO_AUTH_AGREE", true);
    store->setIntegerForKey("storage_new_mark", -42);
    // 0.1f has no exact binary form, so the equality after the reload holds only if the file keeps
    // enough digits.
    store->setFloatForKey("volume", 0.1f);
    store->setDoubleForKey("last_time", 1704067200.125);
    // The quotes need escaping in JSON, and the last two bytes are one UTF-8 character that must
    // come back unchanged.
    store->setStringForKey("name", "Ann \"the\" \xC3\xA9");

    // No flush is called before this, so the setters or the teardown must have saved the values.
    store = reload();
    EXPECT_TRUE(store->getBoolForKey("ZELO_AUTH_AGREE"));
    EXPECT_EQ(store->getIntegerForKey("storage_new_mark"), -42);
    EXPECT_EQ(store->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(store->getDoubleForKey("last_time"), 1704067200.125);
    EXPECT_EQ(store->getStringForKey("name"), "Ann \"the\" \xC3\xA9");
    EXPECT_TRUE(std::filesystem::is_regular_file(engine::FileUtils::getInstance()->getWritablePath() +
                                                 "UserDefault.json"));
}

TEST_F(UserDefaultTest, MissingKeyGivesTheDefault) {
    UserDefault* store = UserDefault::getInstance();
    EXPECT_FALSE(store->getBoolForKey("missing"));
    EXPECT_TRUE(store->getBoolForKey("missing", true));
    EXPECT_EQ(store->getIntegerForKey("missing"), 0);
    EXPECT_EQ(store->getIntegerForKey("missing", 7), 7);
    EXPECT_EQ(store->getFloatForKey("missing", 1.5f), 1.5f);
    EXPECT_EQ(store->getDoubleForKey("missing", 2.5), 2.5);
    EXPECT_EQ(store->getStringForKey("missing"), "");
    EXPECT_EQ(store->getStringForKey("missing", "fallback"), "fallback");
}

TEST_F(UserDefaultTest, KeyStoredWithAnotherTypeGivesTheDefault) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("int", 1);
    store->setDoubleForKey("double", 1.0);
    store->setFloatForKey("float", 1.0f);
    store->setBoolForKey("bool", true);
    store->setStringForKey("string", "1");
    // Each stored value could be converted to 1 or true, and each default differs from that, so a
    // silent conversion would show. Float and double do not stand in for each other either.
    for (const char* key : {"double", "float", "bool", "string"}) EXPECT_EQ(store->getIntegerForKey(key, 9), 9) << key;
    for (const char* key : {"int", "double", "float", "string"}) EXPECT_FALSE(store->getBoolForKey(key, false)) << key;
    for (const char* key : {"int", "double", "bool", "string"}) EXPECT_EQ(store->getFloatForKey(key, 9.f), 9.f) << key;
    for (const char* key : {"int", "float", "bool", "string"}) EXPECT_EQ(store->getDoubleForKey(key, 9.0), 9.0) << key;
    for (const char* key : {"int", "double", "float", "bool"}) EXPECT_EQ(store->getStringForKey(key, "d"), "d") << key;
}

TEST_F(UserDefaultTest, SetReplacesTheTypeAndDeleteSurvivesAReload) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("key", 3);
    store->setStringForKey("key", "three");
    store->setIntegerForKey("gone", 1);
    store->deleteValueForKey("gone");
    // Deleting a key that was never set must do nothing to the others.
    store->deleteValueForKey("never-set");

    store = reload();
    // Asking for the old type gives the default and not 3: a key holds one value, and the string
    // replaced the integer.
    EXPECT_EQ(store->getIntegerForKey("key", -1), -1);
    EXPECT_EQ(store->getStringForKey("key"), "three");
    EXPECT_EQ(store->getIntegerForKey("gone", -1), -1);
}

TEST_F(UserDefaultTest, MalformedFileStartsEmptyWithALog) {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "UserDefault.json";
    // Three ways to be malformed: broken syntax, valid JSON that is not an object, and an object
    // whose entries are a bare number or a type without a value.
    for (const char* text : {"{not json", "[1, 2]", R"({"key": 5, "other": {"type": "integer"}})"}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the reload reads it.
        std::ofstream(path) << text;
        UserDefault* store = reload();
        EXPECT_EQ(store->getIntegerForKey("key", -1), -1);
        EXPECT_EQ(store->getIntegerForKey("other", -1), -1);
        store->setIntegerForKey("after", 2);
        EXPECT_EQ(reload()->getIntegerForKey("after"), 2);
    }
    EXPECT_TRUE(engineLogContains("UserDefault: ignoring malformed"));
}

}  // namespace
