// Extraction of a resource archive of a few megabytes by the game's worker, and the same archive through
// the system's `unzip -o -q` for comparison (skipped where unzip is missing).
// Both are timed by the wall clock: the extraction runs on a worker thread, unzip in another process.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <zip.h>

#include "Ddr/ZipExtract.h"
#include "engine/base/Log.h"

namespace {

// Times how fast one archive unpacks in two ways that share the same input. The first benchmark to
// ask for the archive builds it in the system's temporary folder, and later calls get the same one
// back. Both then unpack it again in every iteration and count the uncompressed size as bytes
// processed, so their rates compare directly. A failed step marks the run as skipped and leaves
// the loop.
constexpr int kFiles = 64;
constexpr std::size_t kFileBytes = 64 * 1024;

// Text-like content: compresses about as well as the game's plists and layouts.
std::string fileContent(int index) {
    std::string text;
    text.reserve(kFileBytes);
    // The index goes into the seed, so the files differ from one another yet are the same in every
    // run.
    unsigned value = 2166136261u ^ static_cast<unsigned>(index);
    while (text.size() < kFileBytes) {
        value = value * 16777619u + 12345u;
        text += "<key>frame_" + std::to_string(value % 997) + "</key><string>{" + std::to_string(value % 4096) +
                "," + std::to_string((value >> 12) % 4096) + "}</string>\n";
    }
    // The last line appended may overshoot, and the cut makes every file exactly 65,536 bytes, the
    // size setBytes counts with.
    text.resize(kFileBytes);
    return text;
}

struct Archive {
    std::filesystem::path folder;
    std::string path;
};

const Archive& benchArchive() {
    static const Archive archive = [] {
        engine::engineLog().setEcho(false);
        Archive made;
        made.folder = std::filesystem::temp_directory_path() / "pellmoor-bench-ddr";
        std::filesystem::create_directories(made.folder);
        made.path = (made.folder / "bench_pack.zip").string();
        zipFile zip = zipOpen64(made.path.c_str(), APPEND_STATUS_CREATE);
        for (int i = 0; i < kFiles; ++i) {
            // Eight folders of eight files each: file 13 becomes res/part_5/file_13.plist.
            const std::string name = "res/part_" + std::to_string(i % 8) + "/file_" + std::to_string(i) + ".plist";
            const std::string content = fileContent(i);
            zip_fileinfo info{};
            zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0);
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        return made;
    }();
    return archive;
}

void setBytes(benchmark::State& state) {
    // 64 files of 65,536 bytes make 4,194,304 bytes an iteration; the cast comes first so the
    // whole product is computed in 64 bits.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * static_cast<int64_t>(kFileBytes));
}

void BM_ZipExtract(benchmark::State& state) {
    const Archive& archive = benchArchive();
    const std::string marker = (archive.folder / "bench_pack").string();
    for (auto _ : state) {
        if (ZipExtract::getInstance()->doExtract(archive.path.c_str(), marker) != ZipExtract::RESULT_DONE) {
            state.SkipWithError("extraction failed");
            // SkipWithError doesn't end the loop by itself, so the break is needed.
            break;
        }
        engine::engineLog().clear();
    }
    setBytes(state);
}
BENCHMARK(BM_ZipExtract)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UnzipCommand(benchmark::State& state) {
    // Asked before benchArchive, so no archive is built just for a skipped run.
    if (std::system("command -v unzip >/dev/null 2>&1") != 0) {
        state.SkipWithError("unzip is not installed");
        return;
    }
    const Archive& archive = benchArchive();
    const std::string command = "unzip -o -q '" + archive.path + "' -d '" + archive.folder.string() + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("unzip failed");
            break;
        }
    }
    setBytes(state);
}
BENCHMARK(BM_UnzipCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
