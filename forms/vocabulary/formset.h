// Everything that the encoder needs to know about a formset.
#pragma once

#include <vector>

#include "forms/vocabulary/form.h"

namespace forms {

struct StringIdRange {
  EFI_STRING_ID First;
  EFI_STRING_ID Last = First;
};

struct ImageValue {
  Storage Field;
  UINT32 Value;
};

/// How the built-in default images differ from the forms' standard defaults.
struct ImageRules {
  std::vector<const VarStore*> Stores{};    ///< Those that have an image.
  std::vector<ImageValue> Exceptions{};     ///< Each replaces the standard default of a question.
  std::vector<ImageValue> OutsideFields{};  ///< Each lies where no question does.
};

struct Formset {
  EFI_GUID Guid;
  Text Title;
  Text StandardDefaultsName;
  Text ManufacturingDefaultsName;
  std::vector<const VarStore*> Stores;
  std::vector<Form> Forms;

  /// Volatile variables that are declared without any question on them, ahead of the form `EfiStoresBefore`.
  std::vector<EFI_GUID> EfiStores{};
  EFI_FORM_ID EfiStoresBefore = 0;

  std::vector<Text> TextsOnNoForm{};
  std::vector<StringIdRange> ReservedStringIds{};  ///< Never handed out to a text that has no id of its own.
  EFI_STRING_ID LastStringId = 1;                  ///< The packages reach at least this far.
  Translations TranslatedTexts{};

  ImageRules Images{};
};

}  // namespace forms
