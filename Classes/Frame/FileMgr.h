#pragma once
// The game's small file service over the engine's writable folder (every relative path is relative to
// it), and the named option files that keep the player's local choices between launches. No state of
// its own: option values live in SoundMgr, STR and EnvMgr. Main thread.
//
// Relative paths are refused (logged, neutral result) when they are absolute, hold a ".." part or a NUL:
// names may come from outside (notices, portraits, option files).
#include <string>

#include "Util/LazySingleton.h"

namespace engine {
class Texture2D;
}

class FileMgr : public LazySingleton<FileMgr> {
    friend class LazySingleton<FileMgr>;

public:
    // --- files ---------------------------------------------------------------------------------------------
    // A file that exists and is not empty. The path is folder + "/" + name (the name alone for an empty
    // folder), under the writable folder unless absolute is true.
    static bool isExist(std::string folder, std::string name, bool absolute);
    // A folder under the writable folder.
    static bool isExist(std::string folder);
    // Creates one folder level under the writable folder (owner-only permissions).
    static bool makeDir(std::string folder);
    // Creates or truncates folder + "/" + name (creating the folder first); true when every byte was written.
    static bool saveFile(std::string folder, std::string name, const void* data, unsigned long size);
    static bool saveFile(const char* name, const void* data, unsigned long size);
    // The whole file; false (out untouched) when it is missing, unreadable or empty.
    static bool loadFile(const char* name, std::string& out);
    // A file or an empty folder.
    static void removeFile(std::string name);
    // Every entry of the folder; folders that are not empty stay.
    static void removeAllFilesInFolder(std::string folder);
    // Every empty regular file with a "." in its name, in the folder and below; links are not followed.
    static void removeZeroFilesInFolder(std::string folder);

    // --- option files ------------------------------------------------------------------------------------
    static void loadSoundOption();
    static void saveSoundOption();
    // The "lang" file when it holds a known language, else the device language (saved at once).
    static void loadLangOption();
    static void saveLangOption();
    static void loadCompressOption();
    static void saveCompressOption();
    static bool loadTutorialAutoRunOption();
    static void saveTutorialAutoRunOption(bool autoRun);
    static std::string loadDailyMissionTag();
    static void saveDailyMissionTag(const std::string& tag);
    static std::string loadEventBoardTag();
    static void saveEventBoardTag(const std::string& tag);
    static void loadVoiceOption();
    static void saveVoiceOption();
    static void loadVoiceDownloaded();
    static void saveVoiceDownloaded();

    // --- encodings ---------------------------------------------------------------------------------------
    // Base64 of the file as the engine resolves the path; empty when unreadable or a folder.
    static std::string convertFileToStringEncode(std::string path);
    // Decodes base64 and then an image into the texture; a text that is not an image leaves it untouched.
    static void convertStringToTexture(std::string base64, engine::Texture2D* texture);

    // A relative path that stays inside the folder it is joined to.
    static bool isSafeRelativePath(const std::string& path);
    static std::string writablePath();

private:
    FileMgr() = default;
};
