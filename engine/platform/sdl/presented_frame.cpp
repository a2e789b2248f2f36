/*
 * Decides whether a draw list would give the picture already on screen, by comparing it with a
 * copy taken at the last present. An equal image pointer is not enough, as the pixels behind it
 * can change, so each quad also has an id and version stamp.
 */
#include "engine/platform/sdl/presented_frame.h"

namespace engine {
namespace {

bool same(const DrawQuad& a, const DrawQuad& b) {
  if (a.image != b.image || a.u0 != b.u0 || a.v0 != b.v0 || a.u1 != b.u1 || a.v1 != b.v1 || !(a.color == b.color))
    return false;
  for (int i = 0; i < 4; ++i)
    if (!(a.corners[i] == b.corners[i])) return false;
  return true;
}

}  // namespace

bool PresentedFrame::shows(const DrawList& list) const {
  if (!valid_ || list.width != width_ || list.height != height_ || !(list.background == background_) ||
      list.quads.size() != quads_.size())
    return false;
  for (size_t i = 0; i < quads_.size(); ++i) {
    const DrawQuad& q = list.quads[i];
    // The remembered pointer is compared but not followed; id and version are read through the new
    // list's image.
    if (!same(q, quads_[i]) || (q.image && !(stamps_[i] == Stamp{q.image->id, q.image->version}))) return false;
  }
  return true;
}

void PresentedFrame::remember(const DrawList& list) {
  valid_ = true;
  background_ = list.background;
  width_ = list.width;
  height_ = list.height;
  quads_.assign(list.quads.begin(), list.quads.end());
  stamps_.resize(list.quads.size());
  for (size_t i = 0; i < list.quads.size(); ++i) {
    const Image* image = list.quads[i].image;
    stamps_[i] = image ? Stamp{image->id, image->version} : Stamp{};
  }
}

}  // namespace engine
