/*
 * Reads and writes small files under the engine's writable folder and turns the option files there
 * into live settings. The calls that load, save, list or remove first pass a relative path through
 * refuseUnsafe, then put writablePath() in front of it. The text options go through saveText and
 * loadText, so a missing file reads as an empty text and the loader picks its default; the sound
 * option handles its two bytes itself. loadVoiceOption falls back on the locale, so loadLangOption
 * has to run before it.
 */
#include "Frame/FileMgr.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "engine/app/Application.h"
#include "engine/base/Base64.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

namespace {

// These values are file names on the player's device. Changing one makes an option that is already
// saved read as missing.
const char* const kSoundOption = "option";
const char* const kLangOption = "lang";
const char* const kCompressOption = "compress";
const char* const kAutoRunOption = "autorun";
const char* const kDailyMissionTag = "dailymission";
const char* const kEventBoardTag = "eventboard";
const char* const kVoiceOption = "voice";
const char* const kVoiceDownloaded = "voicedowloaded";
// Folders the game makes are the game's own.
constexpr mode_t kFolderMode = 0700;

const char* flagText(bool on) { return on ? "T" : "F"; }

// True means refused, so callers leave at once with their neutral result.
bool refuseUnsafe(const std::string& path) {
    if (FileMgr::isSafeRelativePath(path)) return false;
    GameLog::error("unsafe path refused : %s", path.c_str());
    return true;
}

std::string joined(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

// The whole file; false when it cannot be opened or read (an empty file opens). The buffer is sized one past
// the file's length, so that the first read already meets the end: the static data is megabytes, and read
// byte by byte it took longer than its parse. A file without a length (or one that grew) is read on to its end.
bool readWhole(const std::string& path, std::string& out) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    struct stat status {};
    const bool sized = fstat(fileno(file), &status) == 0 && status.st_size > 0;
    // A file of 10 bytes gets a buffer of 11: the first fread returns 10, short of the 11 asked
    // for, and the next returns 0 and ends the loop.
    std::string bytes(sized ? static_cast<std::size_t>(status.st_size) + 1 : 4096, '\0');
    std::size_t used = 0;
    while (const std::size_t read = std::fread(&bytes[used], 1, bytes.size() - used, file)) {
        used += read;
        // A full buffer doubles at once, so fread is never asked for 0 bytes; its 0 would look
        // like the end of the file and cut the text short.
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    }
    // fread returns 0 both at the end and on an error, so only ferror tells a whole file from a
    // broken read. It has to be asked before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return false;
    bytes.resize(used);
    // out is set only here, after a full read, so a failure leaves the caller's text as it was.
    out = std::move(bytes);
    return true;
}

bool writeWhole(const std::string& path, const void* data, unsigned long size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // With size 0 the data pointer is not used and may be null; the result is an empty file.
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    // fclose writes out what is still buffered, so a full disk may show only here. It stands first
    // in the condition so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && written;
}

bool isFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The locale the device language gives.
std::string deviceLocale() {
    // Each text returned here is also in STR's list of known locales. One that was not would be
    // saved by loadLangOption and then rejected at the next load.
    engine::Application* application = engine::Application::getInstance();
    if (!application) return "en";
    switch (application->getCurrentLanguage()) {
        case engine::LanguageType::KOREAN: return "ko";
        case engine::LanguageType::JAPANESE: return "ja";
        case engine::LanguageType::TRADITIONAL_CHINESE: return "zh-tw";
        case engine::LanguageType::THAI: return "th";
        default: return "en";
    }
}

void saveText(const char* name, const std::string& text) { FileMgr::saveFile(name, text.data(), text.size()); }

// A missing, unreadable or empty file gives an empty text; callers cannot tell these cases apart.
std::string loadText(const char* name) {
    std::string text;
    FileMgr::loadFile(name, text);
    return text;
}

}  // namespace

// Callers append the relative path with no separator, so the engine's folder has to end with a
// slash.
std::string FileMgr::writablePath() { return engine::FileUtils::getInstance()->getWritablePath(); }

// Walks the parts between slashes or backslashes and refuses one that is exactly "..". For "a/.."
// the parts are "a" (0 to 1) and ".." (2 to 4), so it is refused; "a..b/c" passes because whole
// parts are compared. An empty path passes and means the folder itself, so callers that need a
// name test for it separately.
bool FileMgr::isSafeRelativePath(const std::string& path) {
    if (path.find('\0') != std::string::npos || (!path.empty() && path[0] == '/')) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        // The last part ends at the end of the path; start then becomes size + 1, which ends the
        // loop.
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// --- files -------------------------------------------------------------------------------------------------

bool FileMgr::isExist(std::string folder, std::string name, bool absolute) {
    const std::string relative = joined(folder, name);
    if (!absolute && refuseUnsafe(relative)) return false;
    const std::string path = absolute ? relative : writablePath() + relative;
    struct stat status {};
    // A folder, or a file this process may not read, counts as not existing.
    const bool regular = stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), R_OK) == 0;
    if (regular && status.st_size == 0) GameLog::info("FILE SIZE IS ZERO : %s", path.c_str());
    const bool exists = regular && status.st_size > 0;
    GameLog::info("FILE EXIST : %s : %s", path.c_str(), flagText(exists));
    return exists;
}

bool FileMgr::isExist(std::string folder) {
    if (refuseUnsafe(folder)) return false;
    const std::string path = writablePath() + folder;
    DIR* directory = opendir(path.c_str());
    if (directory) closedir(directory);
    GameLog::info("DIR:%s:exist:%s", path.c_str(), directory ? "true" : "false");
    return directory != nullptr;
}

// True only when this call made the folder: one that already exists gives false. For "a/b" the
// folder "a" has to exist already.
bool FileMgr::makeDir(std::string folder) {
    if (refuseUnsafe(folder)) return false;
    return mkdir((writablePath() + folder).c_str(), kFolderMode) == 0;
}

bool FileMgr::saveFile(std::string folder, std::string name, const void* data, unsigned long size) {
    const std::string relative = joined(folder, name);
    if (refuseUnsafe(relative) || name.empty() || (!data && size > 0)) return false;
    // The result of makeDir is not needed: if the folder could not be made, the write below fails
    // to open its file and reports it.
    if (!folder.empty() && !isFolder(writablePath() + folder)) makeDir(folder);
    const std::string path = writablePath() + relative;
    GameLog::info("SAVE FILE : %s", path.c_str());
    if (writeWhole(path, data, size)) return true;
    GameLog::error("can not create file %s", path.c_str());
    return false;
}

bool FileMgr::saveFile(const char* name, const void* data, unsigned long size) {
    // The null test comes first because refuseUnsafe builds a std::string from the name. Unlike
    // the form with a folder, this one makes no folder, so for "a/b" the folder "a" has to be
    // there.
    if (!name || refuseUnsafe(name) || !*name || (!data && size > 0)) return false;
    const std::string path = writablePath() + name;
    GameLog::info("%s", path.c_str());
    if (writeWhole(path, data, size)) return true;
    GameLog::error("can not create file %s", path.c_str());
    return false;
}

bool FileMgr::loadFile(const char* name, std::string& out) {
    if (!name || refuseUnsafe(name)) return false;
    const std::string path = writablePath() + name;
    GameLog::info("%s", path.c_str());
    std::string bytes;
    // The folder test comes first because fopen can open a folder for reading, and only the read
    // would then fail. Reading into a local text keeps out untouched on every false return.
    if (isFolder(path) || !readWhole(path, bytes) || bytes.empty()) return false;
    out = std::move(bytes);
    return true;
}

void FileMgr::removeFile(std::string name) {
    if (refuseUnsafe(name)) return;
    std::remove((writablePath() + name).c_str());
}

void FileMgr::removeAllFilesInFolder(std::string folder) {
    if (refuseUnsafe(folder)) return;
    const std::string path = writablePath() + folder;
    DIR* directory = opendir(path.c_str());
    if (!directory) return;
    // The names are gathered before anything is deleted, so the folder does not change while
    // readdir walks it.
    std::vector<std::string> entries;
    while (dirent* entry = readdir(directory)) {
        const std::string entryName = entry->d_name;
        if (entryName != "." && entryName != "..") entries.push_back(path + "/" + entryName);
    }
    closedir(directory);
    for (const std::string& entry : entries) std::remove(entry.c_str());
}

void FileMgr::removeZeroFilesInFolder(std::string folder) {
    if (refuseUnsafe(folder)) return;
    // The slash lets names be appended directly, here and in the recursion: "cache" becomes
    // "cache/", and its subfolder "a" is visited as "cache/a/".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string path = writablePath() + folder;
    DIR* directory = opendir(path.c_str());
    if (!directory) return;
    std::vector<std::string> names;
    while (dirent* entry = readdir(directory)) {
        const std::string entryName = entry->d_name;
        if (entryName != "." && entryName != "..") names.push_back(entryName);
    }
    // Closed before the recursion, so a deep tree does not hold one open handle for each level.
    closedir(directory);
    for (const std::string& entryName : names) {
        const std::string entryPath = path + entryName;
        struct stat status {};
        // lstat: a link out of the folder is neither followed nor deleted through.
        if (lstat(entryPath.c_str(), &status) != 0) continue;
        if (S_ISDIR(status.st_mode)) {
            // The relative path is passed on, not the full one, since the call puts the writable
            // folder in front again.
            removeZeroFilesInFolder(folder + entryName + "/");
        } else if (S_ISREG(status.st_mode) && status.st_size == 0 && entryName.find('.') != std::string::npos) {
            std::remove(entryPath.c_str());
        }
    }
}

// --- sound ---------------------------------------------------------------------------------------------

void FileMgr::loadSoundOption() {
    const std::string path = writablePath() + kSoundOption;
    std::string bytes;
    SoundMgr* sound = SoundMgr::instance();
    if (!readWhole(path, bytes)) {
        GameLog::info("%s CANNOT OPEN OPTION FILE : %s", "loadSoundOption", path.c_str());
        sound->setBgm(true, true);
        sound->eff(true);
        return;
    }
    // Only the lowest bit counts, so the byte 1 and the character '1' (0x31) both mean on, and 0
    // and '0' (0x30) both mean off. A byte the file does not hold means on.
    const bool music = bytes.size() > 0 ? (bytes[0] & 1) != 0 : true;
    const bool effects = bytes.size() > 1 ? (bytes[1] & 1) != 0 : true;
    sound->setBgm(music, true);
    sound->eff(effects);
    GameLog::info("%s bgm:%s", "loadSoundOption", flagText(music));
    GameLog::info("%s eff:%s", "loadSoundOption", flagText(effects));
}

void FileMgr::saveSoundOption() {
    const std::string path = writablePath() + kSoundOption;
    // Music first, then effects, the order loadSoundOption reads: music on with effects off is
    // stored as the bytes 1, 0.
    const char bytes[2] = {static_cast<char>(SoundMgr::instance()->bgm() ? 1 : 0),
                           static_cast<char>(SoundMgr::instance()->eff() ? 1 : 0)};
    if (writeWhole(path, bytes, sizeof bytes)) {
        GameLog::info("%s path:%s", "saveSoundOption", path.c_str());
    } else {
        GameLog::info("%s CANNOT SAVE OPTION FILE : %s", "saveSoundOption", path.c_str());
    }
}

// --- language ------------------------------------------------------------------------------------------

void FileMgr::loadLangOption() {
    const std::string saved = loadText(kLangOption);
    // Only a known locale is taken from the file, because the value later becomes part of the
    // string file's name.
    if (STR::isKnownLocale(saved)) {
        STR::g_locale = saved;
    } else {
        if (!saved.empty()) GameLog::error("lang option holds no known language; the device language is used");
        STR::g_locale = deviceLocale();
        saveLangOption();
    }
    // Comes after both branches, so the engine gets the locale finally chosen.
    engine::Director::getInstance()->setLanguageCode(STR::g_locale);
}

void FileMgr::saveLangOption() { saveText(kLangOption, STR::g_locale); }

// --- other options -------------------------------------------------------------------------------------

void FileMgr::loadCompressOption() { EnvMgr::instance()->setPacketCompressMode(loadText(kCompressOption) == "1"); }

void FileMgr::saveCompressOption() { saveText(kCompressOption, EnvMgr::instance()->isPacketCompressMode() ? "1" : "0"); }

// Only the presence of the file counts, not its text. loadFile refuses an empty file, so
// saveTutorialAutoRunOption has to write at least one character.
bool FileMgr::loadTutorialAutoRunOption() {
    std::string text;
    return loadFile(kAutoRunOption, text);
}

void FileMgr::saveTutorialAutoRunOption(bool autoRun) {
    if (autoRun) {
        saveText(kAutoRunOption, "auto");
    } else {
        removeFile(kAutoRunOption);
    }
}

std::string FileMgr::loadDailyMissionTag() { return loadText(kDailyMissionTag); }

void FileMgr::saveDailyMissionTag(const std::string& tag) { saveText(kDailyMissionTag, tag); }

std::string FileMgr::loadEventBoardTag() { return loadText(kEventBoardTag); }

void FileMgr::saveEventBoardTag(const std::string& tag) { saveText(kEventBoardTag, tag); }

// Without a saved "ja" or "en" the voice follows the locale: "zh-tw" gives "ja" and "ko" gives
// "en". This default is not written back, so it keeps following the locale until saveVoiceOption
// is called.
void FileMgr::loadVoiceOption() {
    const std::string saved = loadText(kVoiceOption);
    if (saved == "ja" || saved == "en") {
        SoundMgr::g_voice = saved;
        return;
    }
    SoundMgr::g_voice = (STR::g_locale == "ja" || STR::g_locale == "zh-tw") ? "ja" : "en";
}

void FileMgr::saveVoiceOption() { saveText(kVoiceOption, SoundMgr::g_voice); }

// Two characters, Japanese first: "10" means that only the Japanese voice is downloaded. A '0'
// does not lower a flag that is already true, and a text shorter than two characters changes
// nothing.
void FileMgr::loadVoiceDownloaded() {
    const std::string flags = loadText(kVoiceDownloaded);
    if (flags.size() < 2) return;
    if (flags[0] == '1') SoundMgr::g_voiceJPdownloaded = true;
    if (flags[1] == '1') SoundMgr::g_voiceENdownloaded = true;
}

void FileMgr::saveVoiceDownloaded() {
    const std::string flags = std::string(SoundMgr::g_voiceJPdownloaded ? "1" : "0") +
                              (SoundMgr::g_voiceENdownloaded ? "1" : "0");
    saveText(kVoiceDownloaded, flags);
}

// --- encodings -----------------------------------------------------------------------------------------

std::string FileMgr::convertFileToStringEncode(std::string path) {
    // A folder under the writable folder gives an empty text before the engine is asked to read
    // it.
    if (isSafeRelativePath(path) && isFolder(writablePath() + path)) return std::string();
    const engine::Data data = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull()) return std::string();
    return engine::base64Encode(data.getBytes(), data.getSize());
}

void FileMgr::convertStringToTexture(std::string base64, engine::Texture2D* texture) {
    std::vector<unsigned char> bytes;
    engine::Image* image = new engine::Image();
    // The order matters: the texture is tested before any work, and the image reads bytes only
    // after the decoding has filled them. A failure at any step ends in the one error line.
    if (texture && engine::base64Decode(base64, bytes) && image->initWithImageData(bytes.data(), bytes.size())) {
        texture->initWithImage(image);
    } else {
        GameLog::error("String convert to Image faild.");
    }
    // Gives up the reference that new created, on success and failure alike.
    image->release();
}
