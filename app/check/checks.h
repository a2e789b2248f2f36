#pragma once

namespace check {

class CheckReport;
class CheckedContent;

// The families of checks the content checker runs over content that loaded, each adding one
// line per problem to the report.

/// Every field registered as a scene name (`SceneNameAttribute`), in scenes and in the data
/// assets they use, names a scene of game.json, and every puzzle key a component waits for
/// (`PuzzleKeyAttribute`) is reported by some puzzle's record.
void checkNames(const CheckedContent& content, CheckReport& report);
/// Every text key the content uses has its text in both languages, every language control
/// passes the number of a language, and every character the table, the labels, the dialog
/// scripts and the keypads show is in the font that draws it.
void checkTexts(const CheckedContent& content, CheckReport& report);
/// Interactive objects of a scene have distinct names, tapped objects carry the tag of their
/// clickable component, every catalogue item has a picture, no
/// pick-up hides where a scene's restore leaves it hidden, and no find-all-three gate hides from
/// the state registry the pick-ups and locks it reveals.
void checkObjects(const CheckedContent& content, CheckReport& report);
/// When the content places a sound manager, every clip the game's code plays (`Globals`) is
/// there and decodes.
void checkSounds(const CheckedContent& content, CheckReport& report);
/// Every puzzle can be solved as authored.
void checkPuzzles(const CheckedContent& content, CheckReport& report);
/// From a new game, every lock that a player can reach can be opened: its item can be picked up
/// on the way without opening the lock first, and every story scene can be reached.
void checkRoutes(const CheckedContent& content, CheckReport& report);

}  // namespace check
