/*
 * Answers the game's GETs and POSTs by turning each request into an HttpReply. GETs of documents
 * take a scripted answer first and a fixture file second, while archives come straight from the
 * fixtures. POSTs pass through readEnvelope, then the session check, then _answerer, so a
 * malformed body gets a 400 whether or not a session is open. A successful login is what moves the
 * shared state: acceptLogin sets the clock, restarts the action ids and opens a session, although
 * the methods are const. Later POSTs are admitted by the cookie it returned.
 */
#include "devserver/GameRoutes.h"

#include <algorithm>
#include <cctype>

#include "devserver/ErrorCodes.h"
#include "devserver/FixtureFolder.h"
#include "devserver/JsonText.h"
#include "devserver/ScriptBook.h"
#include "devserver/ServerClock.h"
#include "devserver/ServerLog.h"
#include "devserver/SessionBook.h"

namespace devserver {

namespace {
// readEnvelope refuses a POST body unless all three are present as integers.
const char* const kVersionKeys[] = {"baseinfo_version", "eventinfo_version", "geminfo_version"};
// The languages the game ships, each with its own document.
const char* const kLanguages[] = {"ko", "en", "ja", "zh-tw", "th"};

HttpReply jsonReply(const Json::Value& value) {
    HttpReply reply;
    reply.body = writeJson(value);
    return reply;
}

// The status goes out twice, as the HTTP status and as "error_code" in the body, and the reason
// reaches both the log and the client.
HttpReply badRequest(const std::string& path, const std::string& reason) {
    log("%s: bad request: %s", path.c_str(), reason.c_str());
    Json::Value body(Json::objectValue);
    body["error_code"] = kBadRequestStatus;
    body["message"] = reason;
    HttpReply reply = jsonReply(body);
    reply.status = kBadRequestStatus;
    return reply;
}

bool isLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// 8-4-4-4-12 hexadecimal digits.
bool isProjectId(const std::string& id) {
    // 32 digits and 4 dashes make 36. Checking the length first also keeps a shorter text, correct
    // as far as it goes, from passing the loop.
    if (id.size() != 36) return false;
    for (std::size_t at = 0; at < id.size(); ++at) {
        const bool dash = at == 8 || at == 13 || at == 18 || at == 23;
        // Digits of either case pass here, unlike in isApiKey. The cast is needed because isxdigit
        // is undefined for negative char values.
        if (dash ? id[at] != '-' : !std::isxdigit(static_cast<unsigned char>(id[at]))) return false;
    }
    return true;
}

bool isApiKey(const std::string& key) {
    return key.size() == 24 && std::all_of(key.begin(), key.end(), isLowerHex);
}

// Pairs each action's name with the whole action object, in posted order. An empty array is
// accepted and gives no actions. On failure `out` may already hold the actions before the bad one,
// so use it only after true.
bool readPostedActions(const Json::Value& envelope, std::vector<PostedAction>& out, std::string& problem) {
    const Json::Value& actions = member(envelope, "actions");
    if (!actions.isArray()) {
        problem = "\"actions\" is not an array";
        return false;
    }
    for (const auto& action : actions) {
        const Json::Value& name = member(action, "name");
        if (!name.isString() || name.asString().empty()) {
            problem = "an action has no \"name\"";
            return false;
        }
        out.push_back(PostedAction{name.asString(), action});
    }
    return true;
}
}  // namespace

// Fixtures, scripts, sessions and clock are kept as references, so they must outlive this object.
GameRoutes::GameRoutes(const FixtureFolder& fixtures, const ScriptBook& scripts, SessionBook& sessions,
                       ServerClock& clock, const StorePurchaseBook& storePurchases, bool newPlayer)
    : _fixtures(fixtures),
      _scripts(scripts),
      _sessions(sessions),
      _clock(clock),
      _answerer(fixtures, scripts, clock, _ids, storePurchases, newPlayer) {}

HttpReply GameRoutes::document(const std::string& path, const std::string& fixtureName) const {
    ScriptedReply scripted;
    // The empty action name makes the lookup go by path alone. A script of another kind than
    // Answer is logged and passed over, and the fixture is served as if no script were set.
    if (_scripts.find("", path, scripted)) {
        if (scripted.kind == ScriptedReply::Kind::Answer) return jsonReply(scripted.data);
        log("%s: only a scripted answer applies to a document; script ignored", path.c_str());
    }
    HttpReply reply;
    // text() rather than bytes(), so that the server's own address is filled in.
    if (!_fixtures.text(fixtureName, reply.body)) return notFound(path);
    return reply;
}

HttpReply GameRoutes::languageDocument(const std::string& path, const std::string& language) const {
    // Only a listed language becomes part of a file name. The comparison is exact: "zh-tw" is
    // served, "zh-TW" gets the 404.
    for (const char* shipped : kLanguages) {
        if (language == shipped) return document(path, "lang_info_" + language + ".json");
    }
    log("%s: no document for the language '%s'", path.c_str(), language.c_str());
    return notFound(path);
}

HttpReply GameRoutes::archive(const std::string& fileName) const {
    HttpReply reply;
    // The resource archives, and the players' pictures of the portrait fixtures.
    const bool picture = fileName.size() > 4 && fileName.compare(fileName.size() - 4, 4, ".png") == 0;
    // The size check keeps the subtraction in range and wants a name before the extension: "a.png"
    // (5 characters, compared from 1) is a picture, a bare ".png" counts as an archive. Scripts
    // are not consulted for these files.
    reply.contentType = picture ? "image/png" : "application/zip";
    if (!_fixtures.bytes("cdn/" + fileName, reply.body)) return notFound("/cdn/" + fileName);
    return reply;
}

// The game asks for every story, newest first, from the first one on, in its own language, as its project.
HttpReply GameRoutes::helpDeskStories(const HelpDeskRequest& request) const {
    // The three parts are compared as text, not as parsed JSON, so an added space or a number -1
    // in place of "-1" is refused too.
    if (request.filter != "{}" || request.sort != R"({"createdAt":"-1"})" || request.option != R"({"offset":0})") {
        return badRequest(request.path, "the query is not filter {}, sort by createdAt -1, offset 0");
    }
    if (!isProjectId(request.projectId)) return badRequest(request.path, "x-project-id is missing or no UUID");
    if (!isApiKey(request.apiKey)) return badRequest(request.path, "x-api-key is missing or not 24 hex digits");
    if (request.accept != "application/json") return badRequest(request.path, "accept is not application/json");
    if (request.acceptLanguage.empty()) return badRequest(request.path, "accept-language is missing");
    // Goes through document(), so a script set for this path can replace the stories, but only for
    // a request that passed the checks above.
    return document(request.path, "help_desk_stories.json");
}

// The server keeps no game state of its own: nothing is reset, and the game reads nothing of the answer.
HttpReply GameRoutes::userReset(const std::string& userId) const {
    log("/api/reset_user/%s/1: user %s reset to level 1", userId.c_str(), userId.c_str());
    Json::Value body(Json::objectValue);
    body["error_code"] = 0;
    body["result"] = true;
    return jsonReply(body);
}

// The session is checked after the body has been read in full, so a request that is both malformed
// and without a session is answered 400, not with the session code. All actions are answered
// together in one JSON reply.
HttpReply GameRoutes::batch(const std::string& path, const std::string& body, const std::string& cookie) const {
    Json::Value envelope;
    HttpReply refusal;
    if (!readEnvelope(path, body, envelope, refusal)) return refusal;
    std::vector<PostedAction> actions;
    std::string problem;
    if (!readPostedActions(envelope, actions, problem)) return badRequest(path, problem);
    if (!_sessions.admits(cookie)) return sessionEnded(path);
    return jsonReply(_answerer.answer(path, actions));
}

HttpReply GameRoutes::singleEntry(const SingleEntryRoute& route, const std::string& path, const std::string& body,
                                  const std::string& cookie) const {
    Json::Value entry;
    HttpReply refusal;
    if (!readEnvelope(path, body, entry, refusal)) return refusal;
    // A login is let through without a cookie, since the cookie is what it is about to obtain.
    if (!route.opensSession && !_sessions.admits(cookie)) return sessionEnded(path);
    // The flat entry is wrapped as a batch of one, named by the route, so that logins and other
    // single entries are answered by the same code as batches.
    const Json::Value answer = _answerer.answer(path, {PostedAction{route.resultName, entry}});
    HttpReply reply = jsonReply(answer);
    // The cookie depends on the finished answer: a login that was scripted to fail must not open a
    // session. acceptLogin then returns an empty text, and writeReply sends no Set-Cookie.
    if (route.opensSession) reply.setCookie = acceptLogin(answer);
    return reply;
}

HttpReply GameRoutes::notFound(const std::string& path) const {
    log("%s: not found", path.c_str());
    HttpReply reply;
    reply.status = 404;
    reply.contentType = "text/plain";
    reply.body = "not found";
    return reply;
}

// Fills `refusal` only when it returns false, and the caller then returns it unchanged. member()
// gives null for an absent key, so one isInt() test covers both a missing version and one sent as
// text, such as "3".
bool GameRoutes::readEnvelope(const std::string& path, const std::string& body, Json::Value& out,
                              HttpReply& refusal) const {
    if (!parseJson(body, out) || !out.isObject()) {
        refusal = badRequest(path, "the body is not a JSON object");
        return false;
    }
    for (const char* key : kVersionKeys) {
        if (!member(out, key).isInt()) {
            refusal = badRequest(path, std::string("\"") + key + "\" is missing or not an integer");
            return false;
        }
    }
    return true;
}

// The HTTP status stays 200; the client learns of the ended session from the error code inside the
// JSON body.
HttpReply GameRoutes::sessionEnded(const std::string& path) const {
    log("%s: no open session in the cookie; answering %d", path.c_str(), kSessionEndedCode);
    return jsonReply(ActionAnswerer::errorAnswer(kSessionEndedCode));
}

// A refused or failed login opens no session and leaves the clock.
std::string GameRoutes::acceptLogin(const Json::Value& answer) const {
    const Json::Value& code = member(answer, "error_code");
    const Json::Value& result = member(answer, "result");
    // Success needs an integer code of 0 or below and at least one result element. The emptiness
    // test must precede result[0] below, and only that first element is looked at.
    if (!code.isInt() || code.asInt() > 0 || !result.isArray() || result.empty()) return "";
    const Json::Value& data = member(result[0], "data");
    if (!readsTrue(member(data, "result"))) return "";
    const Json::Value& serverTime = member(data, "server_time");
    // Without a whole-number "server_time" the login still counts and the clock runs on as before.
    if (serverTime.isIntegral()) _clock.setTo(serverTime.asInt64());
    const Json::Value& loginId = member(data, "client_action_id");
    // Ids restart at every accepted login, from 0 when the answer names none.
    _ids.startAt(loginId.isInt64() ? loginId.asInt64() : 0);
    // The session is opened last, once no check can fail any more. The value reads like
    // "session_id=dev-session-1; Path=/", and the root path makes the client send it with every
    // request to this server.
    return std::string(SessionBook::cookieName()) + "=" + _sessions.open() + "; Path=/";
}

}  // namespace devserver
