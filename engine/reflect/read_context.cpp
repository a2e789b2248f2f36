#include "engine/reflect/read_context.h"

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/reflect/json_file.h"

#include "engine/reflect/registry.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The object at `path` below `base` ("." is `base` itself), or null.
GameObject* findBelow(GameObject& base, std::string_view path) {
  if (path == ".") return &base;
  GameObject* current = &base;
  size_t start = 0;
  // For "Room/Door" the first pass looks up "Room" and moves start to 5; the second finds no
  // further slash, looks up "Door" and leaves. A missing child makes current null, which ends the
  // walk and becomes the result.
  while (current) {
    const size_t slash = path.find('/', start);
    current = current->findChild(path.substr(start, slash == std::string_view::npos ? path.npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return current;
}

}  // namespace

std::string JsonLocation::text() const {
  // A place deep in a tree keeps its first and last levels; the ones between become "...", so
  // that the error line stays short.
  constexpr size_t kKept = 12;
  const bool elided = segments_.size() > 2 * kKept;
  std::string out;
  for (size_t i = 0; i < segments_.size(); ++i) {
    const bool afterGap = elided && i == kKept;
    if (afterGap) {
      out += "...";
      i = segments_.size() - kKept;
    }
    const Segment& s = segments_[i];
    if (s.index != kNoIndex) {
      out += '[';
      out += std::to_string(s.index);
      out += ']';
      if (!s.name.empty()) {
        out += '(';
        out += s.name;
        out += ')';
      }
    } else {
      if (!out.empty() && !afterGap) out += '.';
      out += s.key;
    }
  }
  return out;
}

std::string ReadPlace::text() const {
  std::string out(file);
  // Finding the position scans the file, which only an error line pays for; the document's
  // root needs none.
  if (const TextPosition p = location.empty() ? TextPosition{} : positionOf(source, location); p.line > 0) {
    out += ':';
    out += std::to_string(p.line);
    out += ':';
    out += std::to_string(p.column);
  }
  if (!location.empty()) {
    if (!out.empty()) out += ": ";
    out += location.text();
  }
  return out;
}

bool ReadContext::failAt(const ReadPlace& where, std::string_view problem) {
  // Past the cap a problem is only counted: its line, which scans the file, is never shown.
  if (problemCount_ >= kMaxProblems) return failWith({});
  std::string line = where.text();
  if (!line.empty()) line += ": ";
  line += problem;
  if (!where.via.empty()) {
    line += " (";
    line += where.via;
    line += ')';
  }
  return failWith(line);
}

bool ReadContext::failWith(std::string_view line) {
  if (++problemCount_ <= kMaxProblems) problems_.push_back(log::escaped(line));
  return false;
}

std::string ReadContext::report() const {
  std::string out;
  for (const std::string& line : problems_) {
    if (!out.empty()) out += '\n';
    out += line;
  }
  if (problemCount_ > problems_.size())
    out += "\n... and " + std::to_string(problemCount_ - problems_.size()) + " more problems";
  return out;
}

bool ReadContext::resolveRefs(const Scene& scene) {
  // Scene paths start at a root; with many roots a linear search per reference would dominate
  // the load, so roots are indexed by name once (the first of equal names wins, as in find).
  std::unordered_map<std::string_view, GameObject*> roots;
  if (refs.size() > 8) {
    roots.reserve(scene.roots().size());
    for (const auto& root : scene.roots()) roots.emplace(root->name(), root.get());
  }
  auto findInScene = [&](std::string_view path) -> GameObject* {
    if (roots.empty()) return scene.find(path);
    const size_t slash = path.find('/');
    auto root = roots.find(path.substr(0, slash));
    if (root == roots.end()) return nullptr;
    return slash == path.npos ? root->second : findBelow(*root->second, path.substr(slash + 1));
  };
  const size_t before = problemCount_;
  for (const PendingRef& ref : refs) {
    GameObject* object = ref.base ? findBelow(*ref.base, ref.path) : findInScene(ref.path);
    if (!object) {
      failAt(ref.place, "no object " + quote(ref.path) + (ref.base ? " in the prefab" : " in the scene"));
      continue;
    }
    switch (ref.kind) {
      case PendingRef::Kind::Object:
        *static_cast<Ref<GameObject>*>(ref.slot) = object;
        break;
      case PendingRef::Kind::Component: {
        Component* component = ref.component ? ref.component->findOn(*object) : ref.codec->firstOn(*object);
        if (!component) {
          const ComponentType* wanted = ref.component ? ref.component : registry.componentOfClass(ref.codec->type);
          failAt(ref.place,
                 "no " + (wanted ? wanted->name : std::string("matching")) + " component on " + quote(ref.path));
        } else if (!ref.codec->setComponent(ref.slot, component)) {
          const ComponentType* held = registry.componentOfClass(ref.codec->type);
          failAt(ref.place, ref.component->name + " is not a " + (held ? held->name : "component this field holds"));
        }
        break;
      }
      case PendingRef::Kind::CallTarget:
        if (!ref.component->selfOn(*object))
          failAt(ref.place, "no " + ref.component->name + " component on " + quote(ref.path));
        else
          *static_cast<Ref<GameObject>*>(ref.slot) = object;
        break;
    }
  }
  refs.clear();
  return problemCount_ == before;
}

}  // namespace engine
