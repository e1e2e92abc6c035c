#pragma once
// Builds the answer envelope for posted actions: one result element per action, from the
// scripts, else the action's fixture, else an accepted "result_list".
#include <json/json.h>

#include <string>
#include <vector>

namespace devserver {

class FixtureFolder;
class ScriptBook;
struct ScriptedReply;

struct PostedAction {
    std::string name;    // the result name: the action's "name", or the path's for single entries
    Json::Value action;  // the posted object
};

class ActionAnswerer {
public:
    ActionAnswerer(const FixtureFolder& fixtures, const ScriptBook& scripts);

    Json::Value answer(const std::string& path, const std::vector<PostedAction>& actions) const;
    // A whole-answer error; "result" is there (empty) so that the client reads the code.
    static Json::Value errorAnswer(int code);

private:
    Json::Value element(const PostedAction& posted, const ScriptedReply* reply) const;
    Json::Value defaultData(const PostedAction& posted) const;

    const FixtureFolder& _fixtures;
    const ScriptBook& _scripts;
};

}  // namespace devserver
