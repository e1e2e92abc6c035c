/*
 * Builds the small archives that the extraction tests unpack, spoils them on request and inspects
 * the files that result. writeZip produces a valid archive through minizip; restateEntry and
 * endStreamAfterFirstBlock then read the closed file whole, patch bytes in place and write it
 * back, so they must run after writeZip. The patches keep the length of the file, which leaves the
 * offsets stored in the archive valid. The remaining helpers give repeatable content, a temporary
 * folder that removes itself, and file checks that look at a symbolic link itself and do not
 * follow it.
 */
#include "tests/Ddr/ZipWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <zip.h>

namespace ddr_test {

namespace {

// The high byte 3 names Unix as the creating system and the low byte 20 is version 2.0 of the
// format. The Unix mark tells readers to take the upper half of the attributes as a file mode.
const unsigned long kMadeByUnix = (3u << 8) | 20u;

// The Unix mode, including the file type, sits in the upper 16 bits. Folders also get the MS-DOS
// directory bit 0x10. A link differs from a file only by this type; its data is the target path.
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
    // The day has to be set because days count from 1, while the zeroed month already means
    // January.
    info.tmz_date.tm_mday = 1;
    info.external_fa = attributesOf(entry);
    // Negative window bits make zlib write raw deflate data without its own header, as the ZIP
    // format stores it.
    if (zipOpenNewFileInZip4_64(archive, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                kMadeByUnix, 0, 0) != ZIP_OK) {
        return false;
    }
    const bool written =
        entry.data.empty() ||
        zipWriteInFileInZip(archive, entry.data.data(), static_cast<unsigned>(entry.data.size())) == ZIP_OK;
    // The close comes first in the condition so that the entry is closed even when writing its
    // data failed.
    return zipCloseFileInZip(archive) == ZIP_OK && written;
}

// Header layouts: the signature, then where the field, the name's length and the name itself sit.
struct HeaderLayout {
    const char* signature;
    std::size_t checksum;
    std::size_t inflatedSize;
    std::size_t nameLength;
    std::size_t name;
};
const HeaderLayout kLocalHeader{"PK\x03\x04", 14, 22, 26, 30};
// The central header has one more two-byte field near its start, which moves the checksum, size
// and name length by 2 against the local header.
const HeaderLayout kCentralHeader{"PK\x01\x02", 16, 24, 28, 46};

uint32_t readLittle16(const std::string& bytes, std::size_t at) {
    // The casts to uint8_t matter where char is signed: a byte such as 0x80 would otherwise extend
    // its sign into the upper bits.
    return static_cast<uint8_t>(bytes[at]) | (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8);
}

void writeLittle32(std::string& bytes, std::size_t at, uint32_t value) {
    // Lowest byte first: 12345 is 0x3039 and is stored as 39 30 00 00.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xffu);
}

// How many headers of that layout name the entry; each now states the value.
int restateIn(std::string& bytes, const HeaderLayout& layout, const std::string& entryName, StatedField field,
              uint32_t value) {
    int restated = 0;
    // The signature can also turn up by chance in compressed data, so a hit counts only if the
    // entry's name follows at the right place.
    for (std::size_t at = bytes.find(layout.signature, 0, 4); at != std::string::npos;
         at = bytes.find(layout.signature, at + 4, 4)) {
        if (at + layout.name > bytes.size()) break;
        const std::size_t length = readLittle16(bytes, at + layout.nameLength);
        if (bytes.compare(at + layout.name, length, entryName) != 0 || length != entryName.size()) continue;
        writeLittle32(bytes, at + (field == StatedField::CHECKSUM ? layout.checksum : layout.inflatedSize), value);
        ++restated;
    }
    return restated;
}

}  // namespace

// The value is stated twice, in the local and the central header. Both are changed alike because
// minizip compares them when it opens an entry and would reject a difference before reading any
// data. True means exactly one header of each kind matched.
bool restateEntry(const std::string& path, const std::string& entryName, StatedField field, uint32_t value) {
    std::string bytes = readFile(path);
    const bool local = restateIn(bytes, kLocalHeader, entryName, field, value) == 1;
    const bool central = restateIn(bytes, kCentralHeader, entryName, field, value) == 1;
    writeFile(path, bytes);
    return local && central;
}

bool endStreamAfterFirstBlock(const std::string& path, const std::string& entryName) {
    std::string bytes = readFile(path);
    for (std::size_t at = bytes.find(kLocalHeader.signature, 0, 4); at != std::string::npos;
         at = bytes.find(kLocalHeader.signature, at + 4, 4)) {
        if (at + kLocalHeader.name > bytes.size()) break;
        const std::size_t length = readLittle16(bytes, at + kLocalHeader.nameLength);
        if (length != entryName.size() || bytes.compare(at + kLocalHeader.name, length, entryName) != 0) continue;
        // The data follows the name and the extra field, whose length is stored right after the
        // name's. For last.bin without an extra field that is 30 + 8 = 38 bytes after the
        // signature.
        const std::size_t data = at + kLocalHeader.name + length + readLittle16(bytes, at + kLocalHeader.nameLength + 2);
        if (data >= bytes.size()) return false;
        // Needs data spanning several deflate blocks; with a single block the bit is already set
        // and nothing changes. The stated sizes and checksum stay as they were.
        bytes[data] = static_cast<char>(bytes[data] | 1);  // the block header's "last block" bit
        writeFile(path, bytes);
        return true;
    }
    return false;
}

// A xorshift generator with a fixed seed, so the same size gives the same bytes on each run. The
// seed must not be 0, as the state would then stay 0.
std::string incompressible(std::size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state & 0xffu);
    }
    return bytes;
}

std::string compressible(std::size_t size) { return std::string(size, 'z'); }

bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile archive = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!archive) return false;
    bool written = true;
    // addEntry stands before the && so that the later entries are still written after one has
    // failed.
    for (const ZipEntry& entry : entries) written = addEntry(archive, entry) && written;
    // Closing writes the central directory, without which the archive cannot be read.
    return zipClose(archive, nullptr) == ZIP_OK && written;
}

TempFolder::TempFolder() {
    // A writable array is needed, since mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/ddr-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    _path = made ? std::string(made) + "/" : "";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

bool fileExists(const std::string& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

// A file that cannot be opened also reads as "", so check fileExists as well where empty and
// missing must differ.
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

// Gives paths relative to the folder, subfolders included, sorted because directory order is
// unspecified.
std::vector<std::string> filesUnder(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        found.push_back(std::filesystem::relative(it->path(), folder).string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

int permissionsOf(const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) return -1;
    return static_cast<int>(status.st_mode & 0777);
}

}  // namespace ddr_test
