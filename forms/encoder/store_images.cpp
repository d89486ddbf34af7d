#include "forms/encoder/store_images.h"

#include <algorithm>

#include "forms/encoder/formset_error.h"

namespace forms {

std::map<const VarStore*, Blob> BuildStoreImages(const Formset& formset, const FormsetIndex& index) {
  std::map<const VarStore*, Blob> images;
  for (const VarStore* store : formset.Stores) images[store].resize(store->Size);

  const auto set = [&](const std::string& place, const Storage& field, UINT32 value) {
    CheckFits(place, field, value);
    std::memcpy(&images.at(field.Store)[field.Offset], &value, field.Width);
  };
  const auto rowOver = [&](const Storage& field) -> const IndexedRow* {
    for (const IndexedRow& row : index.StoredRows()) {
      if (row.Asks->Field->Overlaps(field)) return &row;
    }
    return nullptr;
  };

  for (const IndexedRow& row : index.StoredRows()) {
    if (row.Asks->StandardDefault) set(row.Place, *row.Asks->Field, *row.Asks->StandardDefault);
  }
  for (const auto& [field, value] : formset.Images.Exceptions) {
    const std::string place = "the default images' exceptions";
    const IndexedRow* row = rowOver(field);
    if (row == nullptr || !row->Asks->Field->Coincides(field)) {
      throw FormsetError(place, Describe(field) + " is not the field of a question");
    }
    set(place, field, value);
  }
  for (const auto& [field, value] : formset.Images.OutsideFields) {
    if (const IndexedRow* row = rowOver(field)) {
      throw FormsetError(row->Place,
                         "the default images have " + Describe(field) + " as a field outside all questions");
    }
    set("the default images' outside fields", field, value);
  }
  return images;
}

}  // namespace forms
