/*
 * Hands a finished reply to httplib, either whole through writeReply or spoilt by writeFaulted.
 * Faults that alter status, content or timing end in writeReply; the two that disturb the transfer
 * itself install a content provider instead and return early.
 */
#include "devserver/ReplyWriter.h"

#include <memory>

#include "devserver/ConnectionDrop.h"
#include "devserver/ServerLog.h"
#include "devserver/StopSignal.h"

namespace devserver {

namespace {
void writeTruncated(const HttpReply& reply, httplib::Response& response) {
    response.status = reply.status;
    // The provider runs after this function has returned, so it shares ownership of its own copy
    // of the body.
    auto body = std::make_shared<std::string>(reply.body);
    // announces the whole length, sends half, then fails the transfer so the connection closes
    response.set_content_provider(body->size(), reply.contentType,
                                  [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body->data(), body->size() / 2);
                                      return false;
                                  });
}
// The body a byte at a time, each after the interval; a stop ends the answer unfinished.
void writeTrickled(const HttpReply& reply, std::chrono::milliseconds interval, httplib::Response& response,
                   StopSignal& stop) {
    response.status = reply.status;
    auto body = std::make_shared<std::string>(reply.body);
    // httplib calls the provider again with the next offset until the announced size is reached,
    // so each call sends one byte: 200 bytes at 10 ms take about 2 seconds. `stop` is captured by
    // reference and must outlive the transfer.
    response.set_content_provider(body->size(), reply.contentType,
                                  [body, interval, &stop](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      return stop.waitUnlessRaised(interval) && sink.write(body->data() + offset, 1);
                                  });
}
}  // namespace

void writeReply(const HttpReply& reply, httplib::Response& response) {
    response.status = reply.status;
    if (!reply.setCookie.empty()) response.set_header("Set-Cookie", reply.setCookie);
    response.set_content(reply.body, reply.contentType.c_str());
}

void writeFaulted(const Fault& fault, const HttpReply& reply, const httplib::Request& request,
                  httplib::Response& response, StopSignal& stop) {
    HttpReply spoilt = reply;
    switch (fault.kind) {
        case Fault::Kind::Delay:
            // A raised stop only cuts the wait short; the reply is still sent, unchanged.
            stop.waitUnlessRaised(fault.delay);
            break;
        case Fault::Kind::Status:
            spoilt.status = fault.status;
            spoilt.body.clear();
            // The status goes out alone: a client that gets a faulted login receives no session
            // cookie either.
            spoilt.setCookie.clear();
            break;
        case Fault::Kind::CloseConnection:
            if (!dropConnection(request.local_port, request.remote_port)) {
                log("%s: the connection to drop was not found", request.path.c_str());
            }
            break;
        case Fault::Kind::TruncatedBody:
            writeTruncated(reply, response);
            return;
        case Fault::Kind::Trickle:
            writeTrickled(reply, fault.delay, response, stop);
            return;
        case Fault::Kind::MalformedBody:
            // Unlike TruncatedBody, the announced length matches the shortened body, so the
            // transfer succeeds and only parsing fails: {"a":1} (7 bytes) is sent as {"a (3
            // bytes).
            spoilt.body.resize(reply.body.size() / 2);
            break;
    }
    writeReply(spoilt, response);
}

}  // namespace devserver
