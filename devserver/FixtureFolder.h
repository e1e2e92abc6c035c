#pragma once
// The fixture files the server answers from. JSON fixtures may say "${BASE_URL}" where the
// server's own address belongs ("http://127.0.0.1:<port>").
#include <json/json.h>

#include <string>

namespace devserver {

class FixtureFolder {
public:
    FixtureFolder(const std::string& folder, const std::string& baseUrl);

    const std::string& folder() const { return _folder; }

    // `name` is relative to the folder ("version.json", "actions/user_home_get.json"); names that
    // climb out of it are refused.
    bool has(const std::string& name) const;
    bool bytes(const std::string& name, std::string& out) const;
    // The file's text with the base address filled in.
    bool text(const std::string& name, std::string& out) const;
    bool json(const std::string& name, Json::Value& out) const;

private:
    bool resolve(const std::string& name, std::string& path) const;

    std::string _folder;  // ends with "/"
    std::string _baseUrl;
};

}  // namespace devserver
