/*
 * Keeps one account as a small text file of "name value" lines in the writable folder. save writes
 * a new file beside the old one and renames it over; load and holdsLogin both go through read,
 * which counts the file as valid only if it has a known login type. With an empty writable path
 * nothing is read or written, and save still reports success.
 */
#include "host/StoredLogin.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "host/HostLog.h"
#include "host/NumberText.h"

namespace host {
namespace {

bool isStoredKind(long kind) {
    return kind == platform::kLoginGuest || kind == platform::kLoginGoogle || kind == platform::kLoginApple ||
           kind == platform::kLoginThirdParty;
}

// One "name value" pair a line; values run to the end of the line.
void readField(const std::string& line, platform::GamePotAccount& account, bool& valid) {
    // Only the first blank splits, so "member_id 42 a" gives the value "42 a"; a line without a
    // blank is all name with an empty value.
    const std::size_t blank = line.find(' ');
    const std::string name = line.substr(0, blank);
    const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (name == "login_type") {
        long kind = platform::kLoginNone;
        // Only this line can make the file valid, so one without a login_type counts as
        // unreadable. The cast below cannot cut the number, as it is one of the known kinds.
        valid = parseCount(value, kind) && isStoredKind(kind);
        if (valid) account.loginType = static_cast<int>(kind);
    } else if (name == "member_id") {
        account.memberId = value;
    } else if (name == "country") {
        account.country = value;
    }
}

}  // namespace

StoredLogin::StoredLogin(const std::string& writablePath)
    : _path(writablePath.empty() ? "" : (std::filesystem::path(writablePath) / kFileName).string()) {}

platform::GamePotAccount StoredLogin::read(bool& valid) const {
    valid = false;
    platform::GamePotAccount stored;
    std::ifstream file(_path);
    if (_path.empty() || !file) return stored;
    for (std::string line; std::getline(file, line);) readField(line, stored, valid);
    return stored;
}

bool StoredLogin::holdsLogin() const {
    bool valid = false;
    read(valid);
    return valid;
}

platform::GamePotAccount StoredLogin::load() const {
    // Looked at before read, so that a missing file stays silent and only a bad one is warned
    // about.
    std::ifstream file(_path);
    if (_path.empty() || !file) return {};
    bool valid = false;
    const platform::GamePotAccount stored = read(valid);
    if (!valid) {
        __android_log_print(ANDROID_LOG_WARN, kLogTag, "stored login %s is unreadable: none is used", _path.c_str());
        return {};
    }
    __android_log_print(ANDROID_LOG_INFO, kLogTag, "stored login: type %d", stored.loginType);
    return stored;
}

bool StoredLogin::save(const platform::GamePotAccount& account) const {
    if (_path.empty()) return true;
    if (!isStoredKind(account.loginType)) {
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
        return true;
    }
    const std::string temporary = _path + ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        // The player's own data: readable by the owner alone, before any of it is written.
        chmod(temporary.c_str(), 0600);
        file << "login_type " << account.loginType << "\nmember_id " << account.memberId << "\ncountry "
             << account.country << "\n";
        // Flushing brings write errors out here, and a file that failed to open ends here too. The
        // old login is still untouched at this point, and the block closes the new file before the
        // rename.
        if (!file.flush()) {
            __android_log_print(ANDROID_LOG_ERROR, kLogTag, "cannot write the stored login %s", temporary.c_str());
            return false;
        }
    }
    // Replaced whole, so a cut-off write loses nothing.
    if (std::rename(temporary.c_str(), _path.c_str()) != 0) {
        __android_log_print(ANDROID_LOG_ERROR, kLogTag, "cannot keep the stored login %s", _path.c_str());
        return false;
    }
    return true;
}

}  // namespace host
