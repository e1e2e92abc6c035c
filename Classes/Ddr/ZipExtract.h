#pragma once
// Unpacks one downloaded resource archive into the folder that holds it, on a worker thread of its own,
// and publishes how far it has got. The whole archive is checked first: an entry that would land outside
// the folder, or a symbolic link, refuses the archive before anything is written. A complete extraction
// leaves the archive's installed marker; a failed one leaves none.
#include <cstdint>
#include <mutex>
#include <string>

#include <unzip.h>

class ZipExtract {
public:
    enum EXTRACT_RESULT : int32_t { RESULT_RUNNING = 0, RESULT_FAILED = 1, RESULT_DONE = 2 };

    static constexpr std::size_t kBufferSize = 8192;
    static constexpr std::size_t kMaxEntryNameBytes = 4096;

    static ZipExtract* getInstance();

    // Extracts and returns when the worker has ended (its result); a path without a folder is refused
    // before any thread starts and leaves the earlier result as it was.
    EXTRACT_RESULT doExtract(const char* archivePath, const std::string& markerPath);
    void getStatus(EXTRACT_RESULT& result, int& extracted, int& entryCount);

    static std::mutex g_extractLock;  // guards the result and both counters

private:
    ZipExtract() = default;

    static void* worker(void* self);
    void extractArchive();
    bool checkEntries(unzFile archive);
    int extractCurrentZipEntry(unzFile archive);
    int writeCurrentEntry(unzFile archive, const std::string& path, const unz_file_info64& info);
    bool makeZipEntryDirs(const std::string& relativeFolder);
    bool makeZipEntryDir(const std::string& path);
    bool createMarker();
    void fail();
    void setEntryCount(int count);
    void setExtracted(int count);

    std::string _archivePath;
    std::string _targetFolder;
    std::string _markerPath;
    EXTRACT_RESULT _result = RESULT_RUNNING;  // guarded by g_extractLock
    int _entryCount = 0;                      // guarded by g_extractLock
    int _extracted = 0;                       // guarded by g_extractLock
};
