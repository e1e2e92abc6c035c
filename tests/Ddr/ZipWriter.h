#pragma once
// Small archives written in a test, with the entry kinds a server could send: files, folders and links.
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

}  // namespace ddr_test
