#pragma once

#include <concepts>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/support/enum_names.hpp"

namespace platform {

// A map's key as messages and save files spell it.
template <class K>
std::string keyText(const K& key) {
  if constexpr (DescribedEnum<K>) {
    return enumName(key);
  } else if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<long long>(key));
  } else if constexpr (std::is_arithmetic_v<K>) {
    return std::to_string(key);
  } else {
    return std::string(key);
  }
}

// A hash map that is walked in the order its keys were added. A reference or an iterator stays
// valid until its own key is erased. There is no operator[], so a lookup never adds a key.
template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) add(key, value);
  }
  OrderedMap(const OrderedMap& other) requires std::copy_constructible<V> {
    for (const auto& [key, value] : other) add(key, value);
  }
  OrderedMap& operator=(const OrderedMap& other) requires std::copy_constructible<V> {
    *this = OrderedMap(other);
    return *this;
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;
  ~OrderedMap() = default;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const K& key) const { return index_.contains(key); }

  // Null when the key is missing.
  V* find(const K& key) { return lookUp(key); }
  const V* find(const K& key) const { return lookUp(key); }

  // Throws std::out_of_range, naming the key, when it is missing.
  V& at(const K& key) { return require(key); }
  const V& at(const K& key) const { return require(key); }

  // Throws std::invalid_argument, naming the key, when it is there already.
  V& add(const K& key, V value) {
    if (contains(key)) throw std::invalid_argument("the key " + keyText(key) + " is there already");
    const auto entry = entries_.emplace(entries_.end(), key, std::move(value));
    index_.emplace(key, entry);
    return entry->second;
  }

  // Adds the key, or replaces its value and leaves it in its place.
  V& set(const K& key, V value) {
    if (V* present = find(key)) return *present = std::move(value);
    return add(key, std::move(value));
  }

  // Whether the key was there.
  bool erase(const K& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    entries_.erase(found->second);
    index_.erase(found);
    return true;
  }

  void clear() {
    index_.clear();
    entries_.clear();
  }

  // A copy, so the map may change while it is walked.
  std::vector<K> keys() const {
    std::vector<K> keys;
    keys.reserve(size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // Equal maps have equal entries in the same order.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  V* lookUp(const K& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }

  V& require(const K& key) const {
    if (V* value = lookUp(key)) return *value;
    throw std::out_of_range("there is no key " + keyText(key));
  }

  std::list<value_type> entries_;
  std::unordered_map<K, iterator> index_;
};

}  // namespace platform
