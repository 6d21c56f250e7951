#pragma once

#include <QLatin1String>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace deedhold::saves {

// The names a saved game gives the values of an enumeration.
template <class E, std::size_t N>
using Names = std::array<std::pair<const char*, E>, N>;

template <class E, std::size_t N>
QString NameOf(const Names<E, N>& names, E value) {
  for (const auto& [name, item] : names) {
    if (item == value) return QLatin1String(name);
  }
  return {};
}

// The value `text` names; empty when it names none.
template <class E, std::size_t N>
std::optional<E> Named(const Names<E, N>& names, const std::string& text) {
  for (const auto& [name, item] : names) {
    if (text == name) return item;
  }
  return std::nullopt;
}

}  // namespace deedhold::saves
