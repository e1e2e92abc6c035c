// The help desk's story list and the notice pictures.
#include <set>

#include "tests/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

// Checks the help desk's story list, which is given only for the right query and headers, and the
// pictures that notices refer to. Some tests go through HTTP, while others read the fixture files
// directly and use them as the expected answer or as a list of what must be served. The query is
// percent-encoded JSON asking for the newest stories first from offset 0, and the refused cases
// each depart from the accepted request in one point.
const char* const kStoriesQuery =
    "/v2/stories/cs_notice?filter=%7B%7D&sort=%7B%22createdAt%22%3A%22-1%22%7D&option=%7B%22offset%22%3A0%7D";
// The server checks the form of this value and of the key below: the tests have it refuse a
// project id of 42 and a key with capital letters.
const char* const kProjectId = "x-project-id: 3f2a9c1e-7b4d-4e8f-9a0b-1c2d3e4f5a6b";
const char* const kApiKey = "x-api-key: 0123456789abcdef01234567";

class DevServerHelpDeskThreadTest : public DevServerFixture {
protected:
    HttpResult ask(const std::string& target, const std::vector<std::string>& headers) {
        // A new client for each call, so that headers set for one case cannot fill in for those
        // left out of the next.
        HttpClient client;
        for (const std::string& header : headers) client.setHeader(header);
        return client.get(url(target));
    }
};

TEST_F(DevServerHelpDeskThreadTest, StoriesNeedTheQueryAndTheFourHeaders) {
    const std::vector<std::string> all = {kProjectId, kApiKey, "accept: application/json", "accept-language: ko"};
    const HttpResult answered = ask(kStoriesQuery, all);
    ASSERT_EQ(answered.code, CURLE_OK);
    EXPECT_EQ(answered.status, 200);
    EXPECT_EQ(json(answered.body), fixture("help_desk_stories.json"));

    struct Case {
        const char* name;
        std::string target;
        std::vector<std::string> headers;
    };
    const Case refused[] = {
        {"no project id", kStoriesQuery, {kApiKey, "accept: application/json", "accept-language: ko"}},
        {"no key", kStoriesQuery, {kProjectId, "accept: application/json", "accept-language: ko"}},
        {"no accept", kStoriesQuery, {kProjectId, kApiKey, "accept-language: ko"}},
        {"no language", kStoriesQuery, {kProjectId, kApiKey, "accept: application/json"}},
        {"key of another form", kStoriesQuery,
         {kProjectId, "x-api-key: 0123456789ABCDEF01234567", "accept: application/json", "accept-language: ko"}},
        {"id of another form", kStoriesQuery,
         {"x-project-id: 42", kApiKey, "accept: application/json", "accept-language: ko"}},
        {"oldest first", "/v2/stories/cs_notice?filter=%7B%7D&sort=%7B%22createdAt%22%3A%221%22%7D&option=%7B%22offset%22%3A0%7D",
         all},
        {"no query", "/v2/stories/cs_notice", all},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        const HttpResult result = ask(c.target, c.headers);
        ASSERT_EQ(result.code, CURLE_OK);
        EXPECT_EQ(result.status, 400);
    }
    // One accepted request and eight refused ones make nine. Refused requests are recorded as
    // well, and the query is not part of the path, so the request without a query counts too.
    EXPECT_EQ(server.requestsTo("/v2/stories/cs_notice").size(), 9u);
}

// What the game's reader is tried against: every case the store skips or mends is in the answer.
TEST_F(DevServerHelpDeskThreadTest, TheStoriesHoldEveryCaseTheGameReads) {
    // Read from the file without a request; the test above has shown that the server's answer
    // equals this file.
    const Json::Value stories = fixture("help_desk_stories.json")["stories"];
    std::set<std::string> languages;
    int deleted = 0, drafts = 0, badDates = 0, marked = 0;
    for (const Json::Value& story : stories) {
        for (const Json::Value& title : story["title"]) languages.insert(title["lang"].asString());
        // A bool adds 0 or 1, so these sums count the stories that meet each condition.
        deleted += story["deleted"].asBool();
        drafts += story["status"].asInt() == 0;
        // A usable date is taken to start with the century, as in 2024. Any other text, an empty
        // one included, counts as a bad date.
        badDates += story["createdAt"].asString().compare(0, 2, "20") != 0;
        for (const Json::Value& text : story["text"]) marked += text["value"].asString().find('<') != std::string::npos;
    }
    EXPECT_EQ(languages, (std::set<std::string>{"en", "ja", "ko", "zh-Hant"}));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(drafts, 1);
    EXPECT_EQ(badDates, 1);
    EXPECT_GT(marked, 0);
}

TEST_F(DevServerHelpDeskThreadTest, NoticePicturesAreServedFromTheirFolder) {
    HttpClient client;
    const HttpResult picture = client.get(url("/cdn/images/notice_banner_101_big.png"));
    ASSERT_EQ(picture.code, CURLE_OK);
    EXPECT_EQ(picture.status, 200);
    // The eight bytes every PNG file starts with, so an error page sent with status 200 would not
    // pass.
    EXPECT_EQ(picture.body.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    for (const char* path : {"/cdn/images/missing.png", "/cdn/images/..%2F..%2Fversion.json"}) {
        EXPECT_EQ(client.get(url(path)).status, 404) << path;
    }

    // Every picture the notice table names is there.
    for (const Json::Value& record : fixture("notice_info.json")["noticeinfo"]) {
        std::vector<std::string> names;
        for (const char* key : {"big_image_name", "small_image_name", "detail_image_name"}) {
            names.push_back(record[key].asString());
        }
        // Depending on its type, the contents field is itself a picture name or a JSON text held
        // in a string. The second kind has to be parsed once more before its image can be read;
        // other types name no picture here.
        const Json::Value& contents = record["contents"];
        if (contents["type"] == "IMAGE") names.push_back(contents["contents"].asString());
        if (contents["type"] == "JSON") names.push_back(json(contents["contents"].asString())["image"].asString());
        for (const std::string& name : names) {
            // A missing or null key reads as an empty string, which means the record has no such
            // picture. Asking for it would request the folder itself.
            if (!name.empty()) EXPECT_EQ(client.get(url("/cdn/images/" + name)).status, 200) << name;
        }
    }
}

}  // namespace
}  // namespace devserver_test
