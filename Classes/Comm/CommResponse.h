#pragma once
// The frame every response handler shares: the log line of the data, the walk over "result_list" in
// one of its shapes, and the one restart of a refused action.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <json/value.h>

class CommResponse {
public:
    enum class Shape {
        STANDARD,     // every entry; a refusal stops the walk and restarts; closing step after a full walk
        STANDARD_ANSWER_MESSAGE,  // as STANDARD, the restart's detail being the answer's own "message"
        FIRST_ONLY,   // the first entry only; closing step when it was accepted
        LAST_RESULT,  // every entry; closing step after a full walk when the last one was accepted
        TOLERANT,     // every entry; a refusal is logged and the walk goes on; never a restart
        TOLERANT_ERROR_LINE,  // as TOLERANT, with the failure text as a plain error line, not a failed check
        CHECKED,      // every entry; a refusal stops the walk as a failed check, without a restart
        UNCHECKED,    // every entry; "result" is not read
        TRUTHY,       // as STANDARD, the entry's own truth deciding: null, false, 0 and empty texts, lists and
                      // objects refuse, any other value passes; "result" is not read
        TRUTHY_UNLESS_REFUSED,  // as TRUTHY for an object without "result"; an object with one passes only when
                                // it is true, and an entry that is no object refuses
    };
    using EntryStep = std::function<void(Json::Value& entry)>;
    using ClosingStep = std::function<void()>;
    // A refusal the player is told of instead of a restart: its "error_code" and the UI text key shown.
    struct ToldRefusal {
        int64_t errorCode;
        const char* textKey;
    };

    // "<handler> : <styled data>", credentials masked, on the screen log (level 16) and the engine log; a
    // large answer as its summary (CommAnswerSummary), and whole only as a debug line.
    static void logData(const char* handler, const Json::Value& data);
    // The walk. A "result_list" that is absent or not a list is a refusal, never a success; a refusal of a
    // checked or tolerant walk reports failureText as a failed check. Returns
    // true when the walk ended without a refusal that stopped it.
    static bool walk(Shape shape, const std::string& failureText, Json::Value& data, const EntryStep& entryStep,
                     const ClosingStep& closingStep = ClosingStep(), const char* tolerantText = nullptr);
    // As walk in shape STANDARD, except that a first refusal with one of the told codes shows its text in an
    // OK box (when a stage exists) and ends the walk without a restart; the entries from it on go unread.
    static bool walkTellingRefusals(const std::string& failureText, Json::Value& data,
                                    std::initializer_list<ToldRefusal> told, const EntryStep& entryStep);
    // As walkTellingRefusals, a first refusal with one of the codes handed to refusalStep with its code
    // instead of a box: for refusals a screen shows in its own way.
    using RefusalStep = std::function<void(int64_t errorCode)>;
    static bool walkTakingRefusals(const std::string& failureText, Json::Value& data,
                                   const std::vector<int64_t>& codes, const RefusalStep& refusalStep,
                                   const EntryStep& entryStep);
    // The data logged under the handler's name and walked with its first maxSteps entries only: entries
    // that start requests or work of their own must not multiply with the server's list. The entries past
    // them are dropped unread, before anything else touches them (a drop is logged); the kept ones are
    // moved out of data, which afterwards holds nothing to read.
    static bool walkBounded(Shape shape, const std::string& failureText, Json::Value& data, std::size_t maxSteps,
                            const char* handler, const EntryStep& entryStep);
    // The list nested as the first entry of "result_list": every one of its entries must be accepted, or the
    // first refused one restarts with its "message" and nothing is handed on. An answer without that first
    // entry, or whose first entry is no list, is a refusal too. Returns true when listStep had the list.
    static bool walkNested(const std::string& failureText, Json::Value& data, const EntryStep& listStep);
    // The stage's restart with the reason and the server's detail; logged when no stage exists.
    static void restart(const std::string& reason, const std::string& detail);
    // A copy of the first maxEntries entries of a server list (an empty list for anything else); the
    // entries past them are logged as dropped under the list's name.
    static Json::Value boundedList(const Json::Value& list, std::size_t maxEntries, const char* listName);
    // data["attachment"][index][key] as a 64-bit integer; 0 without one. An element answering several
    // actions of a name carries their attachments in order: entry i goes with attachment i.
    static int64_t attachedValue(const Json::Value& data, const char* key, Json::ArrayIndex index = 0);
    // "result" read as the JSON library's boolean conversion would, without its throws.
    static bool isAccepted(const Json::Value& entry);
    // A value's own truth: null, false, 0 and empty texts, lists and objects are false.
    static bool isTruthy(const Json::Value& value);

private:
    // data with its first maxEntries list entries moved in and its other members copied; the entries past
    // them stay where they are.
    static Json::Value takeBounded(Json::Value& data, std::size_t maxEntries, const char* handler);
    // A checked or tolerant walk's failed check, or the restart of every other shape.
    static void refuse(Shape shape, const std::string& failureText, const std::string& detail);
};
