/*
 * Looks up a component's registered fields by name and reads their values through the codecs. Each
 * getter checks the field's kind before it touches the memory, since the slot is an untyped
 * pointer and a cast to the wrong type would be undefined. The reader keeps a pointer into the
 * component, so it must not outlive it; the texts and numbers it returns are copies.
 */
#include "app/check/field_reader.h"

#include "engine/reflect/codec.h"
#include "engine/reflect/registry.h"

namespace check {
namespace {

using Kind = engine::Codec::Kind;

}  // namespace

FieldReader::FieldReader(const engine::Registry& registry, const engine::Component& component)
    : type_(registry.typeOf(component)) {
  // For an unregistered type `self_` stays null. That is harmless because `field` then finds
  // nothing, and the getters stop before using it.
  if (type_) self_ = type_->selfConst(&component);
}

const engine::Field* FieldReader::field(std::string_view name) const {
  return type_ ? type_->fields.find(name) : nullptr;
}

bool FieldReader::has(std::string_view name) const { return field(name) != nullptr; }

const void* FieldReader::slot(std::string_view name, Kind kind) const {
  const engine::Field* f = field(name);
  if (!f || f->codec->kind != kind) return nullptr;
  return f->accessConst(self_);
}

std::optional<int> FieldReader::integer(std::string_view name) const {
  const void* s = slot(name, Kind::Int);
  if (!s) return std::nullopt;
  return *static_cast<const int*>(s);
}

std::optional<bool> FieldReader::flag(std::string_view name) const {
  const void* s = slot(name, Kind::Bool);
  if (!s) return std::nullopt;
  return *static_cast<const bool*>(s);
}

std::optional<int64_t> FieldReader::enumeration(std::string_view name) const {
  const engine::Field* f = field(name);
  if (!f || f->codec->kind != Kind::Enum) return std::nullopt;
  // The codec turns the value into a number, so the enumeration's own C++ type need not be known
  // here.
  return f->codec->getEnum(f->accessConst(self_));
}

std::optional<std::string> FieldReader::text(std::string_view name) const {
  const void* s = slot(name, Kind::Text);
  if (!s) return std::nullopt;
  return *static_cast<const std::string*>(s);
}

std::vector<std::string> FieldReader::texts(std::string_view name) const {
  std::vector<std::string> out;
  const engine::Field* f = field(name);
  // The kind must be tested before `element`, which is read only for lists. A missing field and an
  // empty list give the same result; `has` tells whether the field exists.
  if (!f || f->codec->kind != Kind::List || f->codec->element->kind != Kind::Text) return out;
  const void* list = f->accessConst(self_);
  for (size_t i = 0; i < f->codec->size(list); ++i)
    out.push_back(*static_cast<const std::string*>(f->codec->atConst(list, i)));
  return out;
}

std::vector<int> FieldReader::integers(std::string_view name) const {
  std::vector<int> out;
  const engine::Field* f = field(name);
  if (!f || f->codec->kind != Kind::List || f->codec->element->kind != Kind::Int) return out;
  const void* list = f->accessConst(self_);
  for (size_t i = 0; i < f->codec->size(list); ++i) out.push_back(*static_cast<const int*>(f->codec->atConst(list, i)));
  return out;
}

const engine::GameObject* FieldReader::object(std::string_view name) const {
  const void* s = slot(name, Kind::ObjectRef);
  // Null may mean a missing field, one of another kind, or a reference that is not set.
  return s ? static_cast<const engine::Ref<engine::GameObject>*>(s)->get() : nullptr;
}

const engine::Component* FieldReader::component(std::string_view name) const {
  const engine::Field* f = field(name);
  if (!f || f->codec->kind != Kind::ComponentRef) return nullptr;
  return f->codec->getComponent(f->accessConst(self_));
}

std::vector<const engine::Component*> FieldReader::components(std::string_view name) const {
  std::vector<const engine::Component*> out;
  const engine::Field* f = field(name);
  if (!f || f->codec->kind != Kind::List || f->codec->element->kind != Kind::ComponentRef) return out;
  const engine::Codec& element = *f->codec->element;
  const void* list = f->accessConst(self_);
  // Null entries are kept, so an index here is the same index in the scene's list.
  for (size_t i = 0; i < f->codec->size(list); ++i) out.push_back(element.getComponent(f->codec->atConst(list, i)));
  return out;
}

}  // namespace check
