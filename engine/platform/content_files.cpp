/*
 * Keeps one process-wide pointer to the content reader, initially the disk reader, which forwards
 * its reads to readFileBytes. The release store pairs with the acquire load, so a thread that sees
 * a new reader also sees what was written to it before it was set.
 */
#include "engine/platform/content_files.h"

#include <atomic>

#include "engine/assets/file_bytes.h"

namespace engine {
namespace {

const DiskContentFiles kDisk;
// Read by worker threads that load scenes while the main thread runs.
std::atomic<const ContentFiles*> current{&kDisk};

}  // namespace

bool DiskContentFiles::read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& bytes,
                            std::string& problem) const {
  return readFileBytes(file, maxBytes, bytes, problem);
}

bool DiskContentFiles::read(const std::filesystem::path& file, std::uintmax_t maxBytes, std::vector<uint8_t>& bytes,
                            std::string& problem) const {
  return readFileBytes(file, maxBytes, bytes, problem);
}

bool DiskContentFiles::exists(const std::filesystem::path& file) const {
  // Taking the error code keeps a failed lookup from throwing; it counts as absent.
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored);
}

const ContentFiles& contentFiles() { return *current.load(std::memory_order_acquire); }

void setContentFiles(const ContentFiles* files) { current.store(files ? files : &kDisk, std::memory_order_release); }

}  // namespace engine
