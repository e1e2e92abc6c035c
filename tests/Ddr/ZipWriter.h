#pragma once
// Small archives written in a test, with the entry kinds a server could send: files, folders and links.
#include <cstdint>
#include <string>
#include <vector>

namespace ddr_test {

struct ZipEntry {
    enum Kind { FILE, FOLDER, LINK };
    std::string name;
    std::string data;  // a link's target
    Kind kind = FILE;
};

// True when the whole archive was written to path.
bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries);

// What a crafted archive may misstate about an entry, in its local and its central header alike.
enum class StatedField { CHECKSUM, INFLATED_SIZE };
// True when both headers of the named entry now state the value.
bool restateEntry(const std::string& path, const std::string& entryName, StatedField field, uint32_t value);

// Marks the named entry's first deflate block as its last, so that the stream ends long before the entry's
// stated size; true when the entry was found.
bool endStreamAfterFirstBlock(const std::string& path, const std::string& entryName);

// Bytes that do not compress (a fixed pseudo-random run), and bytes that compress about a thousandfold.
std::string incompressible(std::size_t size);
std::string compressible(std::size_t size);

// A temporary folder of the test's own, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // With its final "/".
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

bool fileExists(const std::string& path);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
// The permission bits of a file or folder; -1 when it does not exist.
int permissionsOf(const std::string& path);
// Every file and folder below the folder, relative to it, sorted.
std::vector<std::string> filesUnder(const std::string& folder);

}  // namespace ddr_test
