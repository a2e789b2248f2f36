#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// What the window last presented, kept so that a frame which would show exactly the same
/// picture is not drawn again: the heart of using no CPU while nothing moves.
class PresentedFrame {
 public:
  /// True when `list` draws what was last remembered: same size, background and quads, and every
  /// image still at the version it had then.
  bool shows(const DrawList& list) const;
  /// Remembers `list` as the one on screen; reuses its storage, so a steady frame allocates nothing.
  void remember(const DrawList& list);
  /// Forgets the frame, so that the next list counts as changed (the window was resized, exposed
  /// or lost its textures).
  void forget() { valid_ = false; }

 private:
  bool valid_ = false;
  Color background_;
  int width_ = 0, height_ = 0;
  std::vector<DrawQuad> quads_;
  // Which image each quad showed, and at which version, when remembered (zero for plain quads).
  struct Stamp {
    uint64_t id = 0;
    uint32_t version = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  std::vector<Stamp> stamps_;
};

}  // namespace engine
