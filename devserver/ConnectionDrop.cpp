#include "devserver/ConnectionDrop.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <memory>

namespace devserver {

namespace {
int portOf(int fd, int (*name)(int, sockaddr*, socklen_t*)) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (name(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    return -1;
}

// Shuts down the connected sockets of the local port (a listening socket has no peer), or only the one
// from remotePort when it is not negative; stops after the first when `first`. The count shut down.
int shutDownConnections(int localPort, int remotePort, bool first) {
    std::unique_ptr<DIR, int (*)(DIR*)> descriptors(::opendir("/proc/self/fd"), ::closedir);
    if (!descriptors) return 0;
    int count = 0;
    while (const dirent* entry = ::readdir(descriptors.get())) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0') continue;
        const int socket = static_cast<int>(fd);
        if (portOf(socket, ::getsockname) != localPort) continue;
        const int peer = portOf(socket, ::getpeername);
        if (peer < 0 || (remotePort >= 0 && peer != remotePort)) continue;
        count += ::shutdown(socket, SHUT_RDWR) == 0;
        if (first) break;
    }
    return count;
}
}  // namespace

bool dropConnection(int localPort, int remotePort) { return shutDownConnections(localPort, remotePort, true) > 0; }

int dropConnections(int localPort) { return shutDownConnections(localPort, -1, false); }

}  // namespace devserver
