#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/image.h"

namespace engine {

/// What a Theora stream's headers say about its pictures.
struct VideoFormat {
  /// The shown picture's size in pixels (the coded frame may be larger).
  int width = 0;
  int height = 0;
  /// Frames per second.
  double frameRate = 0;
};

/// Reads the Theora stream of an Ogg file held in memory one frame after the other, keeping only
/// the decoder's own reference frames and the one picture asked for. Other streams in the file
/// (sound) are skipped. Going back to an earlier frame starts again from the first.
class VideoDecoder {
 public:
  VideoDecoder();
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  /// Reads the headers of the file `bytes` (which must outlive the decoder); false with `error`
  /// set to what is wrong when the file holds no readable Theora stream.
  bool open(std::span<const uint8_t> bytes, std::string& error);
  /// The stream's picture size and frame rate (after a successful `open`).
  const VideoFormat& format() const { return format_; }

  /// Counts the complete frames from the current position to the end of the file without
  /// decoding them, and leaves the decoder at the end: what a clip's length is taken from.
  int countRemainingFrames();

  /// Decodes up to frame `index` (from 0) and writes it into `out` as RGBA, sized to the picture.
  /// False with `error` set when the stream ends before that frame or its data does not decode.
  bool decode(int index, Image& out, std::string& error);

 private:
  struct State;
  bool nextPacket();
  bool rewind(std::string& error);

  std::span<const uint8_t> bytes_;
  std::unique_ptr<State> state_;
  VideoFormat format_;
};

}  // namespace engine
