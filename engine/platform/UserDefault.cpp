/*
 * Keeps typed settings in one JSON object in memory, loaded when the instance is created and
 * written out whole after each change. Each typed getter goes through storedValue, which checks
 * the type tag, and each setter through store, which writes the tag and saves. The instance is a
 * plain pointer without a lock, so calls must not overlap between threads.
 */
#include "engine/platform/UserDefault.h"

#include "platform/common/JsonParse.h"

#include <memory>

#include <json/reader.h>
#include <json/writer.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

UserDefault* s_instance = nullptr;

constexpr const char* kBool = "bool";
constexpr const char* kInteger = "integer";
constexpr const char* kFloat = "float";
constexpr const char* kDouble = "double";
constexpr const char* kString = "string";

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!s_instance) s_instance = new UserDefault();
    return s_instance;
}

void UserDefault::destroyInstance() {
    // Nothing is saved here, because each set has already tried to write the file.
    delete s_instance;
    s_instance = nullptr;
}

UserDefault::UserDefault() { load(); }

// Asked anew on each load and save. If the writable folder changes, the values in memory stay and
// the next save goes to the new folder.
std::string UserDefault::filePath() { return FileUtils::getInstance()->getWritablePath() + "UserDefault.json"; }

// --- Typed access ---

bool UserDefault::getBoolForKey(const char* key) { return getBoolForKey(key, false); }

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    const Json::Value* value = storedValue(key, kBool);
    // The tag alone is not enough: a file edited by hand may pair "bool" with a value of another
    // kind.
    return value && value->isBool() ? value->asBool() : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) { store(key, kBool, value); }

int UserDefault::getIntegerForKey(const char* key) { return getIntegerForKey(key, 0); }

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    const Json::Value* value = storedValue(key, kInteger);
    // isInt also checks the range, so a stored 3000000000 gives the default.
    return value && value->isInt() ? value->asInt() : defaultValue;
}

void UserDefault::setIntegerForKey(const char* key, int value) { store(key, kInteger, value); }

float UserDefault::getFloatForKey(const char* key) { return getFloatForKey(key, 0.0f); }

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    const Json::Value* value = storedValue(key, kFloat);
    // isDouble accepts whole numbers too, so a value written as 2 still reads as 2.0.
    return value && value->isDouble() ? value->asFloat() : defaultValue;
}

// Widening a float to double is exact, so the stored number does not lose precision here.
void UserDefault::setFloatForKey(const char* key, float value) { store(key, kFloat, static_cast<double>(value)); }

double UserDefault::getDoubleForKey(const char* key) { return getDoubleForKey(key, 0.0); }

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    const Json::Value* value = storedValue(key, kDouble);
    return value && value->isDouble() ? value->asDouble() : defaultValue;
}

void UserDefault::setDoubleForKey(const char* key, double value) { store(key, kDouble, value); }

std::string UserDefault::getStringForKey(const char* key) { return getStringForKey(key, std::string()); }

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    const Json::Value* value = storedValue(key, kString);
    return value && value->isString() ? value->asString() : defaultValue;
}

void UserDefault::setStringForKey(const char* key, const std::string& value) { store(key, kString, value); }

void UserDefault::deleteValueForKey(const char* key) {
    // An absent key returns early, which avoids rewriting the file for nothing.
    if (!key || !_values.isMember(key)) return;
    _values.removeMember(key);
    save();
}

void UserDefault::flush() {}

// --- Storage ---

const Json::Value* UserDefault::storedValue(const char* key, const char* type) const {
    if (!key) return nullptr;
    // find takes the key as a begin and end pointer and adds nothing when the key is absent.
    const Json::Value* entry = _values.find(key, key + std::char_traits<char>::length(key));
    if (!entry || !entry->isObject()) return nullptr;
    const Json::Value& storedType = (*entry)["type"];
    // After setIntegerForKey("lives", 3) the tag is "integer", so getFloatForKey("lives") stops
    // here and gives its default.
    if (!storedType.isString() || storedType.asString() != type) return nullptr;
    // The 5 is the length of "value", as find wants the end of the key.
    return entry->find("value", "value" + 5);
}

void UserDefault::store(const char* key, const char* type, const Json::Value& value) {
    if (!key) {
        log("UserDefault: refused a value without a key");
        return;
    }
    Json::Value entry(Json::objectValue);
    entry["type"] = type;
    entry["value"] = value;
    // Replaces the whole entry, so setting a key with another type changes its tag as well.
    _values[key] = entry;
    save();
}

void UserDefault::load() {
    const std::string path = filePath();
    FileUtils* files = FileUtils::getInstance();
    // On a first run there is no file yet; the store starts empty without a log line.
    if (!files->isFileExist(path)) return;
    const std::string text = files->getStringFromFile(path);
    Json::Value root;
    std::string errors;
    // The root must be an object, since the lookups by key rely on it. A refused file leaves the
    // store empty, and the next set writes over it.
    if (!platform::parseJson(text, root, &errors) || !root.isObject()) {
        log("UserDefault: ignoring malformed '%s': %s", path.c_str(), errors.c_str());
        return;
    }
    _values = root;
}

void UserDefault::save() const {
    // Written beside the file, then moved over it, so a failed write never loses the stored values.
    const std::string path = filePath();
    // Staying in the same folder keeps both names on one file system, which a rename needs.
    const std::string temporary = path + ".tmp";
    FileUtils* files = FileUtils::getInstance();
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    // The rename runs only after a complete write. On failure the new values remain in memory, and
    // the next change tries to save them again.
    if (!files->writeStringToFile(Json::writeString(builder, _values), temporary) ||
        !files->renameFile(temporary, path)) {
        log("UserDefault: values not saved to '%s'", path.c_str());
    }
}

}  // namespace engine
