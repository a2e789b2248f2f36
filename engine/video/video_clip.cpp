#include "engine/video/video_clip.h"

#include <fstream>

#include "engine/video/video_decoder.h"

namespace engine {
namespace {

// Far larger than any video the game ships; a file this large is refused before it is read.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

}  // namespace

bool readVideoFile(const std::filesystem::path& file, VideoClip& out, std::string& error, std::string_view label) {
  const std::string name = label.empty() ? file.string() : std::string(label);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = name + ": cannot open the file";
    return false;
  }
  if (size > kMaxFileBytes) {
    error = name + ": " + std::to_string(size) + " bytes is too large for a video";
    return false;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  std::ifstream in(file, std::ios::binary);
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = name + ": cannot read the file";
    return false;
  }
  VideoDecoder decoder;
  std::string problem;
  if (!decoder.open(bytes, problem)) {
    error = name + ": " + problem;
    return false;
  }
  // Right after `open`, the remaining frames are all of them.
  const int frames = decoder.countRemainingFrames();
  out.name = file.stem().string();
  out.width = decoder.format().width;
  out.height = decoder.format().height;
  out.frameRate = decoder.format().frameRate;
  out.frameCount = frames;
  out.data = std::move(bytes);
  return true;
}

std::shared_ptr<Resource> loadVideoClipResource(const std::filesystem::path& file, std::string_view label, Resources&,
                                                std::string& error) {
  auto clip = std::make_shared<VideoClip>();
  if (!readVideoFile(file, *clip, error, label)) return nullptr;
  return clip;
}

}  // namespace engine
