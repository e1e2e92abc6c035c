#pragma once
// minizip's file functions over a read-only mapping of the archive: minizip seeks before every block it
// reads, which through the C library is a system call or two per block; from the mapping it is none.
#include <ioapi.h>

namespace ZipArchiveMapping {

// For unzOpen2_64: opens the archive read-only and maps it whole; an empty or unreadable file opens nothing.
zlib_filefunc64_def fileFunctions();

}  // namespace ZipArchiveMapping
