#pragma once
// What a test wants the server to answer for an action name or a path, in place of the default.
#include <json/json.h>

#include <string>

namespace devserver {

struct ScriptedReply {
    enum class Kind {
        Answer,        // the result element's "data" (on a GET path: the whole document)
        Refusal,       // every "result_list" entry refused with "message"
        ElementError,  // the result element carries "error_code" `code`
        AnswerError,   // the whole answer carries "error_code" `code` and an empty "result"
        WholeAnswer,   // the whole answer is `data`, whatever its shape (a broken envelope for a client)
    };

    static ScriptedReply answer(const Json::Value& data);
    static ScriptedReply refusal(const std::string& message);
    static ScriptedReply elementError(int code);
    static ScriptedReply answerError(int code);
    static ScriptedReply wholeAnswer(const Json::Value& answer);

    Kind kind = Kind::Answer;
    Json::Value data;
    std::string message;
    int code = 0;
};

}  // namespace devserver
