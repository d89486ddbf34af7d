// Which stores the configuration access protocol serves. All of it follows from forms/stores.h.
#pragma once

#include <algorithm>

#include "forms/stores.h"

using StoreTable = std::span<const VarStore* const>;

/// The stores whose GUIDs ExtractConfig accepts.
inline constexpr StoreTable ExtractVarStoreGuidTable = FormsetStores;

/// The stores whose GUIDs RouteConfig accepts.
inline constexpr auto RouteVarStoreGuidTable = [] {
  std::array<const VarStore*, FormsetStores.size() + 1> table{};
  std::ranges::copy(FormsetStores, table.begin());
  table.back() = &stores::XtuNv7;
  return table;
}();

/// The stores whose names RouteConfig writes under, each with its attributes.
inline constexpr auto RouteConfigStoreTable = [] {
  constexpr auto Count = std::ranges::count(RouteVarStoreGuidTable, false, &VarStore::ReadOnly);
  std::array<const VarStore*, Count> table{};
  std::ranges::remove_copy(RouteVarStoreGuidTable, table.begin(), true, &VarStore::ReadOnly);
  return table;
}();

inline const VarStore* FindStore(StoreTable table, const EFI_GUID& guid) {
  const auto found = std::ranges::find(table, guid, &VarStore::Guid);
  return found != table.end() ? *found : nullptr;
}

inline const VarStore* FindStore(StoreTable table, std::u16string_view name) {
  const auto found = std::ranges::find_if(table, [name](const VarStore* store) { return name == store->Name; });
  return found != table.end() ? *found : nullptr;
}
