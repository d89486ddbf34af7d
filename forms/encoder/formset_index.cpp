#include "forms/encoder/formset_index.h"

#include <algorithm>
#include <set>

#include "forms/encoder/formset_error.h"

namespace forms {
namespace {

void CheckField(const Formset& formset, const IndexedRow& row) {
  const Question& question = *row.Asks;
  const Storage& field = *question.Field;
  if (std::ranges::count(formset.Stores, field.Store) == 0) {
    throw FormsetError(row.Place, "the formset does not declare the store " + AsciiName(*field.Store));
  }
  if ((field.Type == IfrType::String) != (question.Kind == IfrOp::String)) {
    throw FormsetError(row.Place, Describe(field) + " has the wrong type for this kind of question");
  }
  for (const UINT32 value : {question.Limits.Min, question.Limits.Max, question.Limits.Step,
                             question.StandardDefault.value_or(0), question.ManufacturingDefault.value_or(0)}) {
    CheckFits(row.Place, field, value);
  }
  for (const Option& option : question.Choices) CheckFits(row.Place, field, option.Value);
}

}  // namespace

std::string AsciiName(const VarStore& store) {
  const std::u16string_view name = store.Name;
  return {name.begin(), name.end()};
}

std::string Describe(const Storage& field) {
  const std::string first = std::to_string(field.Offset);
  return AsciiName(*field.Store) +
         (field.Width == 1 ? " byte " + first : " bytes " + first + " to " + std::to_string(field.End() - 1));
}

std::string Describe(const Form& form) {
  return "form " + std::to_string(form.Heading.Id) + " " + Quoted(form.Heading.Title.English);
}

void CheckFits(const std::string& place, const Storage& field, UINT32 value) {
  if (field.Offset >= field.Store->Size || field.End() > field.Store->Size) {
    throw FormsetError(place, Describe(field) + " is outside the store");
  }
  if (value > field.LargestValue()) {
    throw FormsetError(place, Describe(field) + " cannot hold " + std::to_string(value));
  }
}

FormsetIndex::FormsetIndex(const Formset& formset) {
  NumberRows(formset);
  for (const IndexedRow& row : rows_) CheckTargets(formset, row);
  for (const IndexedRow& row : storedRows_) CheckField(formset, row);
  CheckOverlaps();
}

void FormsetIndex::NumberRows(const Formset& formset) {
  std::set<EFI_FORM_ID> formIds;
  std::set<EFI_QUESTION_ID> questionIds;
  EFI_QUESTION_ID nextId = 1;
  for (const Form& form : formset.Forms) {
    if (!formIds.insert(form.Heading.Id).second) throw FormsetError(Describe(form), "the form id is repeated");
    for (const Row& row : form.Body.List) {
      const Question* question = std::get_if<Question>(&row.Item);
      if (question == nullptr) {
        rows_.push_back(
            {row, nullptr, Describe(form) + ", line " + Quoted(std::get<Statement>(row.Item).Prompt.English)});
        continue;
      }
      const EFI_QUESTION_ID id = question->FixedId ? *question->FixedId : nextId++;
      const std::string place =
          Describe(form) + ", question " + std::to_string(id) + " " + Quoted(question->Texts.Prompt.English);
      if (!questionIds.insert(id).second) throw FormsetError(place, "the question id is repeated");
      if (!ids_.emplace(question->Key, id).second) throw FormsetError(place, "the question is placed twice");
      rows_.push_back({row, question, place});
      if (question->Field) storedRows_.push_back(rows_.back());
    }
  }
}

void FormsetIndex::CheckTargets(const Formset& formset, const IndexedRow& row) const {
  for (const Condition& condition : row.Source.Conditions) {
    for (const Expression::Term& term : condition.Postfix) {
      if (term.Op == IfrOp::QuestionRef1 && !ids_.contains(term.Source)) {
        throw FormsetError(row.Place, "a condition reads a question that is on no form");
      }
    }
  }
  if (row.Asks == nullptr || !row.Asks->Target || row.Asks->Target->Formset) return;
  const EFI_FORM_ID target = row.Asks->Target->FormId;
  if (std::ranges::none_of(formset.Forms, [&](const Form& form) { return form.Heading.Id == target; })) {
    throw FormsetError(row.Place, "there is no form " + std::to_string(target) + " to go to");
  }
}

// Questions may be views of one field, but then of all of it, and they have to agree on its standard default.
void FormsetIndex::CheckOverlaps() const {
  for (auto later = storedRows_.begin(); later != storedRows_.end(); ++later) {
    for (auto earlier = storedRows_.begin(); earlier != later; ++earlier) {
      const Question& a = *later->Asks;
      const Question& b = *earlier->Asks;
      if (!a.Field->Overlaps(*b.Field)) continue;
      if (!a.Field->Coincides(*b.Field)) {
        throw FormsetError(later->Place, Describe(*a.Field) + " lies partly over the field of " + earlier->Place);
      }
      if (a.StandardDefault && b.StandardDefault && a.StandardDefault != b.StandardDefault) {
        throw FormsetError(later->Place, "the standard default differs from that of " + earlier->Place);
      }
    }
  }
}

}  // namespace forms
