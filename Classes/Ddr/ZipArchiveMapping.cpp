/*
 * Lets minizip read an archive as a block of memory: opening maps the file, reading copies from
 * the mapping, seeking only changes a number and closing unmaps. The MappedArchive made by
 * openMapped is the stream that minizip passes to the other functions, and it is owned by that
 * stream until closeMapped deletes it. Its position stays between 0 and size, which the
 * subtractions in readMapped and seekMapped rely on.
 */
#include "Ddr/ZipArchiveMapping.h"

#include <cstdint>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct MappedArchive {
    const unsigned char* bytes = nullptr;
    uint64_t size = 0;
    uint64_t position = 0;
};

voidpf ZCALLBACK openMapped(voidpf, const void* path, int mode) {
    // Both access bits are compared, so a mode that asks for writing as well as reading is refused
    // too.
    if (!path || (mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
    const int file = open(static_cast<const char*>(path), O_RDONLY | O_CLOEXEC);
    if (file < 0) return nullptr;
    struct stat status;
    void* bytes = MAP_FAILED;
    // mmap refuses a length of 0, so an empty file is turned away first, as is anything that is
    // not a regular file.
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        bytes = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
    }
    // A mapping outlives its descriptor, so the descriptor can go on success and failure alike.
    close(file);
    if (bytes == MAP_FAILED) return nullptr;
    auto* archive = new (std::nothrow)
        MappedArchive{static_cast<const unsigned char*>(bytes), static_cast<uint64_t>(status.st_size), 0};
    // Without the record nobody would own the mapping, so it is released here and the null result
    // reports the failure.
    if (!archive) munmap(bytes, static_cast<std::size_t>(status.st_size));
    return archive;
}

uLong ZCALLBACK readMapped(voidpf, voidpf stream, void* buffer, uLong size) {
    auto* archive = static_cast<MappedArchive*>(stream);
    const uint64_t left = archive->size - archive->position;
    // A read near the end is cut short: with size 100 and position 90, a request for 20 gives 10
    // bytes, and the next one gives 0. The comparison is made in 64 bits because uLong may have
    // only 32.
    const uLong count = left < size ? static_cast<uLong>(left) : size;
    std::memcpy(buffer, archive->bytes + archive->position, count);
    archive->position += count;
    return count;
}

uLong ZCALLBACK writeNothing(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK tellMapped(voidpf, voidpf stream) { return static_cast<MappedArchive*>(stream)->position; }

long ZCALLBACK seekMapped(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* archive = static_cast<MappedArchive*>(stream);
    uint64_t base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = archive->position;
    else if (origin == ZLIB_FILEFUNC_SEEK_END) base = archive->size;
    else if (origin != ZLIB_FILEFUNC_SEEK_SET) return -1;
    // Written as a subtraction because base + offset could wrap. With size 100 and a base of 90,
    // offset 10 lands on the end and 11 is refused; from the end itself only 0 is accepted.
    if (offset > archive->size - base) return -1;
    archive->position = base + offset;
    return 0;
}

int ZCALLBACK closeMapped(voidpf, voidpf stream) {
    auto* archive = static_cast<MappedArchive*>(stream);
    munmap(const_cast<unsigned char*>(archive->bytes), static_cast<std::size_t>(archive->size));
    delete archive;
    return 0;
}

int ZCALLBACK noError(voidpf, voidpf) { return 0; }

}  // namespace

namespace ZipArchiveMapping {

zlib_filefunc64_def fileFunctions() {
    // The order is that of the struct's fields. The closing null is the opaque pointer, which
    // arrives as the unused first argument of each function.
    return zlib_filefunc64_def{openMapped,  readMapped,  writeNothing, tellMapped,
                               seekMapped,  closeMapped, noError,      nullptr};
}

}  // namespace ZipArchiveMapping
