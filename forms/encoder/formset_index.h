// Numbers the questions of a formset and checks that everything they refer to is sound.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "forms/vocabulary/formset.h"

namespace forms {

struct IndexedRow {
  const Row& Source;
  const Question* Asks;  ///< Null for a statement.
  std::string Place;     ///< Names the form and the item, for error messages.
};

/// Refers into the formset, which has to outlive it.
class FormsetIndex {
 public:
  /// Throws FormsetError.
  explicit FormsetIndex(const Formset& formset);

  const std::vector<IndexedRow>& AllRows() const { return rows_; }

  /// The rows whose question has a field.
  const std::vector<IndexedRow>& StoredRows() const { return storedRows_; }

  EFI_QUESTION_ID IdOf(QuestionKey key) const { return ids_.at(key); }

 private:
  void NumberRows(const Formset& formset);
  void CheckTargets(const Formset& formset, const IndexedRow& row) const;
  void CheckOverlaps() const;

  std::vector<IndexedRow> rows_;
  std::vector<IndexedRow> storedRows_;
  std::map<QuestionKey, EFI_QUESTION_ID> ids_;
};

std::string AsciiName(const VarStore& store);

/// "Setup bytes 229 to 230"
std::string Describe(const Storage& field);

std::string Describe(const Form& form);

/// Throws FormsetError unless the field lies within its store and can hold the value.
void CheckFits(const std::string& place, const Storage& field, UINT32 value);

}  // namespace forms
