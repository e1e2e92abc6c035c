#pragma once
// The key/value store: typed values in "UserDefault.json" of the writable folder, written through on
// every set so that they survive a restart without flush. A key stored with another type reads as the
// default.
#include <string>

#include <json/value.h>

namespace engine {

class UserDefault {
public:
    // The first call after destroyInstance() reads the file again.
    static UserDefault* getInstance();
    static void destroyInstance();

    bool getBoolForKey(const char* key);
    bool getBoolForKey(const char* key, bool defaultValue);
    void setBoolForKey(const char* key, bool value);

    int getIntegerForKey(const char* key);
    int getIntegerForKey(const char* key, int defaultValue);
    void setIntegerForKey(const char* key, int value);

    float getFloatForKey(const char* key);
    float getFloatForKey(const char* key, float defaultValue);
    void setFloatForKey(const char* key, float value);

    double getDoubleForKey(const char* key);
    double getDoubleForKey(const char* key, double defaultValue);
    void setDoubleForKey(const char* key, double value);

    std::string getStringForKey(const char* key);
    std::string getStringForKey(const char* key, const std::string& defaultValue);
    void setStringForKey(const char* key, const std::string& value);

    void deleteValueForKey(const char* key);
    // Every set is already on disk; kept for the callers that ask for it.
    void flush();

    static std::string filePath();

private:
    UserDefault();

    // The stored value of `key` when it has `type`, else null.
    const Json::Value* storedValue(const char* key, const char* type) const;
    void store(const char* key, const char* type, const Json::Value& value);
    void load();
    void save() const;

    Json::Value _values{Json::objectValue};  // key -> {"type": ..., "value": ...}
};

}  // namespace engine
