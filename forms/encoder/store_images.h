// Derives the default contents of the stores from the forms.
#pragma once

#include <map>

#include "forms/encoder/blob.h"
#include "forms/encoder/formset_index.h"

namespace forms {

/// For every store of the formset: its questions' standard defaults, with the formset's image rules applied.
/// Throws FormsetError for a rule that no longer matches the forms.
std::map<const VarStore*, Blob> BuildStoreImages(const Formset& formset, const FormsetIndex& index);

}  // namespace forms
