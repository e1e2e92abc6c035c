/*
 * Builds the kinds of fault, keeping delays within 0 to 10 seconds.
 */
#include "devserver/Fault.h"

#include <algorithm>

namespace devserver {

namespace {
// A delay never holds a server thread longer than this.
constexpr std::chrono::milliseconds kLongestDelay{10000};

Fault ofKind(Fault::Kind kind) {
    Fault fault;
    fault.kind = kind;
    return fault;
}
}  // namespace

Fault Fault::delayed(std::chrono::milliseconds delay) {
    Fault fault = ofKind(Kind::Delay);
    // A delay of -5 ms becomes 0, and one of 60000 ms becomes 10000.
    fault.delay = std::clamp(delay, std::chrono::milliseconds(0), kLongestDelay);
    return fault;
}

Fault Fault::httpStatus(int status) {
    Fault fault = ofKind(Kind::Status);
    fault.status = status;
    return fault;
}

Fault Fault::closedConnection() { return ofKind(Kind::CloseConnection); }
Fault Fault::truncatedBody() { return ofKind(Kind::TruncatedBody); }
Fault Fault::malformedBody() { return ofKind(Kind::MalformedBody); }

// Goes through delayed() for its clamp on the interval, then replaces the kind; without that the
// answer would come whole after one wait.
Fault Fault::trickled(std::chrono::milliseconds interval) {
    Fault fault = delayed(interval);
    fault.kind = Kind::Trickle;
    return fault;
}

}  // namespace devserver
