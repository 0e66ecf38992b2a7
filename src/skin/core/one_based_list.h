#pragma once

#include <vector>

namespace tarvelo {

// Every skin list is counted from 1, and index 0 means "none"; the indices are stored in window
// properties, so the list hands them out and takes them back in that form only.
template <typename T>
class OneBasedList {
 public:
  int size() const { return static_cast<int>(items_.size()); }
  bool isEmpty() const { return items_.empty(); }
  bool contains(int index) const { return index >= 1 && index <= size(); }

  // The element at a 1-based index, or nullptr for 0 and indices out of range.
  T* at(int index) { return contains(index) ? &items_[index - 1] : nullptr; }
  const T* at(int index) const { return contains(index) ? &items_[index - 1] : nullptr; }

  // Appends and returns the new element's index.
  int append(T item) {
    items_.push_back(std::move(item));
    return size();
  }
  // Removes one element; the ones behind it move down by one.
  void removeAt(int index) {
    if (contains(index)) items_.erase(items_.begin() + (index - 1));
  }
  void clear() { items_.clear(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T> items_;
};

}  // namespace tarvelo
