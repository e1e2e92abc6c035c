#include <gtest/gtest.h>

#include <json/json.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Data/TbTownRecords.h"
#include "Frame/SafeJson.h"
#include "UI/IconUtil.h"
#include "Util/CommonUtil.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/GameTest.h"

// The toys' content as the game finds it through its own search paths: each toy of the static table has
// its skeleton with every step's animations and its atlas picture, and the voices are there.
namespace {

const char* const kSuffixes[] = {"_open", "_idle1", "_idle2", "_click", "_jump", "_walk", "_display", "_display_get"};

class ToyContentTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        _baseInfo = jsonFile("server/base_info.json");
        _langInfo = jsonFile("server/lang_info_en.json");
        DataMgr::setSearchPath();
    }

    static Json::Value jsonFile(const char* name) {
        Json::Value value;
        EXPECT_TRUE(SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile(name), value)) << name;
        return value;
    }

    // Resource code by toy id, from the table the server sends.
    std::map<int, std::string> toyResourceCodes() const {
        std::map<int, std::string> codes;
        for (const Json::Value& row : SafeJson::member(_baseInfo, "toy_list")) {
            codes[SafeJson::getInt(row, "toy_id")] = SafeJson::getString(row, "toy_resource_code");
        }
        return codes;
    }

    Json::Value _baseInfo;
    Json::Value _langInfo;
};

TEST_F(ToyContentTest, EveryToyOfTheTableHasItsSkeletonWithEachStepsAnimationsAndItsPicture) {
    const std::map<int, std::string> codes = toyResourceCodes();
    ASSERT_FALSE(codes.empty());
    int mirroredWalks = 0;
    for (const auto& [id, code] : codes) {
        SCOPED_TRACE(code);
        ASSERT_EQ(code.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-"),
                  std::string::npos);
        engine::SkeletonAnimation* skeleton = engine::SkeletonAnimation::createWithJsonFile(code + ".json", code + ".atlas");
        ASSERT_NE(skeleton, nullptr);
        EXPECT_NE(skeleton->getAtlasPicture(), nullptr);
        EXPECT_GT(skeleton->getBounds().size.width, 0.f);
        for (int step = 1; step <= 3; ++step) {
            for (const char* suffix : kSuffixes) {
                const std::string name = "grade" + std::to_string(step) + suffix;
                const engine::SkeletonAnimationInfo* animation = skeleton->findAnimation(name);
                ASSERT_NE(animation, nullptr) << name;
                EXPECT_GT(animation->duration, 0.f) << name;
            }
        }
        for (const engine::SkeletonAnimationInfo& animation : skeleton->getAnimations()) {
            const std::string& name = animation.name;
            if (name.size() < 2 || name.compare(name.size() - 2, 2, "_r") != 0) continue;
            EXPECT_NE(skeleton->findAnimation(name.substr(0, name.size() - 2)), nullptr) << name << " mirrors nothing";
            if (name.find("_walk_r") != std::string::npos) ++mirroredWalks;
        }
    }
    // Toys facing right play a mirrored walk where there is one and the plain walk elsewhere.
    EXPECT_GT(mirroredWalks, 0);
    EXPECT_LT(mirroredWalks, static_cast<int>(codes.size()) * 3);
}

TEST_F(ToyContentTest, TheCommonVoiceAndTheTouchVoicesOfTheToysNamesAreFound) {
    auto* files = engine::FileUtils::getInstance();
    EXPECT_TRUE(files->isFileExist("character_touch.mp3"));
    std::map<std::string, int> touchVoices;
    for (const Json::Value& text : SafeJson::member(_langInfo, "langinfo")) {
        if (SafeJson::getString(text, "type") != "TOY_NAME") continue;
        const std::string name = SafeJson::getString(text, "name");
        int count = 0;
        char file[128];
        while (count < 10) {
            std::snprintf(file, sizeof file, "%s_touch_voice%02d.mp3", name.c_str(), count + 1);
            if (!files->isFileExist(file)) break;
            ++count;
        }
        touchVoices[name] = count;
    }
    EXPECT_EQ(touchVoices, (std::map<std::string, int>{{"Bear", 2},        {"Berry bear", 0}, {"Cat", 0},
                                                        {"Forest bear", 0}, {"Honey bear", 0}, {"Maple bear", 0},
                                                        {"Night bear", 0},  {"Plum bear", 0},  {"Ruby bear", 0},
                                                        {"Sky bear", 0},    {"Star bear", 0}}));
}

// Every toy of the table speaks with a voice of its own when tapped, found as the game looks it up.
TEST_F(ToyContentTest, EveryToyOfTheTableHasAVoiceOfItsOwn) {
    for (const Json::Value& row : SafeJson::member(_baseInfo, "toy_list")) {
        const std::string sound = SafeJson::getString(row, "sound");
        SCOPED_TRACE(SafeJson::getInt(row, "toy_id"));
        EXPECT_FALSE(sound.empty());
        EXPECT_EQ(CommonUtil::getSoundName(sound), sound + ".mp3");
    }
}

// The collection book reads every toy's tag category and shows its colour marks, locked marks and
// portraits: the table names only known categories and every picture they lead to is there.
TEST_F(ToyContentTest, TheCollectionBookFindsEveryToysCategoryAndPictures) {
    auto* files = engine::FileUtils::getInstance();
    const Json::Value& toys = SafeJson::member(_baseInfo, "toy_list");
    ASSERT_GT(toys.size(), 0u);
    for (const Json::Value& row : toys) {
        const std::string code = SafeJson::getString(row, "toy_resource_code");
        SCOPED_TRACE(code + " " + std::to_string(SafeJson::getInt(row, "toy_id")));
        tbToyCollection::getCategoryType(SafeJson::getString(row, "tag_category"));
        EXPECT_FALSE(engineLogContains("None Data Type"));
        // The toy's own profile picture of each level band, never the default one.
        for (const auto& [level, band] : {std::pair<int, const char*>{1, "_01"}, {5, "_02"}, {10, "_03"}}) {
            EXPECT_EQ(IconUtil::getToyProfileFromResourceCode(code, level), code + band + "_profile_icon.png") << level;
            EXPECT_TRUE(files->isFileExist(IconUtil::getInvisibleToyFromResourceCode(code, level))) << level;
        }
        for (const char* key : {"color_1", "color_2", "color_3"}) {
            const COLOR_TYPE color = TbToy::getToyColorType(SafeJson::getString(row, key));
            if (color < 0) continue;
            EXPECT_TRUE(files->isFileExist(IconUtil::getColorAttributeFromType(color, false, false))) << key;
            EXPECT_TRUE(files->isFileExist(IconUtil::getColorAttributeLockFromType(color))) << key;
        }
    }
}

// Every grade's and every colour's pictures of the toy screens are there, whichever grade or colour a
// toy of the server's tables has.
TEST_F(ToyContentTest, EveryGradeAndColourHasItsPictures) {
    auto* files = engine::FileUtils::getInstance();
    for (int value = TbToy::GRADE_D; value <= TbToy::GRADE_S; ++value) {
        const auto grade = static_cast<TbToy::TbToyGradeType>(value);
        for (const std::string& picture :
             {IconUtil::getToyGradeIconFromType(grade, false), IconUtil::getToyGradeIconFromType(grade, true),
              IconUtil::getToyGradeCardFromType(grade), IconUtil::getToyBoxGradeIconFromType(grade)}) {
            EXPECT_TRUE(files->isFileExist(picture)) << picture;
        }
    }
    for (int value = COLOR_RED; value <= COLOR_VIOLET; ++value) {
        const auto color = static_cast<COLOR_TYPE>(value);
        for (const std::string& picture :
             {IconUtil::getColorAttributeFromType(color, false, false), IconUtil::getColorAttributeFromType(color, true, true),
              IconUtil::getColorAttributeLockFromType(color), IconUtil::getColorAttributeBGFromType(color, false),
              IconUtil::getColorAttributeBGFromType(color, true)}) {
            EXPECT_TRUE(files->isFileExist(picture)) << picture;
        }
    }
}

// The home's toys show their own profile pictures at their levels (showcase bubble, toy box cells).
TEST_F(ToyContentTest, EveryToyOfTheHomeHasItsOwnProfilePictureAtItsLevel) {
    const std::map<int, std::string> codes = toyResourceCodes();
    const Json::Value all = jsonFile("server/actions/tb_toy_all_get.json");
    const Json::Value& toys = SafeJson::member(SafeJson::member(all, "result_list")[0], "toy_list");
    ASSERT_GT(toys.size(), 0u);
    auto* files = engine::FileUtils::getInstance();
    for (const Json::Value& toy : toys) {
        const int id = SafeJson::getInt(toy, "toy_id");
        const int level = SafeJson::getInt(toy, "toy_level");
        SCOPED_TRACE(std::to_string(SafeJson::getInt64(toy, "client_action_id")));
        const auto code = codes.find(id);
        ASSERT_NE(code, codes.end()) << "toy " << id << " has no row in the base table";
        const std::string picture = IconUtil::getToyProfileFromResourceCode(code->second, level);
        EXPECT_NE(picture, "default_profile_icon.png") << code->second << " at level " << level;
        EXPECT_TRUE(files->isFileExist(picture)) << picture;
    }
}

}  // namespace
