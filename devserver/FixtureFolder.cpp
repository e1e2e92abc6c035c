/*
 * Reads fixture files by a name relative to one folder. The readers build on each other: json()
 * parses what text() gives, and text() fills the server's base URL into what bytes() read. Names
 * pass through resolve() first, and failures to read or parse are logged.
 */
#include "devserver/FixtureFolder.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "devserver/JsonText.h"
#include "devserver/ServerLog.h"

namespace devserver {

namespace {
const std::string kBaseUrlMark = "${BASE_URL}";

bool climbsOut(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return true;
    // With a slash at both ends, one search finds ".." as a whole segment anywhere: "../x" and
    // "a/.." are refused, "a..b" is not. The search for "//" also refuses a trailing slash.
    const std::string wrapped = "/" + name + "/";
    return wrapped.find("/../") != std::string::npos || wrapped.find("//") != std::string::npos;
}

void replaceAll(std::string& text, const std::string& mark, const std::string& by) {
    // Goes on after the inserted text, so a replacement containing the mark is not replaced again.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
        text.replace(at, mark.size(), by);
    }
}
}  // namespace

FixtureFolder::FixtureFolder(const std::string& folder, const std::string& baseUrl)
    : _folder(folder.empty() || folder.back() == '/' ? folder : folder + "/"), _baseUrl(baseUrl) {}

bool FixtureFolder::resolve(const std::string& name, std::string& path) const {
    if (climbsOut(name)) return false;
    path = _folder + name;
    return true;
}

// Logs nothing, unlike bytes(), so it suits optional fixtures; a directory counts as absent.
bool FixtureFolder::has(const std::string& name) const {
    std::string path;
    struct stat info {};
    return resolve(name, path) && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FixtureFolder::bytes(const std::string& name, std::string& out) const {
    std::string path;
    if (!resolve(name, path)) {
        log("fixture name refused: '%s'", name.c_str());
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log("fixture missing: %s", path.c_str());
        return false;
    }
    // Reached only once the file is open; on the failures above `out` keeps its old content.
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

bool FixtureFolder::text(const std::string& name, std::string& out) const {
    if (!bytes(name, out)) return false;
    replaceAll(out, kBaseUrlMark, _baseUrl);
    return true;
}

bool FixtureFolder::json(const std::string& name, Json::Value& out) const {
    std::string content;
    if (!text(name, content)) return false;
    if (parseJson(content, out)) return true;
    log("fixture is not JSON: %s%s", _folder.c_str(), name.c_str());
    return false;
}

}  // namespace devserver
