#pragma once
// Cuts the connection a request came on, before any answer byte is written.
namespace devserver {

// The connection is found by its two ports (the HTTP library does not hand the socket to a
// handler); false when no such connection is open in this process.
bool dropConnection(int localPort, int remotePort);

}  // namespace devserver
