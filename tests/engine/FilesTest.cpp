/*
 * Checks how FileUtils turns names into paths and reads, writes and lists files, using real
 * folders built under the writable path. The fixture makes a content root there, and tests fill it
 * with put(), which goes straight to disk without telling FileUtils. Since resolutions and misses
 * are remembered, a test that changes the disk this way after asking for a name must purge, or
 * make a change that drops what was remembered, before it can expect a new answer. Overlay files,
 * held in memory, are tested against the same lookups.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::FileUtils;

class FileUtilsTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        files = FileUtils::getInstance();
        // Plain concatenation works here because the writable path ends with a slash; root keeps
        // one too, so names can be appended to it directly.
        root = files->getWritablePath() + "root/";
        std::filesystem::create_directories(root);
        files->setContentRoot(root);
    }

    // Writes a file under the test's content root, making its folders.
    std::string put(const std::string& relativePath, const std::string& text) {
        const std::string path = root + relativePath;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the text is on disk before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    FileUtils* files = nullptr;
    std::string root;
};

struct ResolutionCase {
    const char* label;
    std::vector<std::string> searchPaths;
    std::vector<std::string> foldersHoldingFile;  // relative to the content root, "" for the root itself
    // Carries its own trailing slash because it is pasted between root and the file name: "a/"
    // gives root + "a/f.txt", and "" gives root + "f.txt".
    const char* expectedFolder;                   // nullptr: not found
};

TEST_F(FileUtilsTest, ResolvesThroughSearchPathsInOrder) {
    const std::vector<ResolutionCase> cases = {
        {"first listed wins", {"a", "b"}, {"a", "b", ""}, "a/"},
        {"later entry when the first lacks it", {"a", "b"}, {"b", ""}, "b/"},
        {"content root searched last", {"a", "b"}, {""}, ""},
        {"content root listed first", {"", "a"}, {"a", ""}, ""},
        {"trailing slash kept once", {"a/"}, {"a"}, "a/"},
        {"nested entry", {"x/y"}, {"x/y", ""}, "x/y/"},
        {"nowhere", {"a"}, {}, nullptr},
    };
    for (const ResolutionCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Takes root itself away as well. put() makes it again, except in the "nowhere" case,
        // which runs without any content root on disk.
        std::filesystem::remove_all(root);
        for (const std::string& folder : c.foldersHoldingFile) {
            // The slash is added for named folders only: "a" gives "a/f.txt", while "" gives
            // "f.txt" in the root.
            put(folder + (folder.empty() ? "" : "/") + "f.txt", folder);
        }
        files->setSearchPaths(c.searchPaths);
        files->purgeCachedEntries();  // the files changed behind the class's back
        // A name that resolves nowhere comes back unchanged, so the expected value is then the
        // bare name.
        const std::string expected = c.expectedFolder ? root + c.expectedFolder + "f.txt" : "f.txt";
        EXPECT_EQ(files->fullPathForFilename("f.txt"), expected);
        EXPECT_EQ(files->isFileExist("f.txt"), c.expectedFolder != nullptr);
        // The second request may be answered from memory and must agree with the first, for misses
        // too.
        EXPECT_EQ(files->fullPathForFilename("f.txt"), expected) << "asked again";
    }
}

TEST_F(FileUtilsTest, SearchPathsReadBackAsFullPathsWithoutDuplicates) {
    const std::string download = files->getWritablePath() + "ddr/img";
    files->setSearchPaths({"a"});
    files->addSearchPath(download, true);
    files->addSearchPath("b");
    files->addSearchPath("a");
    // The list grows as a; then download, a, because true puts the entry in front; then download,
    // a, b. The second "a" is dropped without moving the first. None of these folders exists on
    // disk, and they are listed all the same.
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{download + "/", root + "a/", root + "b/"}));
}

TEST_F(FileUtilsTest, AbsolutePathsAreUsedAsTheyAre) {
    const std::string download = files->getWritablePath() + "ddr/";
    std::filesystem::create_directories(download);
    std::ofstream(download + "portrait.png") << "png";
    put("portrait.png", "content");
    files->setSearchPaths({download});

    // Both folders hold a portrait.png; the listed one wins because the content root comes last.
    EXPECT_EQ(files->fullPathForFilename("portrait.png"), download + "portrait.png");
    EXPECT_EQ(files->fullPathForFilename(root + "portrait.png"), root + "portrait.png");
    EXPECT_EQ(files->getStringFromFile(root + "portrait.png"), "content");
    // A missing absolute path is returned just like an existing one, so the result says nothing
    // about existence; isFileExist does.
    EXPECT_EQ(files->fullPathForFilename("/no/such/file.png"), "/no/such/file.png");
    EXPECT_FALSE(files->isFileExist("/no/such/file.png"));
}

TEST_F(FileUtilsTest, MissingFileGivesTheNameAndNeutralResults) {
    EXPECT_EQ(files->fullPathForFilename("missing/file.json"), "missing/file.json");
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_FALSE(files->isFileExist("missing/file.json"));
    // -1 keeps a missing file apart from an empty one, whose size is 0. The string read below
    // cannot make that difference, as it gives "" for both.
    EXPECT_EQ(files->getFileSize("missing/file.json"), -1);
    EXPECT_TRUE(files->getDataFromFile("missing/file.json").isNull());
    EXPECT_EQ(files->getStringFromFile("missing/file.json"), "");
    EXPECT_TRUE(engineLogContains("missing/file.json"));
}

TEST_F(FileUtilsTest, FolderIsNotAFile) {
    put("layouts/option.json", "{}");
    EXPECT_FALSE(files->isFileExist("layouts"));
    EXPECT_TRUE(files->isDirectoryExist("layouts"));
    EXPECT_TRUE(files->getDataFromFile("layouts").isNull());
    EXPECT_FALSE(files->isDirectoryExist("layouts/option.json"));
}

TEST_F(FileUtilsTest, OverlayWinsOverDiskFiles) {
    put("a/layout.json", "disk in a");
    put("layout.json", "disk in root");
    files->setSearchPaths({"a"});

    files->addOverlayFile("layout.json", std::string("overlay"));
    // The disk copy in a/ comes earlier in the search order, yet the overlay entry in the root is
    // chosen: overlay entries in all searched folders go before disk files.
    EXPECT_EQ(files->fullPathForFilename("layout.json"), root + "layout.json");
    EXPECT_EQ(files->getStringFromFile("layout.json"), "overlay");
    // 7 is the length of "overlay"; the disk file at the same path has 12 bytes.
    EXPECT_EQ(files->getFileSize("layout.json"), 7);

    files->addOverlayFile("a/layout.json", std::vector<unsigned char>{'x', 0, 'y'});
    // With two overlay entries the search order decides between them, so a/ now beats the root.
    EXPECT_EQ(files->fullPathForFilename("layout.json"), root + "a/layout.json");
    // The length is given because a string built from the literal alone would stop at the zero
    // byte and hold just "x".
    EXPECT_EQ(files->getStringFromFile("layout.json"), std::string("x\0y", 3));

    files->removeOverlayFile("a/layout.json");
    EXPECT_EQ(files->getStringFromFile("layout.json"), "overlay");
    files->clearOverlay();
    EXPECT_EQ(files->getStringFromFile("layout.json"), "disk in a");
}

TEST_F(FileUtilsTest, OverlayFileExistsWithoutADiskFile) {
    files->addOverlayFile("only/in/memory.txt", std::string("text"));
    files->addOverlayFile("/abs/memory.txt", std::string(""));
    EXPECT_TRUE(files->isFileExist("only/in/memory.txt"));
    // The path a lookup returns for an overlay file must itself be readable, although nothing lies
    // there on disk.
    EXPECT_EQ(files->getStringFromFile(files->fullPathForFilename("only/in/memory.txt")), "text");
    EXPECT_TRUE(files->isFileExist("/abs/memory.txt"));
    // An overlay file without content still counts as present, so its data is empty but not null.
    EXPECT_FALSE(files->getDataFromFile("/abs/memory.txt").isNull());
}

struct ResolutionChange {
    const char* label;
    std::function<void(FileUtils*, const std::string& root)> change;
    const char* lateFolder;  // where "late.png" resolves after the change; nullptr: still where it did
    bool newFound;           // whether "new.png", missed before, is found after it
};

// Files put on disk behind the class's back show only once something that decides resolutions changes.
TEST_F(FileUtilsTest, ResolutionsAndMissesAreRememberedUntilWhatDecidesThemChanges) {
    // Lies next to root, not in it, so writing it cannot affect a searched folder.
    const std::string outside = files->getWritablePath() + "beside.txt";
    const std::vector<ResolutionChange> cases = {
        {"nothing", [](FileUtils*, const std::string&) {}, nullptr, false},
        {"purge", [](FileUtils* f, const std::string&) { f->purgeCachedEntries(); }, "a/", true},
        {"search path added", [](FileUtils* f, const std::string&) { f->addSearchPath("c"); }, "a/", true},
        {"search path already listed", [](FileUtils* f, const std::string&) { f->addSearchPath("a"); }, nullptr, false},
        {"order changed", [](FileUtils* f, const std::string&) { f->setSearchPaths({"b", "a"}); }, "b/", true},
        {"the same list set again", [](FileUtils* f, const std::string&) { f->setSearchPaths({"a", "b"}); }, nullptr,
         false},
        {"the same list with its slashes", [](FileUtils* f, const std::string&) { f->setSearchPaths({"a/", "b/"}); },
         nullptr, false},
        {"a list that only grows", [](FileUtils* f, const std::string&) { f->setSearchPaths({"a", "b", "c"}); }, "a/",
         true},
        {"content root set", [](FileUtils* f, const std::string& r) { f->setContentRoot(r); }, "a/", true},
        {"overlay file added", [](FileUtils* f, const std::string&) { f->addOverlayFile("x", std::string()); }, "a/",
         true},
        {"file written in a searched folder",
         [](FileUtils* f, const std::string& r) { f->writeStringToFile("x", r + "c/other.txt"); }, "a/", true},
        {"folder made in a searched folder",
         [](FileUtils* f, const std::string& r) { f->createDirectory(r + "../root/d"); }, "a/", true},
        {"file written beside the searched folders",
         [&outside](FileUtils* f, const std::string&) { f->writeStringToFile("x", outside); }, nullptr, false},
    };
    for (const ResolutionChange& c : cases) {
        SCOPED_TRACE(c.label);
        std::filesystem::remove_all(root);
        put("b/late.png", "b");
        files->setSearchPaths({"a", "b"});
        files->purgeCachedEntries();  // each case starts with nothing remembered
        // These two requests plant what has to be remembered: late.png found in b/, and new.png
        // missed.
        ASSERT_EQ(files->fullPathForFilename("late.png"), root + "b/late.png");
        ASSERT_FALSE(files->isFileExist("new.png"));
        // From here a fresh search would find late.png in a/ and new.png in b/. Whether the
        // answers below show that depends on the change alone.
        put("a/late.png", "a");
        put("b/new.png", "b");

        // The change that makes a folder names it through "../root/d", so a path has to be
        // recognised as lying under the root even when it is not written that way.
        c.change(files, root);
        const std::string lateFolder = c.lateFolder ? c.lateFolder : "b/";
        EXPECT_EQ(files->fullPathForFilename("late.png"), root + lateFolder + "late.png");
        // Each late.png holds the letter of its folder, so "a/" cut to one character is the
        // expected text. Reading must follow the same resolution as the path lookup.
        EXPECT_EQ(files->getStringFromFile("late.png"), lateFolder.substr(0, 1));
        EXPECT_EQ(files->fullPathForFilename("new.png"), c.newFound ? root + "b/new.png" : "new.png");
        EXPECT_EQ(files->isFileExist("new.png"), c.newFound);
    }
}

// A listed folder that is not there yet (an archive not installed) is searched once it is made through
// this class, or after the purge of whoever made it by other means.
TEST_F(FileUtilsTest, ListedFolderMadeLaterIsSearchedOnceTheClassKnows) {
    files->setSearchPaths({"made", "behind", "b"});
    put("b/f.txt", "b");
    ASSERT_EQ(files->fullPathForFilename("f.txt"), root + "b/f.txt");

    ASSERT_TRUE(files->createDirectory(root + "made"));
    // Written by put() but found without a purge, because g.txt was not asked for earlier and its
    // folder was made through the class.
    put("made/g.txt", "made");
    EXPECT_EQ(files->fullPathForFilename("g.txt"), root + "made/g.txt");

    put("behind/h.txt", "behind");
    // h.txt has not been asked for before, so this is no remembered miss of the name: the folder
    // itself is still taken as absent until the purge.
    EXPECT_FALSE(files->isFileExist("h.txt"));
    files->purgeCachedEntries();
    EXPECT_EQ(files->fullPathForFilename("h.txt"), root + "behind/h.txt");
    EXPECT_EQ(files->getStringFromFile("f.txt"), "b");
}

TEST_F(FileUtilsTest, EmptyFileExistsAndReadsEmpty) {
    put("empty.txt", "");
    EXPECT_TRUE(files->isFileExist("empty.txt"));
    EXPECT_EQ(files->getFileSize("empty.txt"), 0);
    const engine::Data data = files->getDataFromFile("empty.txt");
    // Null means the read failed; a file of zero bytes must give data that is not null and has
    // size 0.
    EXPECT_FALSE(data.isNull());
    EXPECT_EQ(data.getSize(), 0u);
}

TEST_F(FileUtilsTest, ListsEntriesSortedByNameWithFoldersMarked) {
    put("list/b.txt", "");
    put("list/A.txt", "");
    put("list/a.txt", "");
    put("list/c/inner.txt", "");
    // Order is by character code, so "A" (65) precedes "a" (97) and "b" (98). Folders are sorted
    // in with the files and end with a slash, and inner.txt is absent because the listing does not
    // descend. The file system must tell A.txt from a.txt.
    EXPECT_EQ(files->listFiles("list"), (std::vector<std::string>{root + "list/A.txt", root + "list/a.txt",
                                                                  root + "list/b.txt", root + "list/c/"}));
    EXPECT_TRUE(files->listFiles("nowhere").empty());
}

TEST_F(FileUtilsTest, WritableFolderIsCreatedAndEndsWithSlash) {
    // Neither level exists yet and the slash is left off, so both the creation of parents and the
    // added slash are tested.
    const std::string folder = files->getWritablePath() + "nested/writable";
    files->setWritablePath(folder);
    EXPECT_EQ(files->getWritablePath(), folder + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(FileUtilsTest, WritesRenamesAndRemovesFiles) {
    const std::string folder = files->getWritablePath() + "work/";
    ASSERT_TRUE(files->createDirectory(folder + "deep/er"));
    engine::Data bytes;
    // Holds a zero and a 255, which would show up any handling of the bytes as terminated text.
    const unsigned char raw[] = {0, 1, 2, 255};
    bytes.copy(raw, sizeof raw);
    ASSERT_TRUE(files->writeDataToFile(bytes, folder + "bytes.bin"));
    ASSERT_TRUE(files->writeStringToFile("text", folder + "text.txt"));

    const engine::Data read = files->getDataFromFile(folder + "bytes.bin");
    ASSERT_EQ(read.getSize(), sizeof raw);
    EXPECT_EQ(std::vector<unsigned char>(read.getBytes(), read.getBytes() + read.getSize()),
              std::vector<unsigned char>(raw, raw + sizeof raw));

    // This form takes a folder and two names inside it; the one further down takes two full paths.
    EXPECT_TRUE(files->renameFile(folder, "text.txt", "renamed.txt"));
    EXPECT_FALSE(files->isFileExist(folder + "text.txt"));
    EXPECT_EQ(files->getStringFromFile(folder + "renamed.txt"), "text");
    EXPECT_TRUE(files->renameFile(folder + "renamed.txt", folder + "bytes.bin"));  // replaces the target
    EXPECT_EQ(files->getStringFromFile(folder + "bytes.bin"), "text");

    EXPECT_TRUE(files->removeFile(folder + "bytes.bin"));
    EXPECT_FALSE(files->removeFile(folder + "bytes.bin"));
    EXPECT_FALSE(files->renameFile(folder + "gone", folder + "still-gone"));
    // Writing does not create missing folders; createDirectory has to come first.
    EXPECT_FALSE(files->writeStringToFile("x", folder + "no/such/folder/file.txt"));

    // The folder still contains deep/er, so removal has to be recursive.
    EXPECT_TRUE(files->removeDirectory(folder));
    EXPECT_FALSE(files->isDirectoryExist(folder));
}

TEST_F(FileUtilsTest, ReadsFromWorkerThreadsWhileSearchPathsChange) {
    put("a/shared.txt", "shared");
    files->setSearchPaths({"a"});
    auto reader = [this] {
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(files->getStringFromFile("shared.txt"), "shared");
            EXPECT_TRUE(files->isFileExist("shared.txt"));
        }
    };
    std::thread first(reader);
    std::thread second(reader);
    for (int i = 0; i < 100; ++i) {
        // The new entries go behind "a" and the overlay names differ from shared.txt, so the
        // readers' answers must stay the same while the lists and remembered results change under
        // them.
        files->addSearchPath("b" + std::to_string(i));
        files->addOverlayFile("other" + std::to_string(i), std::string("x"));
        files->purgeCachedEntries();
    }
    // Both threads use the fixture, and destroying a std::thread that was not joined ends the
    // program.
    first.join();
    second.join();
}

}  // namespace
