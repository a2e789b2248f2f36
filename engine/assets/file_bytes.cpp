#include "engine/assets/file_bytes.h"

#include <fstream>

namespace engine {

bool readMediaFile(const std::filesystem::path& file, std::string_view label, std::string_view kind,
                   std::vector<uint8_t>& bytes, std::string& error) {
  const std::string name = label.empty() ? file.string() : std::string(label);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = name + ": cannot open the file";
    return false;
  }
  if (size > kMaxMediaFileBytes) {
    error = name + ": " + std::to_string(size) + " bytes is too large for a " + std::string(kind);
    return false;
  }
  bytes.resize(static_cast<size_t>(size));
  std::ifstream in(file, std::ios::binary);
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = name + ": cannot read the file";
    return false;
  }
  return true;
}

}  // namespace engine
