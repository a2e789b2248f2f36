#include "game/flow/save_document.h"

#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The JSON library's error number for a number beyond the range of a double ("1e400").
constexpr int kNumberOverflow = 406;

// ---- Writing ----------------------------------------------------------------------------------

// Writes the document in the form `dump(2)` gives, member by member: building a JSON object
// first would search its members at every insertion, which made large maps quadratic.
class DocumentWriter {
 public:
  explicit DocumentWriter(std::string& out) : out_(out) {}

  // Opens an object or an array; `close` ends it, written as {} or [] when nothing was added.
  void open(char bracket) {
    out_ += bracket;
    empty_.push_back(true);
  }
  void close(char bracket) {
    const bool wasEmpty = empty_.back();
    empty_.pop_back();
    if (!wasEmpty) {
      out_ += '\n';
      indent();
    }
    out_ += bracket;
  }
  // Starts the next member of the open object; its value follows.
  void key(std::string_view name) {
    element();
    quoted(name);
    out_ += ": ";
  }
  // Starts the next element of the open array; its value follows.
  void element() {
    if (!empty_.back()) out_ += ',';
    empty_.back() = false;
    out_ += '\n';
    indent();
  }
  void value(int32_t number) { out_ += std::to_string(number); }
  void value(bool flag) { out_ += flag ? "true" : "false"; }
  void null() { out_ += "null"; }
  // A string with the library's escapes; throws its type_error when the text is not UTF-8.
  void quoted(std::string_view text) { out_ += Json(text).dump(); }

 private:
  void indent() { out_.append(2 * empty_.size(), ' '); }

  std::string& out_;
  std::vector<bool> empty_;  // one per open object or array: nothing added yet
};

template <typename K>
void writeMap(DocumentWriter& w, const OrderedDict<K, bool>* map) {
  if (!map) return w.null();
  w.open('{');
  for (const auto& [key, value] : *map) {
    if constexpr (std::is_same_v<K, ItemName>)
      w.key(enumName(key));
    else
      w.key(key);
    w.value(value);
  }
  w.close('}');
}

void writeList(DocumentWriter& w, const std::vector<ItemName>* list) {
  if (!list) return w.null();
  w.open('[');
  for (ItemName item : *list) {
    w.element();
    w.value(static_cast<int32_t>(item));
  }
  w.close(']');
}

void writeRecord(DocumentWriter& w, const GameSaveData& r) {
  w.open('{');
  w.key("gameWeek");
  w.value(r.gameWeek);
  w.key("currentScene");
  if (r.currentScene)
    w.quoted(*r.currentScene);
  else
    w.null();
  w.key("currentIndex");
  w.value(r.currentIndex);
  w.key("miniGameStateDict");
  writeMap(w, r.miniGameStateDict);
  w.key("itemAvailableDict");
  writeMap(w, r.itemAvailableDict);
  w.key("interactiveStateDict");
  writeMap(w, r.interactiveStateDict);
  w.key("itemList");
  writeList(w, r.itemList);
  w.close('}');
}

// ---- Reading ----------------------------------------------------------------------------------

// A parsed JSON value. Objects keep their members in file order, duplicates included, without
// the search per member that a JSON library object does on insertion.
struct Node {
  enum class Type { Null, Boolean, Integer, Unsigned, Float, String, Object, Array };
  Type type = Type::Null;
  bool boolean = false;
  int64_t integer = 0;
  uint64_t unsignedInteger = 0;
  std::string text;            // a string's value
  std::string key;             // the member name, for a member of an object
  std::vector<Node> children;  // members or elements

  // The member `name` of an object; the last one when the file repeats it, as a JSON object
  // would keep it.
  const Node* find(std::string_view name) const {
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (it->key == name) return &*it;
    return nullptr;
  }
};

// Builds the Node tree from the parser's events, refusing nesting deeper than `maxDepth`.
class TreeBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit TreeBuilder(int maxDepth) : maxDepth_(maxDepth) {}

  Node root;
  bool tooDeep = false;
  int errorId = 0;
  size_t errorByte = 0;

  bool null() override { return add(Node{}); }
  bool boolean(bool v) override {
    Node n;
    n.type = Node::Type::Boolean;
    n.boolean = v;
    return add(std::move(n));
  }
  bool number_integer(number_integer_t v) override {
    Node n;
    n.type = Node::Type::Integer;
    n.integer = v;
    return add(std::move(n));
  }
  bool number_unsigned(number_unsigned_t v) override {
    Node n;
    n.type = Node::Type::Unsigned;
    n.unsignedInteger = v;
    return add(std::move(n));
  }
  bool number_float(number_float_t, const string_t&) override {
    Node n;
    n.type = Node::Type::Float;
    return add(std::move(n));
  }
  bool string(string_t& v) override {
    Node n;
    n.type = Node::Type::String;
    n.text = std::move(v);
    return add(std::move(n));
  }
  bool binary(binary_t&) override { return false; }  // JSON text has none
  bool start_object(std::size_t) override { return open(Node::Type::Object); }
  bool key(string_t& v) override {
    key_ = std::move(v);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Node::Type::Array); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    errorId = e.id;
    errorByte = position;
    return false;
  }

 private:
  // Places a value: the root, or the next member or element of the innermost open container.
  // Only that container grows, so the pointers to the ones around it stay valid.
  Node* place(Node&& n) {
    if (open_.empty()) {
      root = std::move(n);
      return &root;
    }
    Node* parent = open_.back();
    if (parent->type == Node::Type::Object) n.key = std::move(key_);
    parent->children.push_back(std::move(n));
    return &parent->children.back();
  }
  bool add(Node&& n) {
    place(std::move(n));
    return true;
  }
  bool open(Node::Type type) {
    if (static_cast<int>(open_.size()) >= maxDepth_) {
      tooDeep = true;
      return false;
    }
    Node n;
    n.type = type;
    open_.push_back(place(std::move(n)));
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  int maxDepth_;
  std::vector<Node*> open_;
  std::string key_;
};

// Reads one record's members; each reader leaves its field alone when the member is missing and
// returns false, naming the member in `problem`, when the member has the wrong type.
class RecordReader {
 public:
  RecordReader(const Node& record, std::string place, std::string& problem)
      : record_(record), place_(std::move(place)), problem_(problem) {}

  bool integer(const char* name, int32_t& field) {
    const Node* member = record_.find(name);
    if (!member) return true;
    std::optional<int32_t> value = asInt32(*member);
    if (!value) return fail(name, "is not a 32-bit integer");
    field = *value;
    return true;
  }

  bool text(const char* name, std::optional<std::string>& field) {
    const Node* member = record_.find(name);
    if (!member || member->type == Node::Type::Null) return true;
    if (member->type != Node::Type::String) return fail(name, "is not a string or null");
    field = member->text;
    return true;
  }

  bool textMap(const char* name, std::optional<OrderedDict<std::string, bool>>& field) {
    const Node* member = record_.find(name);
    if (!member || member->type == Node::Type::Null) return true;
    if (!checkMap(name, *member)) return false;
    // A repeated key keeps its first place and its last value, as a JSON object would.
    std::unordered_map<std::string_view, size_t> place;
    std::vector<std::pair<std::string_view, bool>> entries;
    for (const Node& entry : member->children) {
      auto [it, added] = place.try_emplace(entry.key, entries.size());
      if (added)
        entries.emplace_back(entry.key, entry.boolean);
      else
        entries[it->second].second = entry.boolean;
    }
    OrderedDict<std::string, bool> map;
    for (const auto& [key, value] : entries) map.appendNew(std::string(key), value);
    field = std::move(map);
    return true;
  }

  bool itemMap(const char* name, std::optional<OrderedDict<ItemName, bool>>& field) {
    const Node* member = record_.find(name);
    if (!member || member->type == Node::Type::Null) return true;
    if (!checkMap(name, *member)) return false;
    constexpr auto names = enumNames<ItemName>();
    std::vector<std::pair<ItemName, bool>> entries;
    std::array<size_t, names.size()> place;
    place.fill(names.size());
    for (const Node& entry : member->children) {
      std::optional<ItemName> item = itemByName(entry.key);
      if (!item) return fail(name, "has a key that is not an item name");
      size_t& at = place[static_cast<size_t>(*item)];
      if (at == names.size()) {
        at = entries.size();
        entries.emplace_back(*item, entry.boolean);
      } else {
        entries[at].second = entry.boolean;
      }
    }
    OrderedDict<ItemName, bool> map;
    for (const auto& [key, value] : entries) map.appendNew(key, value);
    field = std::move(map);
    return true;
  }

  bool itemList(const char* name, std::optional<std::vector<ItemName>>& field) {
    const Node* member = record_.find(name);
    if (!member || member->type == Node::Type::Null) return true;
    if (member->type != Node::Type::Array) return fail(name, "is not an array or null");
    std::vector<ItemName> list;
    list.reserve(member->children.size());
    for (const Node& element : member->children) {
      std::optional<int32_t> value = asInt32(element);
      if (!value || *value < 0 || static_cast<size_t>(*value) >= enumNames<ItemName>().size())
        return fail(name, "holds a value that is not an item number");
      list.push_back(static_cast<ItemName>(*value));
    }
    field = std::move(list);
    return true;
  }

 private:
  bool checkMap(const char* name, const Node& member) {
    if (member.type != Node::Type::Object) return fail(name, "is not an object or null");
    for (const Node& entry : member.children)
      if (entry.type != Node::Type::Boolean) return fail(name, "has a value that is not true or false");
    return true;
  }

  static std::optional<int32_t> asInt32(const Node& value) {
    if (value.type == Node::Type::Unsigned) {
      if (value.unsignedInteger <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return static_cast<int32_t>(value.unsignedInteger);
    } else if (value.type == Node::Type::Integer) {
      if (value.integer >= std::numeric_limits<int32_t>::min() && value.integer <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(value.integer);
    }
    return std::nullopt;
  }

  static std::optional<ItemName> itemByName(std::string_view key) {
    constexpr auto names = enumNames<ItemName>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == key) return static_cast<ItemName>(i);
    return std::nullopt;
  }

  bool fail(const char* name, const std::string& what) {
    problem_ = place_ + "." + name + " " + what;
    return false;
  }

  const Node& record_;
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
  std::string out;
  DocumentWriter w(out);
  try {
    w.open('{');
    for (const auto& [name, record] : records) {
      w.key(name);
      writeRecord(w, record);
    }
    w.close('}');
  } catch (const Json::type_error& e) {
    // Only a text that is not valid UTF-8 makes quoting fail.
    problem = e.what();
    return false;
  }
  text = std::move(out);
  return true;
}

bool SaveDocument::read(std::string_view text, const std::vector<std::string>& names,
                        OrderedDict<std::string, Record>& records, std::string& problem) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (text.starts_with(bom)) text.remove_prefix(bom.size());

  // The parser keeps its own stack, so depth costs no recursion; the limit keeps a hostile
  // file from being accepted as a save at all. Its errors arrive as events, never as exceptions.
  TreeBuilder tree(kMaxDepth);
  Json::sax_parse(text, &tree);
  if (tree.tooDeep) {
    problem = "it nests deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  }
  if (tree.errorId == kNumberOverflow) {
    problem = "it holds a number beyond the range of a double (at byte " + std::to_string(tree.errorByte) + ")";
    return false;
  }
  if (tree.errorId != 0) {
    // The parser's own message quotes the bytes it read, which need not be UTF-8: the place is enough.
    problem = "it is not JSON in UTF-8 (at byte " + std::to_string(tree.errorByte) + ")";
    return false;
  }
  const Node& document = tree.root;
  if (document.type != Node::Type::Object) {
    problem = "its top level is not an object";
    return false;
  }

  for (const std::string& name : names) {
    const Node* it = document.find(name);
    if (!it || it->type != Node::Type::Object) {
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
