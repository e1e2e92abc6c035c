#pragma once
// What the server answers on each of the game's paths, faults aside.
#include <string>

#include "devserver/ActionAnswerer.h"
#include "devserver/ClientActionIds.h"
#include "devserver/HttpReply.h"

namespace devserver {

class FixtureFolder;
class ScriptBook;
class ServerClock;
class SessionBook;
class StorePurchaseBook;

// What the help-desk story service checks of a request: the query's three parts as decoded, and the
// headers it needs (empty when absent).
struct HelpDeskRequest {
    std::string path;
    std::string filter;
    std::string sort;
    std::string option;
    std::string projectId;
    std::string apiKey;
    std::string accept;
    std::string acceptLanguage;
};

// A path whose body is one flat entry rather than a batch.
struct SingleEntryRoute {
    const char* resultName;
    bool opensSession;  // the logins
};

class GameRoutes {
public:
    GameRoutes(const FixtureFolder& fixtures, const ScriptBook& scripts, SessionBook& sessions, ServerClock& clock,
               const StorePurchaseBook& storePurchases, bool newPlayer);

    // GET of a static document: the path's scripted answer, else the fixture file.
    HttpReply document(const std::string& path, const std::string& fixtureName) const;
    // GET of the language document of one of the game's languages ("lang_info_<language>.json"); 404 for
    // any other language.
    HttpReply languageDocument(const std::string& path, const std::string& language) const;
    // GET of a resource archive or a player's picture (".png") from the fixtures' "cdn/" folder.
    HttpReply archive(const std::string& fileName) const;
    // GET of the help-desk stories: "help_desk_stories.json" for a well-formed request, else 400.
    HttpReply helpDeskStories(const HelpDeskRequest& request) const;
    // GET of the developer menu's level reset: accepted for any user, recorded like every request.
    HttpReply userReset(const std::string& userId) const;
    // POST of "actions" to a batching path.
    HttpReply batch(const std::string& path, const std::string& body, const std::string& cookie) const;
    HttpReply singleEntry(const SingleEntryRoute& route, const std::string& path, const std::string& body,
                          const std::string& cookie) const;
    HttpReply notFound(const std::string& path) const;

private:
    bool readEnvelope(const std::string& path, const std::string& body, Json::Value& out, HttpReply& refusal) const;
    HttpReply sessionEnded(const std::string& path) const;
    // An accepted login opens a session, sets the clock to the time it told and starts the client action ids
    // from its own; the cookie, else empty.
    std::string acceptLogin(const Json::Value& answer) const;

    const FixtureFolder& _fixtures;
    const ScriptBook& _scripts;
    SessionBook& _sessions;
    ServerClock& _clock;
    mutable ClientActionIds _ids;  // before the answerer, which notes into it
    ActionAnswerer _answerer;
};

}  // namespace devserver
