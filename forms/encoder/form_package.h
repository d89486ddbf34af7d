// Encodes a formset as an HII form package.
#pragma once

#include "forms/encoder/string_table.h"

namespace forms {

Blob EncodeFormPackage(const Formset& formset, const FormsetIndex& index, const StringTable& strings);

}  // namespace forms
