#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// A map that keeps its entries in the order they were first added, which is the order the save
/// file writes them in. Lookups walk the entries: the game's maps hold a handful of entries, and
/// for those a linear search beats any tree or hash table.
template <typename K, typename V>
class OrderedDict {
 public:
  /// One key and its value.
  using Entry = std::pair<K, V>;

  /// The value under `key`, added with a default value at the end when missing.
  V& operator[](const K& key) {
    if (V* found = find(key)) return *found;
    return entries_.emplace_back(key, V{}).second;
  }
  /// Adds an entry at the end without looking for `key`, which the caller knows is new (a reader
  /// that checked its keys), so that filling a large map stays linear.
  void appendNew(K key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }
  /// The value under `key`, or null.
  V* find(const K& key) { return findIn(entries_, key); }
  /// The value under `key`, or null.
  const V* find(const K& key) const { return findIn(entries_, key); }
  /// True when `key` has an entry.
  bool contains(const K& key) const { return find(key) != nullptr; }

  /// Number of entries.
  size_t size() const { return entries_.size(); }
  /// True without entries.
  bool empty() const { return entries_.empty(); }
  /// Removes every entry.
  void clear() { entries_.clear(); }

  /// The entries in the order they were first added.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  /// Same entries in the same order.
  friend bool operator==(const OrderedDict&, const OrderedDict&) = default;

 private:
  template <typename Entries>
  static auto findIn(Entries& entries, const K& key) -> decltype(&entries.front().second) {
    for (auto& entry : entries)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }

  std::vector<Entry> entries_;
};
