#pragma once
// An answer before it goes on the wire (faults may still change it).
#include <string>

namespace devserver {

struct HttpReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::string setCookie;  // a Set-Cookie value, or empty
};

}  // namespace devserver
