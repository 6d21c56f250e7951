#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace deedhold {

// Amounts of the game (prices, rents, bids, the pot) are 16-bit; a player's cash is 32-bit.
using Integer = std::int16_t;
using Long = std::int32_t;

// Overflow-checked arithmetic: an empty result means the true value does not fit T.
template <class T, class A, class B>
std::optional<T> CheckedAdd(A a, B b) {
  T result{};
  if (__builtin_add_overflow(a, b, &result)) return std::nullopt;
  return result;
}

template <class T, class A, class B>
std::optional<T> CheckedSub(A a, B b) {
  T result{};
  if (__builtin_sub_overflow(a, b, &result)) return std::nullopt;
  return result;
}

template <class T, class A, class B>
std::optional<T> CheckedMul(A a, B b) {
  T result{};
  if (__builtin_mul_overflow(a, b, &result)) return std::nullopt;
  return result;
}

// The value of a, if it fits T.
template <class T, class A>
std::optional<T> CheckedNarrow(A a) {
  T result{};
  if (__builtin_add_overflow(a, 0, &result)) return std::nullopt;
  return result;
}

[[noreturn]] inline void IndexFault(long index, std::size_t size) {
  std::fprintf(stderr, "deedhold: table index %ld outside 1..%zu\n", index, size);
  std::abort();
}

// A 16-bit number of one kind (a player, a property, a board space, a turn slot, an entry
// of a player's owned list). Plain numbers turn into any kind and every kind reads as a
// plain number, but one kind never turns into another: that would take two conversions,
// so `Players(prop)` with a property number does not compile.
template <class Tag>
class Index {
 public:
  constexpr Index() = default;
  constexpr Index(Integer value) : value_(value) {}
  constexpr operator Integer() const { return value_; }
  constexpr Index& operator++() {
    ++value_;
    return *this;
  }
  constexpr Index& operator--() {
    --value_;
    return *this;
  }

 private:
  Integer value_ = 0;
};

using PlayerIndex = Index<struct PlayerTag>;  // 1..8; 0: nobody (the bank)
using PropIndex = Index<struct PropTag>;      // 1..28; 0: none
using SpaceIndex = Index<struct SpaceTag>;    // 0..39 on the ring, 40 the jail cell
using SlotIndex = Index<struct SlotTag>;      // 1..players still in
using EntryIndex = Index<struct EntryTag>;    // 1..NumOwned of one player's list

// A table numbered from 1, as players, properties and turn slots are, indexed by the
// kind of number that fits it. Index 0 or past the end is a programming fault and stops
// the program rather than read stray memory.
template <class T, class I = long>
class OneBased {
 public:
  OneBased() = default;
  explicit OneBased(std::size_t count) : items_(count) {}

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  bool contains(long index) const { return index >= 1 && static_cast<std::size_t>(index) <= items_.size(); }

  T& operator()(I index) { return items_[checked(index)]; }
  const T& operator()(I index) const { return items_[checked(index)]; }

  void push_back(T value) { items_.push_back(std::move(value)); }
  void resize(std::size_t count) { items_.resize(count); }
  void clear() { items_.clear(); }
  // Removes entry `index`; later entries move down one place.
  void erase(I index) { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(checked(index))); }

  bool operator==(const OneBased&) const = default;

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::size_t checked(long index) const {
    if (!contains(index)) IndexFault(index, items_.size());
    return static_cast<std::size_t>(index - 1);
  }
  std::vector<T> items_;
};

}  // namespace deedhold
