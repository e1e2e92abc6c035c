#pragma once
// A development server started for each test, with helpers to build bodies and read answers.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/JsonText.h"
#include "devserver/ServerLog.h"
#include "tests/devserver/HttpClient.h"
#include "tests/support/JsonText.h"

namespace devserver_test {

using testkit::json;

// The three data versions every posted body carries.
inline Json::Value withVersions(Json::Value body) {
    body["baseinfo_version"] = 1;
    body["eventinfo_version"] = 1;
    body["geminfo_version"] = 1;
    return body;
}

inline std::string batchBody(const std::vector<std::string>& actionTexts) {
    Json::Value body(Json::objectValue);
    body["actions"] = Json::Value(Json::arrayValue);
    for (const auto& text : actionTexts) body["actions"].append(json(text));
    return devserver::writeJson(withVersions(body));
}

// The fixture file as the server reads it.
inline Json::Value fixture(const std::string& name) {
    std::ifstream file(std::string(PELLMOOR_SERVER_FIXTURES) + name);
    std::stringstream text;
    text << file.rdbuf();
    return json(text.str().c_str());
}

inline std::string loginBody() {
    return devserver::writeJson(withVersions(json(R"({"device_type": "android", "login_id": 0, "serial": 1})")));
}

class DevServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        devserver::serverLog().setEcho(false);
        devserver::serverLog().clear();
        ASSERT_TRUE(server.start());
    }

    std::string url(const std::string& path) const { return server.baseUrl() + path; }

    // Logs in through the developer login so that the client's cookie engine holds the session.
    void logIn(HttpClient& client) {
        const HttpResult result = client.post(url("/api/login"), loginBody());
        ASSERT_EQ(result.code, CURLE_OK);
        ASSERT_EQ(result.setCookies.size(), 1u);
    }

    devserver::DevServer server;
};

}  // namespace devserver_test
