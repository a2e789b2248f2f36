#pragma once

#include <string>

namespace engine {

class Resources;

/// Base of everything `Resources` hands out (text, data assets, pictures, clips): it remembers
/// the path it was loaded from, which is how a resource field is written back out.
class Resource {
 public:
  virtual ~Resource() = default;

  /// The extension-less path it was loaded from ("Datas/Items"); empty for one made in code.
  const std::string& resourcePath() const { return path_; }

 private:
  friend class Resources;
  std::string path_;
};

}  // namespace engine
