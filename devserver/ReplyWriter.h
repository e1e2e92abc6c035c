#pragma once
// Puts a reply on the wire, as it is or spoilt by a fault.
#include <httplib.h>

#include "devserver/Fault.h"
#include "devserver/HttpReply.h"

namespace devserver {

class StopSignal;

void writeReply(const HttpReply& reply, httplib::Response& response);
void writeFaulted(const Fault& fault, const HttpReply& reply, const httplib::Request& request,
                  httplib::Response& response, StopSignal& stop);

}  // namespace devserver
