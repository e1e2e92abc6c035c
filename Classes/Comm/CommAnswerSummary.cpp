/*
 * Two separate recursive walks over a JSON value: one measures it and gives up early, the other
 * builds a shortened copy.
 */
#include "Comm/CommAnswerSummary.h"

#include <string>

namespace {

// Counts the value and what it holds until the count passes the limit.
void count(const Json::Value& value, std::size_t& counted, std::size_t limit) {
    ++counted;
    if (!value.isArray() && !value.isObject()) return;
    for (const Json::Value& held : value) {
        // Tested before each descent, so the count ends at limit + 1 at most, however large the
        // answer.
        if (counted > limit) return;
        count(held, counted, limit);
    }
}

}  // namespace

bool CommAnswerSummary::isLarge(const Json::Value& value) {
    std::size_t counted = 0;
    count(value, counted, kWholeValues);
    return counted > kWholeValues;
}

Json::Value CommAnswerSummary::bounded(const Json::Value& value) {
    if (value.isObject()) {
        Json::Value cut(Json::objectValue);
        // An object keeps all its members; only lists below it shrink.
        for (auto member = value.begin(); member != value.end(); ++member) cut[member.name()] = bounded(*member);
        return cut;
    }
    if (!value.isArray()) return value;
    Json::Value cut(Json::arrayValue);
    const Json::ArrayIndex size = value.size();
    for (Json::ArrayIndex i = 0; i < size && i < kShownEntries; ++i) cut.append(bounded(value[i]));
    // Ten entries become three and "... 7 more of 10"; exactly three get no text.
    if (size > kShownEntries)
        cut.append("... " + std::to_string(size - kShownEntries) + " more of " + std::to_string(size));
    return cut;
}
