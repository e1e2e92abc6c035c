#pragma once
// What the log keeps of a large answer: the answer with each list cut to its first entries and the count of
// the rest in their place. The styled text of a home of a thousand toys costs as much as a few dozen
// frames; a line of its first entries costs little and still says what came.
#include <cstddef>

#include <json/value.h>

class CommAnswerSummary {
public:
    // Values, at any depth, up to which an answer is logged whole.
    static constexpr std::size_t kWholeValues = 400;
    static constexpr Json::ArrayIndex kShownEntries = 3;

    // More values than kWholeValues (counted only that far).
    static bool isLarge(const Json::Value& value);
    // The value with every list longer than kShownEntries cut to its first ones, followed by the text
    // "... <n> more of <count>".
    static Json::Value bounded(const Json::Value& value);
};
