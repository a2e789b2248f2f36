#pragma once

#include <string>

#include "engine/assets/resource.h"

namespace engine {

/// The contents of a text resource (.txt, .csv, .json, .bytes), read as they are.
class TextAsset final : public Resource {
 public:
  TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

  /// The file name without folder or extension ("intro" for "Dialog/intro").
  const std::string& name() const { return name_; }
  /// The whole file, byte for byte.
  const std::string& text() const { return text_; }

 private:
  std::string name_;
  std::string text_;
};

}  // namespace engine
