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

bool isConnection(int fd, int localPort, int remotePort) {
    return portOf(fd, ::getsockname) == localPort && portOf(fd, ::getpeername) == remotePort;
}
}  // namespace

bool dropConnection(int localPort, int remotePort) {
    std::unique_ptr<DIR, int (*)(DIR*)> descriptors(::opendir("/proc/self/fd"), ::closedir);
    if (!descriptors) return false;
    while (const dirent* entry = ::readdir(descriptors.get())) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0') continue;
        if (isConnection(static_cast<int>(fd), localPort, remotePort)) {
            return ::shutdown(static_cast<int>(fd), SHUT_RDWR) == 0;
        }
    }
    return false;
}

}  // namespace devserver
