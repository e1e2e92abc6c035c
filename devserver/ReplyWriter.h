#pragma once
// Puts a reply on the wire, as it is or spoilt by a fault; compressed only when the server was started
// so and the client offers an encoding.
#include <httplib.h>

#include "devserver/Fault.h"
#include "devserver/HttpReply.h"

namespace devserver {

class StopSignal;

void writeReply(HttpReply reply, bool compress, httplib::Response& response);
void writeFaulted(const Fault& fault, HttpReply reply, bool compress, const httplib::Request& request,
                  httplib::Response& response, StopSignal& stop);

}  // namespace devserver
