/*
 * Watches lines for a set of texts and reports each text once, from the first line passed to look
 * that contains it. Texts are known by the number add gives them and are filed by their first two
 * bytes, so look compares only the few that could start at each position.
 */
#include "host/AwaitedTexts.h"

#include <algorithm>
#include <cstring>

namespace host {

// Bytes above 127 would be negative where char is signed, hence the casts. Texts that share a
// bucket by chance are told apart by the full comparison in look.
std::size_t AwaitedTexts::bucketOf(char first, char second) {
    return (static_cast<unsigned char>(first) * 31u + static_cast<unsigned char>(second)) % kBuckets;
}

std::size_t AwaitedTexts::add(const std::string& text) {
    const auto known = std::find(_texts.begin(), _texts.end(), text);
    // A repeated text keeps its number, and one already seen stays seen.
    if (known != _texts.end()) return static_cast<std::size_t>(known - _texts.begin());
    const std::size_t number = _texts.size();
    _texts.push_back(text);
    _seen.push_back(false);
    if (text.size() >= 2) {
        _byStart[bucketOf(text[0], text[1])].push_back(number);
    } else {
        _singleBytes.push_back(number);
    }
    return number;
}

void AwaitedTexts::clear() {
    _texts.clear();
    _seen.clear();
    for (std::vector<std::size_t>& bucket : _byStart) bucket.clear();
    _singleBytes.clear();
    _seenNow.clear();
}

// The returned list is reused, so it holds only until the next look or clear.
const std::vector<std::size_t>& AwaitedTexts::look(std::string_view line) {
    _seenNow.clear();
    for (std::size_t text : _singleBytes) {
        if (line.find(_texts[text][0]) != std::string_view::npos) noteSeen(text);
    }
    for (std::size_t at = 0; at + 1 < line.size(); ++at) {
        const std::vector<std::size_t>& bucket = _byStart[bucketOf(line[at], line[at + 1])];
        for (std::size_t text : bucket) {
            const std::string& wanted = _texts[text];
            // The size test keeps the comparison inside the line; the seen test stops a text
            // occurring twice from being reported twice.
            if (!_seen[text] && wanted.size() <= line.size() - at &&
                std::memcmp(wanted.data(), line.data() + at, wanted.size()) == 0) {
                noteSeen(text);
            }
        }
    }
    // Seen texts are dropped only now, because erasing from a bucket during the scan would
    // invalidate the loop running over it.
    if (!_seenNow.empty()) {
        forget(_singleBytes);
        for (std::size_t text : _seenNow) {
            if (_texts[text].size() >= 2) forget(_byStart[bucketOf(_texts[text][0], _texts[text][1])]);
        }
    }
    return _seenNow;
}

void AwaitedTexts::noteSeen(std::size_t text) {
    _seen[text] = true;
    _seenNow.push_back(text);
}

void AwaitedTexts::forget(std::vector<std::size_t>& unseen) {
    unseen.erase(std::remove_if(unseen.begin(), unseen.end(), [this](std::size_t text) { return _seen[text]; }),
                 unseen.end());
}

}  // namespace host
