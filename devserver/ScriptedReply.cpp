/*
 * Builds scripted replies through named factories that set the kind and the one field belonging to
 * it, leaving the rest at their defaults. Answer and WholeAnswer share `data`, and both error
 * kinds share `code`, so a reader must look at `kind` before using either field.
 */
#include "devserver/ScriptedReply.h"

namespace devserver {

namespace {
ScriptedReply ofKind(ScriptedReply::Kind kind) {
    ScriptedReply reply;
    reply.kind = kind;
    return reply;
}
}  // namespace

ScriptedReply ScriptedReply::answer(const Json::Value& data) {
    ScriptedReply reply = ofKind(Kind::Answer);
    reply.data = data;
    return reply;
}

ScriptedReply ScriptedReply::refusal(const std::string& message) {
    ScriptedReply reply = ofKind(Kind::Refusal);
    reply.message = message;
    return reply;
}

ScriptedReply ScriptedReply::elementError(int code) {
    ScriptedReply reply = ofKind(Kind::ElementError);
    reply.code = code;
    return reply;
}

ScriptedReply ScriptedReply::answerError(int code) {
    ScriptedReply reply = ofKind(Kind::AnswerError);
    reply.code = code;
    return reply;
}

ScriptedReply ScriptedReply::wholeAnswer(const Json::Value& answer) {
    ScriptedReply reply = ofKind(Kind::WholeAnswer);
    reply.data = answer;
    return reply;
}

}  // namespace devserver
