// A variable, and the browser's copy of one, is known by its name and its vendor together.
#pragma once

#include <string>

#include "tests/fake/blob.h"

namespace fake {

using VariableKey = std::pair<std::u16string, Blob>;

inline VariableKey KeyOf(std::u16string_view name, const EFI_GUID& vendor) {
  return {std::u16string{name}, Pack(vendor)};
}

}  // namespace fake
