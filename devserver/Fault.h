#pragma once
// One injected failure of an answer.
#include <chrono>

namespace devserver {

struct Fault {
    enum class Kind {
        Delay,             // wait `delay`, then answer normally
        Status,            // answer with HTTP `status` and an empty body
        CloseConnection,   // close the connection without sending a byte
        TruncatedBody,     // announce the whole body, send half of it, close
        MalformedBody,     // send half of the body as if it were all of it
        Trickle,           // announce the whole body, then send it one byte per `delay`
    };

    static Fault delayed(std::chrono::milliseconds delay);
    static Fault httpStatus(int status);
    static Fault closedConnection();
    static Fault truncatedBody();
    static Fault malformedBody();
    static Fault trickled(std::chrono::milliseconds interval);

    Kind kind = Kind::Delay;
    std::chrono::milliseconds delay{0};
    int status = 200;
};

}  // namespace devserver
