#pragma once

#include <string>

#include "engine/object/component.h"

namespace engine {
class Registry;
}

namespace Varnholt::Knotwork {

/// Base of every puzzle of the package: started once, judged after every input, ended when
/// solved.
class Puzzles : public engine::Component {
 public:
  /// A stored text that every puzzle keeps and nothing reads.
  virtual const std::string& AnswerValue() const = 0;
  /// Replaces the stored text.
  virtual void AnswerValue(std::string value) = 0;
  /// Shows the puzzle and attaches its input handlers.
  virtual void StartGame() = 0;
  /// Shows the puzzle solved and reports it.
  virtual void EndGame() = 0;
  /// Judges the present state; ends the game when it is the solution.
  virtual void Result() = 0;
};

/// Makes `Puzzles` known to scene files (as a reference type; it is abstract).
void registerPuzzles(engine::Registry& reg);

}  // namespace Varnholt::Knotwork
