#pragma once
// The texts a script waits for in the log, looked for in each new line in one pass: the texts not yet seen
// are filed by their first two bytes, so that a line costs a table look-up per byte and a comparison per
// text that starts there, however many commands wait.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class AwaitedTexts {
public:
    // The text's number; a text added twice keeps its first.
    std::size_t add(const std::string& text);
    void clear();

    // The numbers of the texts the line holds that no earlier line held; they count as seen from now on.
    // Valid until the next call.
    const std::vector<std::size_t>& look(std::string_view line);

private:
    static constexpr std::size_t kBuckets = 256;
    static std::size_t bucketOf(char first, char second);
    void noteSeen(std::size_t text);
    void forget(std::vector<std::size_t>& unseen);

    std::vector<std::string> _texts;
    std::vector<bool> _seen;
    std::array<std::vector<std::size_t>, kBuckets> _byStart;  // unseen texts of two bytes or more
    std::vector<std::size_t> _singleBytes;                    // unseen texts of one byte
    std::vector<std::size_t> _seenNow;
};

}  // namespace host
