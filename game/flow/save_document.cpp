#include "game/flow/save_document.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

template <typename K>
Json writeMap(const OrderedDict<K, bool>* map) {
  if (!map) return nullptr;
  Json object = Json::object();
  for (const auto& [key, value] : *map) {
    if constexpr (std::is_same_v<K, ItemName>)
      object[std::string(enumName(key))] = value;
    else
      object[key] = value;
  }
  return object;
}

Json writeList(const std::vector<ItemName>* list) {
  if (!list) return nullptr;
  Json array = Json::array();
  for (ItemName item : *list) array.push_back(static_cast<int32_t>(item));
  return array;
}

Json writeRecord(const GameSaveData& r) {
  Json record = Json::object();
  record["gameWeek"] = r.gameWeek;
  record["currentScene"] = r.currentScene ? Json(*r.currentScene) : Json(nullptr);
  record["currentIndex"] = r.currentIndex;
  record["miniGameStateDict"] = writeMap(r.miniGameStateDict);
  record["itemAvailableDict"] = writeMap(r.itemAvailableDict);
  record["interactiveStateDict"] = writeMap(r.interactiveStateDict);
  record["itemList"] = writeList(r.itemList);
  return record;
}

// Reads one record's members; each reader leaves its field alone when the member is missing and
// returns false, naming the member in `problem`, when the member has the wrong type.
class RecordReader {
 public:
  RecordReader(const Json& record, std::string place, std::string& problem)
      : record_(record), place_(std::move(place)), problem_(problem) {}

  bool integer(const char* name, int32_t& field) {
    const Json* member = find(name);
    if (!member) return true;
    std::optional<int32_t> value = asInt32(*member);
    if (!value) return fail(name, "is not a 32-bit integer");
    field = *value;
    return true;
  }

  bool text(const char* name, std::optional<std::string>& field) {
    const Json* member = find(name);
    if (!member || member->is_null()) return true;
    if (!member->is_string()) return fail(name, "is not a string or null");
    field = member->get<std::string>();
    return true;
  }

  bool textMap(const char* name, std::optional<OrderedDict<std::string, bool>>& field) {
    return map(name, field, [](const std::string& key) { return std::optional<std::string>(key); });
  }

  bool itemMap(const char* name, std::optional<OrderedDict<ItemName, bool>>& field) {
    return map(name, field, itemByName);
  }

  bool itemList(const char* name, std::optional<std::vector<ItemName>>& field) {
    const Json* member = find(name);
    if (!member || member->is_null()) return true;
    if (!member->is_array()) return fail(name, "is not an array or null");
    std::vector<ItemName> list;
    for (const Json& element : *member) {
      std::optional<int32_t> value = asInt32(element);
      if (!value || *value < 0 || static_cast<size_t>(*value) >= enumNames<ItemName>().size())
        return fail(name, "holds a value that is not an item number");
      list.push_back(static_cast<ItemName>(*value));
    }
    field = std::move(list);
    return true;
  }

 private:
  const Json* find(const char* name) const {
    auto it = record_.find(name);
    return it == record_.end() ? nullptr : &*it;
  }

  template <typename K, typename KeyReader>
  bool map(const char* name, std::optional<OrderedDict<K, bool>>& field, KeyReader readKey) {
    const Json* member = find(name);
    if (!member || member->is_null()) return true;
    if (!member->is_object()) return fail(name, "is not an object or null");
    OrderedDict<K, bool> entries;
    for (const auto& [key, value] : member->items()) {
      std::optional<K> k = readKey(key);
      if (!k) return fail(name, "has a key that is not an item name");
      if (!value.is_boolean()) return fail(name, "has a value that is not true or false");
      entries[*k] = value.template get<bool>();
    }
    field = std::move(entries);
    return true;
  }

  static std::optional<int32_t> asInt32(const Json& value) {
    if (value.is_number_unsigned()) {
      const auto v = value.get<uint64_t>();
      if (v <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(v);
    } else if (value.is_number_integer()) {
      const auto v = value.get<int64_t>();
      if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(v);
    }
    return std::nullopt;
  }

  static std::optional<ItemName> itemByName(const std::string& key) {
    constexpr auto names = enumNames<ItemName>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == key) return static_cast<ItemName>(i);
    return std::nullopt;
  }

  bool fail(const char* name, const std::string& what) {
    problem_ = place_ + "." + name + " " + what;
    return false;
  }

  const Json& record_;
  std::string place_;
  std::string& problem_;
};

}  // namespace

GameSaveData SaveDocument::Record::view() {
  GameSaveData data;
  data.gameWeek = gameWeek;
  data.currentScene = currentScene;
  data.currentIndex = currentIndex;
  data.miniGameStateDict = miniGameStateDict ? &*miniGameStateDict : nullptr;
  data.itemAvailableDict = itemAvailableDict ? &*itemAvailableDict : nullptr;
  data.interactiveStateDict = interactiveStateDict ? &*interactiveStateDict : nullptr;
  data.itemList = itemList ? &*itemList : nullptr;
  return data;
}

bool SaveDocument::write(const OrderedDict<std::string, GameSaveData>& records, std::string& text,
                         std::string& problem) {
  Json document = Json::object();
  for (const auto& [name, record] : records) document[name] = writeRecord(record);
  try {
    text = document.dump(2);
  } catch (const Json::type_error& e) {
    // Only a text that is not valid UTF-8 makes dumping fail.
    problem = e.what();
    return false;
  }
  return true;
}

bool SaveDocument::read(std::string_view text, const std::vector<std::string>& names,
                        OrderedDict<std::string, Record>& records, std::string& problem) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (text.starts_with(bom)) text.remove_prefix(bom.size());

  // The parser itself keeps its own stack, so depth costs no recursion; the limit keeps a
  // hostile file from being accepted as a save at all.
  bool tooDeep = false;
  auto checkDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
    const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
    if (opens && depth >= kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  Json document;
  try {
    document = Json::parse(text, checkDepth);
  } catch (const Json::parse_error& e) {
    // The parser's own message quotes the bytes it read, which need not be UTF-8: the place is enough.
    problem = "it is not JSON in UTF-8 (at byte " + std::to_string(e.byte) + ")";
    return false;
  }
  if (tooDeep) {
    problem = "it nests deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  }
  if (!document.is_object()) {
    problem = "its top level is not an object";
    return false;
  }

  for (const std::string& name : names) {
    auto it = document.find(name);
    if (it == document.end() || !it->is_object()) {
      problem = "the record \"" + name + "\" is missing or not an object";
      return false;
    }
    Record record;
    RecordReader reader(*it, name, problem);
    const bool ok = reader.integer("gameWeek", record.gameWeek) && reader.text("currentScene", record.currentScene) &&
                    reader.integer("currentIndex", record.currentIndex) &&
                    reader.textMap("miniGameStateDict", record.miniGameStateDict) &&
                    reader.itemMap("itemAvailableDict", record.itemAvailableDict) &&
                    reader.textMap("interactiveStateDict", record.interactiveStateDict) &&
                    reader.itemList("itemList", record.itemList);
    if (!ok) return false;
    records[name] = std::move(record);
  }
  return true;
}
