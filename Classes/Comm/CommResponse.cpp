/*
 * Checks the entries of a server answer and passes the accepted ones to the calling handler's
 * step. The walk is the core: the variants that take refusals or bound the list first shorten it
 * and then run the same walk, while the nested one does its own check. A refusal ends either in a
 * log line or in a restart of the stage, as the shape decides. Steps run while the list is being
 * read, so work done for earlier entries stands when a later one is refused; only the nested
 * variant checks everything first. Nothing is kept between calls, but the caller's data may be
 * shortened or moved from.
 */
#include "Comm/CommResponse.h"

#include <algorithm>
#include <vector>

#include "Comm/CommAnswerSummary.h"
#include "Comm/CommLogMask.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Town/StageInterface.h"
#include "UI/MsgBox.h"
#include "engine/actions/ActionInstant.h"

namespace {

const char* const kResultList = "result_list";

// An object whose "result" says true, or a non-empty object that says nothing of itself: a "result" of
// null, or an entry that is no object, is no success.
bool isAcceptedUnlessRefused(const Json::Value& entry) {
    if (!entry.isObject()) return false;
    // {"id": 5} passes and {} does not; once "result" is present it alone decides, so {"id": 5,
    // "result": null} is refused.
    return entry.isMember("result") ? CommResponse::isAccepted(entry) : !entry.empty();
}

bool entryAccepted(CommResponse::Shape shape, const Json::Value& entry) {
    switch (shape) {
        case CommResponse::Shape::UNCHECKED: return true;
        case CommResponse::Shape::TRUTHY: return CommResponse::isTruthy(entry);
        case CommResponse::Shape::TRUTHY_UNLESS_REFUSED: return isAcceptedUnlessRefused(entry);
        // Takes in the shapes that read "result", the tolerant and checked ones included; they
        // differ in what follows a refusal, not in the test.
        default: return CommResponse::isAccepted(entry);
    }
}

}  // namespace

void CommResponse::logData(const char* handler, const Json::Value& data) {
    if (!CommAnswerSummary::isLarge(data)) {
        GameLog::info("%s : %s", handler, CommLogMask::styled(data).c_str());
        return;
    }
    GameLog::info("%s : %s", handler, CommLogMask::styled(CommAnswerSummary::bounded(data)).c_str());
    // The debug test comes first so that a large answer is not masked and styled in full for a
    // line nobody prints.
    if (GameLog::isDebugOn()) GameLog::debug("%s : %s", handler, CommLogMask::styled(data).c_str());
}

bool CommResponse::isAccepted(const Json::Value& entry) { return isTruthy(SafeJson::member(entry, "result")); }

bool CommResponse::isTruthy(const Json::Value& value) {
    if (value.isBool()) return value.asBool();
    if (value.isNumeric()) return value.asDouble() != 0.0;
    // Only emptiness counts for a text, so "0" and "false" are true.
    if (value.isString()) return !value.asString().empty();
    if (value.isArray() || value.isObject()) return !value.empty();
    return false;
}

void CommResponse::restart(const std::string& reason, const std::string& detail) {
    if (StageInterface* stage = StageInterface::instance()) {
        stage->logAndRestart(reason, detail);
        return;
    }
    // Without a stage this returns with nothing restarted, so callers have to stop their own work
    // after it.
    GameLog::error("%s (%s) with no stage to restart", reason.c_str(), detail.c_str());
}

// The detail goes no further than the restart; the two logging branches report failureText alone.
void CommResponse::refuse(Shape shape, const std::string& failureText, const std::string& detail) {
    // A tolerant handler never restarts, not even for an answer without its list.
    if (shape == Shape::CHECKED || shape == Shape::TOLERANT) {
        GAME_FAILED_CHECK(failureText.c_str());
        return;
    }
    if (shape == Shape::TOLERANT_ERROR_LINE) {
        GameLog::error("%s", failureText.c_str());
        return;
    }
    restart(failureText, detail);
}

bool CommResponse::walk(Shape shape, const std::string& failureText, Json::Value& data, const EntryStep& entryStep,
                        const ClosingStep& closingStep, const char* tolerantText) {
    // Membership is tested first because indexing a missing name would insert it. The pointer
    // leads into data itself, so a step changes the caller's entries in place.
    Json::Value* list = data.isObject() && data.isMember(kResultList) ? &data[kResultList] : nullptr;
    if (!list || !list->isArray()) {
        refuse(shape, failureText, "result_list missing");
        return false;
    }
    // A refusal leaves the FIRST_ONLY and LAST_RESULT walks before the closing test, so at that
    // test the flag is still false for them only when the list was empty.
    bool lastAccepted = false;
    for (Json::Value& entry : *list) {
        const bool accepted = entryAccepted(shape, entry);
        if (!accepted && shape == Shape::TOLERANT) {
            // The line is written only when the caller gave a tolerantText; failureText is not
            // used for a single skipped entry of this shape.
            if (tolerantText) GAME_FAILED_CHECK(tolerantText);
            continue;
        }
        if (!accepted && shape == Shape::TOLERANT_ERROR_LINE) {
            GameLog::error("%s", failureText.c_str());
            continue;
        }
        if (!accepted) {
            const Json::Value& detailed = shape == Shape::STANDARD_ANSWER_MESSAGE ? data : entry;
            refuse(shape, failureText, SafeJson::getString(detailed, "message"));
            return false;
        }
        lastAccepted = true;
        if (entryStep) entryStep(entry);
        if (shape == Shape::FIRST_ONLY) break;
    }
    // An empty list is no refusal: STANDARD runs its closing step for it, FIRST_ONLY and
    // LAST_RESULT do not, and the walk returns true in each case.
    const bool runClosing = (shape != Shape::FIRST_ONLY && shape != Shape::LAST_RESULT) || lastAccepted;
    if (runClosing && closingStep) closingStep();
    return true;
}

bool CommResponse::walkTellingRefusals(const std::string& failureText, Json::Value& data,
                                       std::initializer_list<ToldRefusal> told, const EntryStep& entryStep) {
    std::vector<int64_t> codes;
    for (const ToldRefusal& refusal : told) codes.push_back(refusal.errorCode);
    // Copying an initializer_list copies no elements: the step still reads the caller's array.
    // That holds because the step is used only during this call, so it must not be stored for
    // later.
    return walkTakingRefusals(failureText, data, codes, [told](int64_t code) {
        const ToldRefusal* tell = nullptr;
        for (const ToldRefusal& refusal : told) {
            // The search runs to the end, so the last text wins if a code is listed twice.
            if (refusal.errorCode == code) tell = &refusal;
        }
        StageInterface* stage = StageInterface::instance();
        if (tell && stage) stage->showMessage(STR::getUIText(tell->textKey), MsgBox::TYPE_OK, "", 0.f);
    }, entryStep);
}

bool CommResponse::walkTakingRefusals(const std::string& failureText, Json::Value& data,
                                      const std::vector<int64_t>& codes, const RefusalStep& refusalStep,
                                      const EntryStep& entryStep) {
    Json::Value* list = data.isObject() && data.isMember(kResultList) ? &data[kResultList] : nullptr;
    bool taken = false;
    int64_t code = 0;
    // Index of the first refused entry; it equals the list's size when every entry is accepted.
    Json::ArrayIndex refused = 0;
    if (list && list->isArray()) {
        while (refused < list->size() && isAccepted((*list)[refused])) ++refused;
        if (refused < list->size()) {
            code = SafeJson::getInt64((*list)[refused], "error_code");
            taken = std::find(codes.begin(), codes.end(), code) != codes.end();
        }
    }
    // A missing list, a list without a refusal and a refusal with another code all go the usual
    // way, restart included.
    if (!taken) return walk(Shape::STANDARD, failureText, data, entryStep);
    // Cuts the refused entry and all after it, so the walk cannot restart over them. With five
    // entries and the third refused, the first two are stepped, three are dropped, and then
    // refusalStep gets the code. The caller's list stays shortened.
    list->resize(refused);
    walk(Shape::STANDARD, failureText, data, entryStep);
    // Called without a test for an empty function, unlike entryStep, so a callable one is
    // required.
    refusalStep(code);
    return false;
}

bool CommResponse::walkNested(const std::string& failureText, Json::Value& data, const EntryStep& listStep) {
    Json::Value* list = data.isObject() && data.isMember(kResultList) ? &data[kResultList] : nullptr;
    if (!list || !list->isArray() || list->empty() || !(*list)[0].isArray()) {
        restart(failureText, "result_list holds no list");
        return false;
    }
    Json::Value& entries = (*list)[0];
    // All entries are checked before listStep sees the list, so a refusal leaves nothing half
    // done. An empty inner list passes and is handed on as it is.
    for (const Json::Value& entry : entries) {
        if (isAccepted(entry)) continue;
        restart(failureText, SafeJson::getString(entry, "message"));
        return false;
    }
    if (listStep) listStep(entries);
    return true;
}

bool CommResponse::walkBounded(Shape shape, const std::string& failureText, Json::Value& data, std::size_t maxSteps,
                               const char* handler, const EntryStep& entryStep) {
    // The kept data is local to this call, so a step that needs an entry later must copy it.
    Json::Value kept = takeBounded(data, maxSteps, handler);
    logData(handler, kept);
    return walk(shape, failureText, kept, entryStep);
}

Json::Value CommResponse::takeBounded(Json::Value& data, std::size_t maxEntries, const char* handler) {
    Json::Value* list = data.isObject() && data.isMember(kResultList) ? &data[kResultList] : nullptr;
    // An answer without a list is moved on whole, so the walk that follows still finds it missing
    // and refuses it.
    if (!list || !list->isArray() || list->size() <= maxEntries) return std::move(data);
    Json::Value kept(Json::objectValue);
    for (const std::string& name : data.getMemberNames()) {
        // The other members go along because handlers read them beside the list, as attachedValue
        // does with "attachment".
        if (name != kResultList) kept[name] = data[name];
    }
    Json::Value& entries = kept[kResultList] = Json::Value(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < maxEntries; ++i) entries.append(std::move((*list)[i]));
    // Moving entries out does not shrink the old list, so its size is still the full count: ten
    // entries with a limit of three log 7 of 10.
    GameLog::error("%s: %u of its %u entries dropped.", handler, list->size() - entries.size(), list->size());
    return kept;
}

Json::Value CommResponse::boundedList(const Json::Value& list, std::size_t maxEntries, const char* listName) {
    if (!list.isArray()) return Json::Value(Json::arrayValue);
    if (list.size() <= maxEntries) return list;
    Json::Value bounded(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < maxEntries; ++i) bounded.append(list[i]);
    GameLog::error("%s: %u of its %u entries dropped.", listName, list.size() - bounded.size(), list.size());
    return bounded;
}

int64_t CommResponse::attachedValue(const Json::Value& data, const char* key, Json::ArrayIndex index) {
    const Json::Value& attachment = SafeJson::member(data, "attachment");
    // An index past the attachments gives 0 instead of growing the list. With [{"id": 7}, {"id":
    // 9}] and key "id", index 1 gives 9 and index 2 gives 0, which a caller cannot tell from an
    // attached 0.
    if (!attachment.isArray() || index >= attachment.size()) return 0;
    return SafeJson::getInt64(attachment[index], key);
}
