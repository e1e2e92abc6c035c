/*
 * Checks FileMgr and FileFlagUtil against real files in the writable folder. The fixture's helpers
 * go to the disk directly: a test writes raw bytes and calls a loader, or calls a saver and reads
 * the raw bytes, so a mistake shared by saving and loading cannot cancel itself out. Option
 * loaders return little; their results land in shared state such as SoundMgr, STR::g_locale,
 * EnvMgr and Director, which is why tables of cases reset or overwrite that state and the file on
 * each round.
 */
#include "Frame/FileMgr.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "Frame/EnvMgr.h"
#include "Frame/FileFlagUtil.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "tests/Frame/FrameTest.h"
#include "tests/Frame/TestApplication.h"

namespace {

class FileMgrTest : public frametest::FrameTest {
protected:
    // Joins without a separator, so it relies on writablePath() ending in a slash.
    static std::string pathOf(const std::string& relative) { return FileMgr::writablePath() + relative; }
    // Binary mode keeps zero bytes and line ends as given. The stream is a temporary, so the file
    // is flushed and closed when the statement ends and can be read at once. The parent folder
    // must already exist.
    static void writeRaw(const std::string& relative, const std::string& bytes) {
        std::ofstream(pathOf(relative), std::ios::binary) << bytes;
    }
    // True for folders as well as files, since only presence is asked for.
    static bool exists(const std::string& relative) { return access(pathOf(relative).c_str(), F_OK) == 0; }
    // A missing file reads as an empty string, just like an empty one, so tests that care about
    // removal use exists() instead.
    static std::string readRaw(const std::string& relative) {
        std::ifstream file(pathOf(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // mkdir makes one level only, so parents have to be made first.
    static void makeFolder(const std::string& relative) { mkdir(pathOf(relative).c_str(), 0700); }
};

// --- files -------------------------------------------------------------------------------------------------

TEST_F(FileMgrTest, SavesAndLoadsBytesUnchanged) {
    // The length is given because the literal holds a zero byte; without it the string would stop
    // after "a". The folder "notice" is not made beforehand, so saveFile() has to create it.
    const std::string bytes("a\0b\xff", 4);
    EXPECT_TRUE(FileMgr::saveFile("notice", "story.json", bytes.data(), bytes.size()));
    std::string loaded;
    EXPECT_TRUE(FileMgr::loadFile("notice/story.json", loaded));
    EXPECT_EQ(loaded, bytes);
    EXPECT_TRUE(FileMgr::saveFile("top.json", "{}", 2));
    EXPECT_EQ(readRaw("top.json"), "{}");
    EXPECT_TRUE(engineLogContains("SAVE FILE : " + pathOf("notice/story.json")));
}

// The output starts with a known text to prove that a failed load neither clears nor overwrites
// it. An empty file counts as a failure just like a missing one.
TEST_F(FileMgrTest, LoadLeavesTheOutputAloneForMissingOrEmptyFiles) {
    writeRaw("empty", "");
    std::string out = "untouched";
    EXPECT_FALSE(FileMgr::loadFile("missing", out));
    EXPECT_FALSE(FileMgr::loadFile("empty", out));
    EXPECT_EQ(out, "untouched");
}

TEST_F(FileMgrTest, SaveIntoAFolderThatCannotBeMadeFails) {
    // The folder is two levels deep and its parent is missing, so it cannot be made in one step
    // and opening the file fails.
    EXPECT_FALSE(FileMgr::saveFile("no/such", "file", "x", 1));
    EXPECT_TRUE(engineLogContains("can not create file"));
}

TEST_F(FileMgrTest, FileTestWantsANonEmptyFile) {
    writeRaw("empty", "");
    writeRaw("full", "x");
    EXPECT_FALSE(FileMgr::isExist("", "empty", false));
    EXPECT_TRUE(engineLogContains("FILE SIZE IS ZERO : " + pathOf("empty")));
    EXPECT_TRUE(FileMgr::isExist("", "full", false));
    EXPECT_TRUE(engineLogContains("FILE EXIST : " + pathOf("full") + " : T"));
    EXPECT_FALSE(FileMgr::isExist("", "missing", false));
    // With true as the last argument the name is taken as a full path and the writable folder is
    // not put in front.
    EXPECT_TRUE(FileMgr::isExist("", pathOf("full"), true));
    // A folder must not pass the file test, although its path exists.
    makeFolder("sub");
    EXPECT_FALSE(FileMgr::isExist("", "sub", false));
}

// The overload with a single argument asks about folders, unlike the one with three arguments
// above.
TEST_F(FileMgrTest, FolderTest) {
    makeFolder("notice");
    EXPECT_TRUE(FileMgr::isExist("notice"));
    EXPECT_FALSE(FileMgr::isExist("missing"));
}

TEST_F(FileMgrTest, PathsThatLeaveTheWritableFolderAreRefused) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Only a whole ".." component is refused, so "a..b" passes. The backslash counts as a
    // separator too, which makes "a\..\b" a step upwards.
    const Case cases[] = {
        {"notice/a.png", true}, {"a..b", true},   {"ddr/", true},      {"", true},
        {"../a", false},        {"a/../../b", false}, {"/etc/passwd", false}, {"a\\..\\b", false}, {"..", false},
    };
    for (const Case& c : cases) EXPECT_EQ(FileMgr::isSafeRelativePath(c.path), c.safe) << c.path;
    // The explicit length keeps the zero byte in the string. System calls would end the path there
    // and open "a", a different name from the one that was checked.
    EXPECT_FALSE(FileMgr::isSafeRelativePath(std::string("a\0b", 3)));

    // The parent step is tried both as the folder and inside the file name, since each form of
    // saveFile() must refuse it.
    EXPECT_FALSE(FileMgr::saveFile("..", "escaped", "x", 1));
    EXPECT_FALSE(FileMgr::saveFile("../escaped", "x", 1));
    std::string out;
    EXPECT_FALSE(FileMgr::loadFile("/etc/hostname", out));
    EXPECT_TRUE(engineLogContains("unsafe path refused : ../escaped"));
}

TEST_F(FileMgrTest, RemoveAllFilesLeavesFoldersThatAreNotEmpty) {
    makeFolder("notice");
    makeFolder("notice/keep");
    makeFolder("notice/empty");
    writeRaw("notice/a.png", "x");
    writeRaw("notice/keep/b.png", "x");
    // Files directly in the folder go, and so does an empty subfolder, but the clean-up does not
    // descend: "keep" still holds b.png and therefore stays.
    FileMgr::removeAllFilesInFolder("notice");
    EXPECT_FALSE(exists("notice/a.png"));
    EXPECT_FALSE(exists("notice/empty"));
    EXPECT_TRUE(exists("notice/keep/b.png"));
    // A missing folder only has to be survived; there is no result to check.
    FileMgr::removeAllFilesInFolder("missing");
}

TEST_F(FileMgrTest, ZeroFileCleanUpDeletesEmptyFilesWithAnExtensionAndFollowsNoLinks) {
    makeFolder("ddr");
    makeFolder("ddr/sound");
    makeFolder("outside");
    writeRaw("ddr/sound/empty.mp3", "");
    writeRaw("ddr/sound/noextension", "");
    writeRaw("ddr/sound/full.mp3", "x");
    writeRaw("ddr/top.png", "");
    writeRaw("outside/empty.png", "");
    // The link inside "ddr" leads to a folder with an empty file that matches the rule for
    // deletion. If the walk followed links, outside/empty.png would be lost.
    ASSERT_EQ(symlink(pathOf("outside").c_str(), pathOf("ddr/link").c_str()), 0);
    engine::FileUtils::getInstance()->setSearchPaths({pathOf("ddr/sound")});
    // This lookup comes before the clean-up so that the engine has already resolved the name to
    // the file about to be deleted.
    ASSERT_TRUE(engine::FileUtils::getInstance()->isFileExist("empty.mp3"));
    FileMgr::removeZeroFilesInFolder("ddr/");
    EXPECT_FALSE(exists("ddr/sound/empty.mp3"));
    EXPECT_FALSE(exists("ddr/top.png"));
    EXPECT_TRUE(exists("ddr/sound/noextension"));
    EXPECT_TRUE(exists("ddr/sound/full.mp3"));
    EXPECT_TRUE(exists("outside/empty.png"));
    // A name that is not found comes back unchanged. A full path here would mean that the engine
    // still remembered the deleted file.
    EXPECT_EQ(engine::FileUtils::getInstance()->fullPathForFilename("empty.mp3"), "empty.mp3")
        << "a name that found it looks again";
}

TEST_F(FileMgrTest, MadeFoldersAreTheGamesOwn) {
    ASSERT_TRUE(FileMgr::makeDir("portrait"));
    struct stat status {};
    ASSERT_EQ(stat(pathOf("portrait").c_str(), &status), 0);
    // The mask 0077 covers the permission bits of the group and of others; none may be set.
    EXPECT_EQ(status.st_mode & 0077, 0u);
    // The parent "a" does not exist, and makeDir() does not create missing parents.
    EXPECT_FALSE(FileMgr::makeDir("a/b"));
}

// --- sound options -----------------------------------------------------------------------------------------

TEST_F(FileMgrTest, SoundOptionSwitchesMusicAndEffects) {
    struct Case {
        const char* name;
        bool fileExists;
        std::string bytes;
        bool music;
        bool effects;
    };
    // The first byte is the music and the second the effects; a byte that is not there leaves its
    // switch on. Only the lowest bit counts: 2 is binary 10 and reads as off, 3 is binary 11 and
    // reads as on. Lengths are explicit because the bytes include zeros.
    const Case cases[] = {
        {"missing", false, "", true, true},
        {"empty", true, "", true, true},
        {"music off", true, std::string("\0", 1), false, true},
        {"effects off", true, std::string("\1\0", 2), true, false},
        {"lowest bit only", true, std::string("\2\3", 2), false, true},
    };
    for (const Case& c : cases) {
        // The reset brings the switches back to their start, and removing the file keeps the
        // previous case's bytes from being read again.
        resetGame();
        std::remove(pathOf("option").c_str());
        if (c.fileExists) writeRaw("option", c.bytes);
        FileMgr::loadSoundOption();
        EXPECT_EQ(SoundMgr::instance()->bgm(), c.music) << c.name;
        EXPECT_EQ(SoundMgr::instance()->eff(), c.effects) << c.name;
    }
    EXPECT_TRUE(engineLogContains("loadSoundOption CANNOT OPEN OPTION FILE : " + pathOf("option")));
}

TEST_F(FileMgrTest, SoundOptionSavesBothSwitches) {
    // Only the music is switched off, so the saved bytes are 0 for it and 1 for the effects, in
    // the order the loader reads them.
    SoundMgr::instance()->setBgm(false, false);
    FileMgr::saveSoundOption();
    EXPECT_EQ(readRaw("option"), std::string("\0\1", 2));
}

// --- language ------------------------------------------------------------------------------------------

class FileMgrLanguageTest : public FileMgrTest {
protected:
    // As a member it lives through the whole test body, and every test gets a new one.
    frametest::TestApplication _application;
};

// A known saved code goes to both the text locale and the director, which have to agree.
TEST_F(FileMgrLanguageTest, SavedLanguageIsUsedWhenKnown) {
    writeRaw("lang", "ja");
    FileMgr::loadLangOption();
    EXPECT_EQ(STR::g_locale, "ja");
    EXPECT_EQ(engine::Director::getInstance()->getLanguageCode(), "ja");
}

TEST_F(FileMgrLanguageTest, OtherwiseTheDeviceLanguageIsUsedAndSaved) {
    struct Case {
        const char* name;
        bool fileExists;
        const char* saved;
        engine::LanguageType device;
        const char* locale;
    };
    // Unknown saved text is never used as a locale; the device language replaces it, in the file
    // as well. A device language the game does not offer, such as French, falls back to "en".
    const Case cases[] = {
        {"missing", false, "", engine::LanguageType::KOREAN, "ko"},
        {"empty", true, "", engine::LanguageType::THAI, "th"},
        {"unknown", true, "../../etc", engine::LanguageType::TRADITIONAL_CHINESE, "zh-tw"},
        {"french device", false, "", engine::LanguageType::FRENCH, "en"},
        {"japanese device", false, "", engine::LanguageType::JAPANESE, "ja"},
    };
    for (const Case& c : cases) {
        std::remove(pathOf("lang").c_str());
        if (c.fileExists) writeRaw("lang", c.saved);
        // The code "xx" matches no expected locale, so the results show that the language type
        // decides.
        engine::Application::setDeviceLanguage(c.device, "xx");
        FileMgr::loadLangOption();
        EXPECT_EQ(STR::g_locale, c.locale) << c.name;
        EXPECT_EQ(readRaw("lang"), c.locale) << c.name;
        EXPECT_EQ(engine::Director::getInstance()->getLanguageCode(), c.locale) << c.name;
    }
}

// --- other options -----------------------------------------------------------------------------------

TEST_F(FileMgrTest, AutoRunIsOnWhileTheFileHoldsAnything) {
    // The content is not compared with "auto": any text in the file means on. Switching the option
    // off therefore has to delete the file, not write another word into it.
    EXPECT_FALSE(FileMgr::loadTutorialAutoRunOption());
    FileMgr::saveTutorialAutoRunOption(true);
    EXPECT_EQ(readRaw("autorun"), "auto");
    writeRaw("autorun", "other");
    EXPECT_TRUE(FileMgr::loadTutorialAutoRunOption());
    FileMgr::saveTutorialAutoRunOption(false);
    EXPECT_FALSE(exists("autorun"));
}

// Text other than "1" switches compression off, even though it was on before. Saving then writes
// "0" for the off state.
TEST_F(FileMgrTest, CompressOptionIsOnOnlyForOne) {
    writeRaw("compress", "1");
    FileMgr::loadCompressOption();
    EXPECT_TRUE(EnvMgr::instance()->isPacketCompressMode());
    writeRaw("compress", "yes");
    FileMgr::loadCompressOption();
    EXPECT_FALSE(EnvMgr::instance()->isPacketCompressMode());
    FileMgr::saveCompressOption();
    EXPECT_EQ(readRaw("compress"), "0");
}

// A tag that was never saved reads as an empty string. The two tags are saved one after the other
// and must not overwrite each other.
TEST_F(FileMgrTest, TagsComeBackUnchanged) {
    EXPECT_EQ(FileMgr::loadDailyMissionTag(), "");
    FileMgr::saveDailyMissionTag("2024-01-01");
    FileMgr::saveEventBoardTag("board 7");
    EXPECT_EQ(FileMgr::loadDailyMissionTag(), "2024-01-01");
    EXPECT_EQ(FileMgr::loadEventBoardTag(), "board 7");
}

TEST_F(FileMgrTest, VoiceFollowsTheFileOrTheLocale) {
    struct Case {
        const char* saved;
        const char* locale;
        const char* voice;
    };
    // A saved "ja" or "en" wins over the locale. Otherwise the locale decides: "ja" and "zh-tw"
    // give the Japanese voice, "ko" the English one. An unknown "xx" is treated like an empty
    // file.
    const Case cases[] = {{"ja", "en", "ja"}, {"en", "ja", "en"}, {"", "zh-tw", "ja"},
                          {"", "ko", "en"},   {"xx", "ja", "ja"}};
    for (const Case& c : cases) {
        writeRaw("voice", c.saved);
        STR::g_locale = c.locale;
        FileMgr::loadVoiceOption();
        EXPECT_EQ(SoundMgr::g_voice, c.voice) << c.saved << " " << c.locale;
    }
    SoundMgr::g_voice = "en";
    FileMgr::saveVoiceOption();
    EXPECT_EQ(readRaw("voice"), "en");
}

// The first character stands for the Japanese pack and the second for the English one. A "1"
// raises a flag, but a "0" does not lower it: after "10" and then "01" both are set.
TEST_F(FileMgrTest, VoicePacksAreNeverForgotten) {
    writeRaw("voicedowloaded", "10");
    FileMgr::loadVoiceDownloaded();
    EXPECT_TRUE(SoundMgr::g_voiceJPdownloaded);
    EXPECT_FALSE(SoundMgr::g_voiceENdownloaded);
    writeRaw("voicedowloaded", "01");
    FileMgr::loadVoiceDownloaded();
    EXPECT_TRUE(SoundMgr::g_voiceJPdownloaded);
    EXPECT_TRUE(SoundMgr::g_voiceENdownloaded);
    // Lowered by hand to show that a file of one character leaves the second flag alone instead of
    // raising it.
    SoundMgr::g_voiceENdownloaded = false;
    writeRaw("voicedowloaded", "1");
    FileMgr::loadVoiceDownloaded();
    EXPECT_FALSE(SoundMgr::g_voiceENdownloaded);
    FileMgr::saveVoiceDownloaded();
    EXPECT_EQ(readRaw("voicedowloaded"), "10");
}

// --- encodings -----------------------------------------------------------------------------------------

TEST_F(FileMgrTest, FileBecomesBase64) {
    writeRaw("data.bin", "abc");
    makeFolder("folder");
    // The three bytes of "abc" become four characters without padding. Input that cannot be read
    // gives an empty string instead.
    EXPECT_EQ(FileMgr::convertFileToStringEncode(pathOf("data.bin")), "YWJj");
    EXPECT_EQ(FileMgr::convertFileToStringEncode("folder"), "");
    EXPECT_EQ(FileMgr::convertFileToStringEncode(pathOf("missing")), "");
}

TEST_F(FileMgrTest, Base64ImageFillsTheTextureAndAnythingElseLeavesIt) {
    // One opaque red pixel in RGBA order, the smallest image that can go through PNG and Base64.
    const unsigned char red[4] = {255, 0, 0, 255};
    engine::Image* image = new engine::Image();
    ASSERT_TRUE(image->initWithRawData(red, 1, 1));
    const std::vector<unsigned char> png = image->encodePng(false);
    // The encoded bytes are a separate copy, so the image can be released before they are written
    // out.
    image->release();
    writeRaw("pixel.png", std::string(png.begin(), png.end()));

    engine::Texture2D* texture = new engine::Texture2D();
    // Bad text is tried first, while the texture is still empty, so a width of 0 proves that it
    // was not touched.
    FileMgr::convertStringToTexture("not base64!", texture);
    EXPECT_TRUE(engineLogContains("String convert to Image faild."));
    EXPECT_EQ(texture->getPixelsWide(), 0);
    FileMgr::convertStringToTexture(FileMgr::convertFileToStringEncode(pathOf("pixel.png")), texture);
    EXPECT_EQ(texture->getPixelsWide(), 1);
    texture->release();
}

// --- flags -------------------------------------------------------------------------------------------

TEST_F(FileMgrTest, FlagsAreRaisedMarkedAndRemoved) {
    // An empty first argument means the plain "flags" folder; a name is appended to it, as in
    // "flags_shop". With true as the last argument the path stops at the folder.
    EXPECT_EQ(FileFlagUtil::getFlagPath("", "new_toy", false), pathOf("flags/new_toy"));
    EXPECT_EQ(FileFlagUtil::getFlagPath("shop", "new_toy", true), pathOf("flags_shop"));
    EXPECT_FALSE(FileFlagUtil::readFlag("shop", "new_toy"));
    // Marking a flag that was never raised must not create its file.
    FileFlagUtil::markFlag("shop", "new_toy");
    EXPECT_FALSE(exists("flags_shop/new_toy"));
    FileFlagUtil::writeFlag("shop", "new_toy");
    EXPECT_TRUE(FileFlagUtil::readFlag("shop", "new_toy"));
    FileFlagUtil::markFlag("shop", "new_toy");
    EXPECT_FALSE(FileFlagUtil::readFlag("shop", "new_toy"));
    // A marked flag keeps its file with "0" in it and reads as not raised. Removing the flag
    // deletes the file.
    EXPECT_EQ(readRaw("flags_shop/new_toy"), "0");
    FileFlagUtil::writeFlag("shop", "new_toy");
    FileFlagUtil::removeFlag("shop", "new_toy");
    EXPECT_FALSE(exists("flags_shop/new_toy"));
}

TEST_F(FileMgrTest, FlagNamesCannotLeaveTheFlagFolder) {
    // From inside "flags" this name would land in the writable folder itself, which is where
    // exists() looks. The next call tries the same step through the first argument.
    FileFlagUtil::writeFlag("", "../escaped");
    FileFlagUtil::writeFlag("../x", "name");
    EXPECT_FALSE(exists("escaped"));
    EXPECT_FALSE(FileFlagUtil::readFlag("", "../escaped"));
}

}  // namespace
