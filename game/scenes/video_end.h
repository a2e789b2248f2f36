#pragma once

#include "engine/video/video_player.h"

/// The end-of-video test the opening and ending share: the player shows its last frame.
inline bool videoEnded(const engine::VideoPlayer& player) { return player.frame() == player.frameCount() - 1; }
