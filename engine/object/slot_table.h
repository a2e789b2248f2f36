#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A weak, checked identity: a slot index and the generation the slot had when it was taken.
/// Generation 0 never names anything, so a default handle is "none".
struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(Handle, Handle) = default;
};

/// Maps handles to live pointers. Releasing a slot bumps its generation, so every handle taken
/// before reads as empty from then on, even after the slot is reused.
template <typename T>
class SlotTable {
 public:
  Handle insert(T* item) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(slots_.size());
      slots_.push_back({nullptr, 1});
    }
    slots_[index].item = item;
    return {index, slots_[index].generation};
  }

  void release(Handle h) {
    if (!contains(h)) return;
    Slot& slot = slots_[h.index];
    slot.item = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(h.index);
  }

  T* get(Handle h) const { return contains(h) ? slots_[h.index].item : nullptr; }

  bool contains(Handle h) const {
    return h.generation != 0 && h.index < slots_.size() && slots_[h.index].generation == h.generation;
  }

 private:
  struct Slot {
    T* item;
    uint32_t generation;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace engine
