// The static documents, the resource list and its archives, the developer server list and level reset.
#include "tests/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

// Sends real HTTP requests to a development server and checks the documents, zip archives, server
// list and reset answers that come back. The base fixture starts a server for each test, url()
// puts that server's address in front of a path, and json() parses what the client received. No
// test here logs in, so these paths have to answer a client that holds no session. Two tests
// change the server itself, one by scripting answers and one by stopping it and starting it with
// other options; each test has its own server object, so neither change reaches the next test.
class DevServerDocumentsThreadTest : public DevServerFixture {};

TEST_F(DevServerDocumentsThreadTest, EachStaticPathServesItsDocument) {
    struct Case {
        const char* path;
        const char* versionKey;
        const char* contentKey;
    };
    // Only the presence of the two keys is checked, not their values. The pairs are not uniform:
    // /api/version carries nothing but version numbers, so its second key is one more of them, and
    // the getDdrInfo document is recognised by result instead of a version.
    const Case cases[] = {
        {"/api/version", "geminfo_version", "noticeinfo_version"},
        {"/api/getBaseInfo/", "baseinfo_version", "factor_list"},
        {"/api/getLangInfo/ko", "langinfo_version", "langinfo"},
        {"/api/getEventInfo/KR", "eventinfo_version", "eventinfo"},
        {"/api/getNoticeInfo/ko/KR", "noticeinfo_version", "noticeinfo"},
        {"/api/getDdrInfo/1/android/ko/HD", "result", "ddrinfo"},
    };
    HttpClient client;
    for (const Case& c : cases) {
        const HttpResult result = client.get(url(c.path));
        // A failed transfer ends the whole test, because there would be no body to parse; a wrong
        // status only marks the path and lets the loop go on.
        ASSERT_EQ(result.code, CURLE_OK) << c.path;
        EXPECT_EQ(result.status, 200) << c.path;
        const Json::Value document = json(result.body);
        EXPECT_TRUE(document.isMember(c.versionKey)) << c.path;
        EXPECT_TRUE(document.isMember(c.contentKey)) << c.path;
    }
}

// A player who chose Korean reads Korean names: each language the game ships has its own document.
TEST_F(DevServerDocumentsThreadTest, EachLanguageGetsItsOwnLanguageDocument) {
    // The five names all differ, so a server that gave the same document for every language would
    // fail for at least four of them.
    const std::pair<const char*, const char*> bearByLanguage[] = {
        {"ko", "곰"}, {"en", "Bear"}, {"ja", "クマ"}, {"zh-tw", "熊熊"}, {"th", "หมี"}};
    HttpClient client;
    for (const auto& [language, bear] : bearByLanguage) {
        SCOPED_TRACE(language);
        const Json::Value document = json(client.get(url(std::string("/api/getLangInfo/") + language)).body);
        // Stays empty when no entry has both the type and the id, so a missing toy fails the
        // comparison instead of passing unnoticed. If several entries matched, the last would
        // count.
        std::string toy11;
        for (const Json::Value& entry : document["langinfo"]) {
            if (entry["type"] == "TOY_NAME" && entry["id"] == 11) toy11 = entry["name"].asString();
        }
        EXPECT_EQ(toy11, bear);
    }
    // The last part of the path has to be one of the known language codes. An unknown code, a
    // parent folder and a code with a file ending are all answered with 404.
    for (const char* other : {"/api/getLangInfo/fr", "/api/getLangInfo/..", "/api/getLangInfo/en.json"}) {
        EXPECT_EQ(client.get(url(other)).status, 404) << other;
    }
}

TEST_F(DevServerDocumentsThreadTest, PathsOutsideTheGamesAreNotFound) {
    HttpClient client;
    // The second path differs from the one served above only by its missing final slash, so that
    // slash is part of the address. In the last path the slash is written as %2F, which keeps it
    // inside one path segment and leaves the decoding to the server.
    for (const char* path : {"/api/getLangInfo/", "/api/getBaseInfo", "/api/unknown", "/cdn/missing.zip",
                             "/cdn/..%2Fversion.json"}) {
        const HttpResult result = client.get(url(path));
        ASSERT_EQ(result.code, CURLE_OK) << path;
        EXPECT_EQ(result.status, 404) << path;
    }
    EXPECT_EQ(client.post(url("/api/house_actions"), "{}").status, 404);
}

TEST_F(DevServerDocumentsThreadTest, TheListedArchivesAreServedWithTheirListedSizes) {
    HttpClient client;
    const Json::Value list = json(client.get(url("/api/getDdrInfo/1/android/ko/HD")).body);
    ASSERT_TRUE(list["ddrinfo"].isArray());
    // Without this check an empty list would pass, since the loop below would then compare
    // nothing.
    ASSERT_FALSE(list["ddrinfo"].empty());
    for (const Json::Value& entry : list["ddrinfo"]) {
        const std::string cdnUrl = entry["cdn_url"].asString();
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test: 0 means the address begins with this server's /cdn/ folder, and anything
        // else gives npos.
        EXPECT_EQ(cdnUrl.rfind(server.baseUrl() + "/cdn/", 0), 0u) << cdnUrl;
        const HttpResult archive = client.get(cdnUrl);
        ASSERT_EQ(archive.code, CURLE_OK);
        EXPECT_EQ(archive.status, 200);
        EXPECT_EQ(static_cast<int>(archive.body.size()), entry["file_size"].asInt()) << cdnUrl;
        // These four bytes open the first file record of a zip. An archive without any entries
        // starts differently and would fail here too.
        EXPECT_EQ(archive.body.compare(0, 4, "PK\x03\x04"), 0) << "not a zip archive: " << cdnUrl;
    }
}

TEST_F(DevServerDocumentsThreadTest, AScriptedAnswerReplacesTheDocumentOfItsPathOnly) {
    server.scriptPath("/api/getLangInfo/ja", devserver::ScriptedReply::answer(json(R"({"langinfo_version": 9})")));
    // A refusal has no meaning for a document path. The last expectation of this test shows that
    // it is passed over and the usual document is still served.
    server.scriptPath("/api/version", devserver::ScriptedReply::refusal("documents take answers only"));
    HttpClient client;
    EXPECT_EQ(json(client.get(url("/api/getLangInfo/ja")).body), json(R"({"langinfo_version": 9})"));
    EXPECT_EQ(json(client.get(url("/api/getLangInfo/ko")).body)["langinfo_version"].asInt(), 1);
    EXPECT_EQ(json(client.get(url("/api/version")).body)["baseinfo_version"].asInt(), 1);
}

TEST_F(DevServerDocumentsThreadTest, AnotherFixtureFolderCanBeGiven) {
    // The folder is an option of start(), and start() fails on a running server, so the server has
    // to be stopped first.
    server.stop();
    devserver::DevServerOptions options;
    options.fixtures = "/nonexistent-fixtures";
    ASSERT_TRUE(server.start(options));
    HttpClient client;
    EXPECT_EQ(client.get(url("/api/version")).status, 404);
    // SetUp clears the log, so this entry comes from the request above. It shows the missing
    // file's full path, with the name joined to the given folder.
    EXPECT_TRUE(devserver::serverLog().contains("/nonexistent-fixtures/version.json"));
}

TEST_F(DevServerDocumentsThreadTest, TheServerListNamesThisServerAsDevKrAfterADisabledEntry) {
    HttpClient client;
    const HttpResult result = client.get(url("/dev/server_list.json"));
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.status, 200);
    const Json::Value list = json(result.body);
    ASSERT_TRUE(list.isArray());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0]["enable"].asBool());
    EXPECT_EQ(list[1]["server_name"].asString(), "dev_KR");
    EXPECT_TRUE(list[1]["enable"].asBool());
    // The port is chosen when the server starts, so the listed address has to follow the running
    // server and cannot be a fixed text.
    EXPECT_EQ(list[1]["url"].asString(), server.baseUrl());
    // One server without a port.
    EXPECT_EQ(list[2]["url"].asString().find(':', list[2]["url"].asString().find("//")), std::string::npos);
}

TEST_F(DevServerDocumentsThreadTest, ALevelResetIsAnsweredForAnyUserAndRecorded) {
    HttpClient client;
    const HttpResult reset = client.get(url("/api/reset_user/1001/1"));
    ASSERT_EQ(reset.code, CURLE_OK);
    EXPECT_EQ(reset.status, 200);
    EXPECT_TRUE(json(reset.body)["result"].asBool());
    EXPECT_EQ(server.requestsTo("/api/reset_user/1001/1").size(), 1u);
    EXPECT_TRUE(devserver::serverLog().contains("user 1001 reset to level 1"));
    // The user part of the path has to be a number; other text is answered as an unknown path.
    EXPECT_EQ(client.get(url("/api/reset_user/abc/1")).status, 404);
}

}  // namespace
}  // namespace devserver_test
