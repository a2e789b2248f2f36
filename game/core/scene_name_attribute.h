#pragma once

/// Marks a text field whose value is the name of one of the game's scenes. It has no run-time
/// effect; registration attaches it to the field (`.attribute<SceneNameAttribute>()`), so the
/// content checker reads from the registry which fields must name a scene of game.json.
struct SceneNameAttribute {};
