#include "tests/Ddr/ZipWriter.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <zip.h>

namespace ddr_test {

namespace {

const unsigned long kMadeByUnix = (3u << 8) | 20u;

unsigned long attributesOf(const ZipEntry& entry) {
    switch (entry.kind) {
        case ZipEntry::FOLDER:
            return (static_cast<unsigned long>(S_IFDIR | 0755) << 16) | 0x10u;
        case ZipEntry::LINK:
            return static_cast<unsigned long>(S_IFLNK | 0777) << 16;
        default:
            return static_cast<unsigned long>(S_IFREG | 0644) << 16;
    }
}

bool addEntry(zipFile archive, const ZipEntry& entry) {
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2024;
    info.tmz_date.tm_mday = 1;
    info.external_fa = attributesOf(entry);
    if (zipOpenNewFileInZip4_64(archive, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                kMadeByUnix, 0, 0) != ZIP_OK) {
        return false;
    }
    const bool written =
        entry.data.empty() ||
        zipWriteInFileInZip(archive, entry.data.data(), static_cast<unsigned>(entry.data.size())) == ZIP_OK;
    return zipCloseFileInZip(archive) == ZIP_OK && written;
}

}  // namespace

bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!archive) return false;
    bool written = true;
    for (const ZipEntry& entry : entries) written = addEntry(archive, entry) && written;
    return zipClose(archive, nullptr) == ZIP_OK && written;
}

TempFolder::TempFolder() {
    char pattern[] = "/tmp/ddr-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    _path = made ? std::string(made) + "/" : "";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

bool fileExists(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

int permissionsOf(const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) return -1;
    return static_cast<int>(status.st_mode & 0777);
}

}  // namespace ddr_test
