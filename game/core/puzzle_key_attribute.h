#pragma once

/// Marks a text field that holds a puzzle's key (a mini-game record's `gameName`, a `MiniGame`'s).
/// Keys are authored like scene names but only ever compared as text, and a scene may hold
/// several puzzles, each with a key of its own. It has no run-time effect; the content checker
/// reads it from the registry: such a field is checked as a key (every key a `MiniGame` waits
/// for is reported by some puzzle's record), not as the name of a scene.
struct PuzzleKeyAttribute {};
