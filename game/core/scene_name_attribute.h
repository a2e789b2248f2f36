#pragma once

/// Marks a text field whose value is the name of one of the game's scenes. It has no run-time
/// effect; registration attaches it to the field so the content checker can verify the name
/// against game.json's scene list.
struct SceneNameAttribute {};
