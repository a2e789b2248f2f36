#include "engine/reflect/schema.h"

#include "engine/reflect/type_names.h"

namespace engine {
namespace {

using Schema = nlohmann::ordered_json;

Schema defRef(const std::string& def) { return {{"$ref", "#/$defs/" + def}}; }

Schema valueSchema(const Codec& codec, const Registry& registry) {
  using Kind = Codec::Kind;
  switch (codec.kind) {
    case Kind::Bool:
      return {{"type", "boolean"}};
    case Kind::Int:
      return {{"type", "integer"}, {"minimum", -2147483648LL}, {"maximum", 2147483647LL}};
    case Kind::Float:
      return {{"type", "number"}};
    case Kind::Text:
      return {{"type", "string"}};
    case Kind::Vec2:
      return defRef("Vec2");
    case Kind::Vec3:
      return defRef("Vec3");
    case Kind::Color:
      return defRef("Color");
    case Kind::Enum: {
      const EnumType* e = registry.findEnum(codec.type);
      Schema names = Schema::array();
      if (e)
        for (const auto& value : e->values) names.push_back(value.first);
      return {{"enum", names}};
    }
    case Kind::ObjectRef:
      return defRef("objectRef");
    case Kind::ComponentRef:
      return codec.needsComponentType ? defRef("typedComponentRef") : defRef("componentRef");
    case Kind::Resource:
      return defRef("resourcePath");
    case Kind::List:
      return {{"type", "array"}, {"items", valueSchema(*codec.element, registry)}};
    case Kind::Record: {
      const RecordType* r = registry.findRecord(codec.type);
      return r ? defRef("record." + r->name) : Schema{{"type", "object"}};
    }
    case Kind::Callbacks:
      return defRef("callbacks");
  }
  return Schema::object();
}

// The properties of a class's fields; `instance` (may be null) gives the defaults.
Schema fieldProperties(const FieldTable& fields, const void* instance, const Registry& registry) {
  Schema properties = Schema::object();
  for (const Field& f : fields.all()) {
    Schema s = valueSchema(*f.codec, registry);
    std::string description = fieldTypeName(*f.codec, registry);
    if (!f.doc.empty()) description += ": " + f.doc;
    s["description"] = description;
    if (instance && f.codec->kind != Codec::Kind::Callbacks)
      s["default"] = Schema::parse(fieldDefault(f, instance, registry).dump());
    properties[f.name] = std::move(s);
  }
  return properties;
}

// `{"ref": path, "component": type}` or null, with `required` keys.
Schema componentRefDef(const char* description, Schema required) {
  return {{"description", description},
          {"anyOf",
           {{{"type", "null"}},
            {{"type", "object"},
             {"properties", {{"ref", {{"type", "string"}}}, {"component", defRef("componentTypeName")}}},
             {"required", std::move(required)},
             {"additionalProperties", false}}}}};
}

Schema fixedDefs() {
  Schema defs = Schema::object();
  defs["Vec2"] = {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 2}, {"maxItems", 2}};
  defs["Vec3"] = {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 2}, {"maxItems", 3}};
  defs["Color"] = {{"description", "[r, g, b], [r, g, b, a] from 0 to 1, \"#RRGGBB\" or \"#RRGGBBAA\""},
                   {"anyOf",
                    {{{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 3}, {"maxItems", 4}},
                     {{"type", "string"}, {"pattern", "^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"}}}}};
  defs["objectRef"] = {{"description", "an object of the same scene, by its path"},
                       {"anyOf",
                        {{{"type", "null"}},
                         {{"type", "object"},
                          {"properties", {{"ref", {{"type", "string"}}}}},
                          {"required", {"ref"}},
                          {"additionalProperties", false}}}}};
  defs["componentRef"] = componentRefDef("a component of an object of the same scene", {"ref"});
  defs["typedComponentRef"] = componentRefDef("any component: the reference names its type", {"ref", "component"});
  defs["resourcePath"] = {{"description", "a resource path without extension, relative to the resource folder"},
                          {"anyOf", {{{"type", "null"}}, {{"type", "string"}, {"pattern", "^[^/\\\\]"}}}}};
  defs["callbacks"] = {{"type", "array"},
                       {"items",
                        {{"type", "object"},
                         {"properties",
                          {{"target", {{"type", "string"}, {"description", "the object's path in the scene"}}},
                           {"component", defRef("componentTypeName")},
                           {"method", {{"type", "string"}, {"description", "a bindable operation of the component"}}},
                           {"arg", {{"description", "the one argument: bool, number, text or an object reference"}}}}},
                         {"required", {"target", "component", "method"}},
                         {"additionalProperties", false}}}};
  return defs;
}

}  // namespace

std::string contentSchema(const Registry& registry) {
  Schema defs = fixedDefs();

  Schema typeNames = Schema::array();
  Schema placeable = Schema::array();
  Schema byType = Schema::array();
  for (const ComponentType* type : registry.componentTypes()) {
    typeNames.push_back(type->name);
    if (!type->create) continue;
    placeable.push_back(type->name);
    std::unique_ptr<Component> instance = type->create();
    Schema properties = Schema::object();
    properties["type"] = {{"const", type->name}};
    properties["enabled"] = {{"type", "boolean"}, {"default", true}};
    properties.update(fieldProperties(type->fields, type->selfConst(instance.get()), registry));
    defs["component." + type->name] = {{"type", "object"}, {"properties", properties}, {"additionalProperties", false}};
    byType.push_back({{"if", {{"properties", {{"type", {{"const", type->name}}}}}, {"required", {"type"}}}},
                      {"then", defRef("component." + type->name)}});
  }
  defs["componentTypeName"] = {{"enum", typeNames}};
  defs["component"] = {
      {"type", "object"}, {"properties", {{"type", {{"enum", placeable}}}}}, {"required", {"type"}}, {"allOf", byType}};

  Schema assetFiles = Schema::array();
  for (const RecordType* type : registry.recordTypes()) {
    std::shared_ptr<const void> instance = type->makeDefault ? type->makeDefault() : nullptr;
    Schema properties = fieldProperties(type->fields, instance.get(), registry);
    if (!registry.isDataAsset(*type)) {
      defs["record." + type->name] = {{"type", "object"}, {"properties", properties}, {"additionalProperties", false}};
      continue;
    }
    Schema file = Schema::object();
    file["type"] = {{"const", type->name}};
    file.update(properties);
    assetFiles.push_back(
        {{"type", "object"}, {"properties", file}, {"required", {"type"}}, {"additionalProperties", false}});
  }
  defs["dataAssetFile"] = {{"oneOf", assetFiles}};

  Schema objectProperties = {{"name", {{"type", "string"}}},
                             {"tag", {{"type", "string"}, {"default", "Untagged"}}},
                             {"active", {{"type", "boolean"}, {"default", true}}},
                             {"position", defRef("Vec3")},
                             {"rotation", defRef("Vec3")},
                             {"scale", defRef("Vec3")},
                             {"prefab", {{"type", "string"}, {"pattern", "^prefabs/"}}},
                             {"components", {{"type", "array"}, {"items", defRef("component")}}},
                             {"children", {{"type", "array"}, {"items", defRef("object")}}}};
  for (const auto& [key, schema] : registry.objectKeys())
    objectProperties[key] = schema.empty() ? Schema::object() : Schema::parse(schema);
  defs["object"] = {{"type", "object"},
                    {"properties", objectProperties},
                    {"anyOf", {{{"required", {"name"}}}, {{"required", {"prefab"}}}}},
                    {"additionalProperties", false}};
  defs["sceneFile"] = {
      {"type", "object"},
      {"properties", {{"name", {{"type", "string"}}}, {"objects", {{"type", "array"}, {"items", defRef("object")}}}}},
      {"required", {"name", "objects"}},
      {"additionalProperties", false}};
  defs["prefabFile"] = defRef("object");
  defs["spriteFile"] = {
      {"type", "object"},
      {"description", "NAME.sprite.json beside a picture NAME.png: its pivot and pixels per unit"},
      {"properties",
       {{"pivot",
         {{"allOf", {defRef("Vec2")}}, {"description", "the pivot in parts of the size; the centre by default"}}},
        {"pixelsPerUnit",
         {{"type", "number"},
          {"exclusiveMinimum", 0},
          {"maximum", 1000000},
          {"description", "picture pixels per world unit; game.json's pixelsPerUnit by default"}}}}},
      {"additionalProperties", false}};
  defs["gameFile"] = {
      {"type", "object"},
      {"properties",
       {{"name", {{"type", "string"}, {"description", "the game's name; it names the private data folder"}}},
        {"scenes",
         {{"type", "array"},
          {"items", {{"type", "string"}}},
          {"minItems", 1},
          {"description", "scene names (scenes/NAME.scene.json); the first is the persistent scene"}}},
        {"referenceResolution", defRef("Vec2")},
        {"pixelsPerUnit", {{"type", "number"}, {"exclusiveMinimum", 0}}},
        {"font", {{"type", "string"}, {"description", "the default font, relative to the content folder"}}},
        {"resources", {{"type", "string"}, {"description", "the resource folder, relative to the content folder"}}}}},
      {"required", {"name", "scenes"}},
      {"additionalProperties", false}};

  Schema root = {
      {"$schema", "https://json-schema.org/draft/2020-12/schema"},
      {"$id", "https://adventure.invalid/scene.schema.json"},
      {"title", "Adventure content file"},
      {"description",
       "A scene file, game.json, a prefab, a data asset or a picture's pivot file. Generated by "
       "`adventure --schema`; do not edit by hand."},
      {"anyOf",
       {defRef("sceneFile"), defRef("gameFile"), defRef("dataAssetFile"), defRef("prefabFile"), defRef("spriteFile")}},
      {"$defs", defs}};
  return root.dump(2) + "\n";
}

}  // namespace engine
