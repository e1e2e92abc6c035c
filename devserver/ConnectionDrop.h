#pragma once
// Cuts connections of the server's own port, found by their ports (the HTTP library hands no socket to
// a handler): the one a request came on, before any answer byte is written, or every one at a stop.
namespace devserver {

// False when no such connection is open in this process.
bool dropConnection(int localPort, int remotePort);
// Every connection accepted on the port, idle ones kept alive included; the count cut.
int dropConnections(int localPort);

}  // namespace devserver
