#pragma once
// The scripted replies tests have set, by action name and by path; shared with the server threads.
#include <map>
#include <mutex>
#include <string>

#include "devserver/ScriptedReply.h"

namespace devserver {

class ScriptBook {
public:
    void setForAction(const std::string& actionName, const ScriptedReply& reply);
    void setForPath(const std::string& pathPattern, const ScriptedReply& reply);
    void clear();

    // The reply for an action (or result) name posted to `path`: the action's script wins over
    // the most specific path script. An empty name looks up the path alone.
    bool find(const std::string& actionName, const std::string& path, ScriptedReply& out) const;

private:
    mutable std::mutex _mutex;  // guards both maps
    std::map<std::string, ScriptedReply> _byAction;
    std::map<std::string, ScriptedReply> _byPath;
};

}  // namespace devserver
