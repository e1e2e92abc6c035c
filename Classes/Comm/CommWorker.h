#pragma once
// The server client's worker thread: takes consecutive queued actions for one address into one body,
// posts it, retries a failed post up to four attempts in all with a growing connect time-out, judges the
// answer by its error code and hands each result element, with its own action's attachment, to the
// dispatch. Sent actions leave the queue only once an answer has been read, and only while the queue is
// still the one the body was taken from.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <json/value.h>

#include "Comm/CommStyledText.h"
#include "Comm/zeloCurl.h"

class Comm;

class CommWorker {
public:
    CommWorker(Comm& client, const zeloCurl::TimeOuts& timeOuts);
    void run();

private:
    struct Body {
        std::string url;
        bool batched = false;
        Json::Value single;  // a single-entry body: the action itself, the versions stamped into it
        // A batch's text up to its versions, written from the queued actions without copying them; the
        // masked text only when an action holds a credential.
        CommStyledText batch;
        CommStyledText maskedBatch{true};
        Json::Value versions;  // a batch's, stamped on every attempt
        std::string names;
        std::vector<std::string> actionNames;  // batch order
        std::vector<Json::Value> attachments;  // batch order; null where the action had none
        std::size_t count = 0;
        uint64_t generation = 0;
        int attempts = 0;
        bool gemVersionRead = false;
        int gemVersion = 0;
    };

    // Steps of one pass; false when the loop ends.
    bool takeBody();
    void buildBody();
    bool appendBatchEntry(const std::string& url, const Json::Value& action);
    void writeBatch(CommStyledText& text) const;
    void stampVersions();
    CommStyledText bodyText(bool masked) const;
    void postBody();
    void retry(const char* logPrefix);
    void pauseBeforeRetry();
    // The answer's elements are moved on to the handlers.
    void acceptAnswer(Json::Value& answer);
    bool removeSentRequests();
    void judgeErrorCode(Json::Value& answer);
    void dispatch(Json::Value& answer);
    void failHomeWithoutAnswer(bool homeAnswered);
    Json::Value attachmentsFor(const std::string& name, std::size_t nthOfName, std::size_t elementsOfName) const;
    void shutDown(const std::string& textKey, int errorCode, const std::string& logText, bool clearLog,
                  bool dataReset);
    void forgetBody();
    bool isBodyOfCurrentQueue();

    Comm& _client;
    zeloCurl _http;
    Body _body;
};
