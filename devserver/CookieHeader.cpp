/*
 * Cuts a cookie header at each ";" and collects the values stored under one name, keeping
 * duplicates.
 */
#include "devserver/CookieHeader.h"

namespace devserver {

namespace {
std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
}  // namespace

std::vector<std::string> cookieValues(const std::string& header, const std::string& name) {
    std::vector<std::string> values;
    std::size_t start = 0;
    while (start <= header.size()) {
        auto end = header.find(';', start);
        if (end == std::string::npos) end = header.size();
        const std::string pair = trimmed(header.substr(start, end - start));
        // Only the first "=" divides the pair, so "t=x=y" gives "x=y" for "t".
        const auto equals = pair.find('=');
        if (equals != std::string::npos && trimmed(pair.substr(0, equals)) == name) {
            values.push_back(trimmed(pair.substr(equals + 1)));
        }
        // At the last pair this passes header.size(), which ends the loop.
        start = end + 1;
    }
    return values;
}

}  // namespace devserver
