#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {

/// Executes a draw list on the CPU into an RGBA8 image of the list's size: headless screenshots
/// and pixel tests. Each quad is filled as the parallelogram of its first, second and fourth
/// corners (every quad the engine builds is one), sampled nearest-texel at pixel centres, tinted
/// by the quad's colour and blended over what is below with straight alpha. An Alpha8 image
/// tints by coverage. Colour channels and alpha clamp to 0..1 (alpha above 1 is opaque).
void rasterize(const DrawList& list, Image& target);

}  // namespace engine
