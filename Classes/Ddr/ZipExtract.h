#pragma once
// Unpacks one downloaded resource archive into the folder that holds it, on a worker thread of its own,
// and publishes how far it has got. The whole archive is checked first: an entry that would land outside
// the folder, a symbolic link, or entries that would inflate beyond the limits refuse the archive before
// anything is written. Files are written under temporary names and take their own names only once every
// entry is in, so a refused, failed or stopped extraction leaves nothing it wrote behind. An entry that
// inflates to less than its stated size fails the archive. A complete extraction (an archive without
// entries included) leaves the archive's installed marker; any other none.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <unzip.h>

#include "Util/LazySingleton.h"

// What one archive may write, as its entries state it (an entry is never inflated past its stated size).
// Resource art is mostly packed already; far higher ratios are what a crafted archive shows.
struct ZipExtractLimits {
    uint64_t maxEntryBytes = 256ull << 20;
    uint64_t maxTotalBytes = 1ull << 30;
    // Inflated size over stored size, of each entry and of the whole archive.
    uint64_t maxInflateRatio = 100;
    // Up to this inflated size the ratio is not looked at: small files of one repeated byte go far past it.
    uint64_t ratioFreeBytes = 1ull << 20;
};

// Made on the main thread by the download manager, before it; the game reset ends it after the manager
// has joined its threads, so every login starts from a fresh status.
class ZipExtract : public LazySingleton<ZipExtract> {
    friend class LazySingleton<ZipExtract>;

public:
    enum EXTRACT_RESULT : int32_t { RESULT_RUNNING = 0, RESULT_FAILED = 1, RESULT_DONE = 2 };

    using Limits = ZipExtractLimits;

    // An entry is read into one buffer of up to this size and written with one call per buffer.
    static constexpr std::size_t kMaxBufferSize = 1u << 20;
    static constexpr std::size_t kMaxEntryNameBytes = 4096;

    // Extracts and returns when the worker has ended (its result); a path without a folder is refused
    // before any thread starts and leaves the earlier result as it was. Raising the stop flag ends the
    // extraction as failed at the next block.
    EXTRACT_RESULT doExtract(const char* archivePath, const std::string& markerPath, const Limits& limits = Limits(),
                             const std::atomic<bool>* stop = nullptr);
    void getStatus(EXTRACT_RESULT& result, int& extracted, int& entryCount);

    static std::mutex g_extractLock;  // guards the result and both counters

private:
    // A file entry written under its temporary name, until the archive is complete.
    struct WrittenFile {
        std::string temporaryPath;
        std::string path;
    };

    ZipExtract() = default;

    // The worker thread's body.
    void worker();
    void extractArchive();
    bool extractEntries(unzFile archive, uint64_t entryCount);
    bool checkEntries(unzFile archive);
    bool isWithinLimits(const std::string& name, uint64_t inflated, uint64_t stored) const;
    int extractCurrentZipEntry(unzFile archive);
    int writeCurrentEntry(unzFile archive, const std::string& path, const unz_file_info64& info);
    int copyCurrentEntry(unzFile archive, int file, uint64_t& copied);
    void installEmptyArchive();
    bool makeZipEntryDirs(const std::string& relativeFolder);
    bool makeZipEntryDir(const std::string& path);
    bool moveFilesIntoPlace();
    void removeWhatWasWritten();
    bool isStopped() const { return _stop && _stop->load(); }
    bool createMarker();
    void fail();
    void setEntryCount(int count);
    void setExtracted(int count);

    // Worker thread only, set before it starts.
    std::string _archivePath;
    std::string _targetFolder;
    std::string _markerPath;
    Limits _limits;
    const std::atomic<bool>* _stop = nullptr;
    std::vector<WrittenFile> _writtenFiles;
    std::vector<std::string> _madeFolders;  // in the order they were made
    std::set<std::string> _readyFolders;    // made or found to be real folders, each looked at once
    std::vector<char> _buffer;  // let go after each archive

    EXTRACT_RESULT _result = RESULT_RUNNING;  // guarded by g_extractLock
    int _entryCount = 0;                      // guarded by g_extractLock
    int _extracted = 0;                       // guarded by g_extractLock
};
