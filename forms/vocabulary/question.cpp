#include "forms/vocabulary/question.h"

#include <algorithm>

namespace forms {
namespace {

Question NewQuestion(IfrOp kind, const Label& label, std::optional<Storage> field = std::nullopt) {
  static unsigned count = 0;
  return {.Key = QuestionKey{++count}, .Kind = kind, .Texts = label, .Field = field};
}

Question NewGoto(const Label& label, const GotoTarget& target) {
  Question question = NewQuestion(IfrOp::Ref, label);
  question.Target = target;
  return question;
}

/// A BOOLEAN one-of declares no range at all.
ValueRange ImpliedRange(Storage field, const Options& options) {
  if (field.Type == IfrType::Boolean) return {};
  if (options.empty()) return {0, field.LargestValue()};
  const auto [lowest, highest] = std::ranges::minmax_element(options, {}, &Option::Value);
  return {lowest->Value, highest->Value};
}

}  // namespace

Question Question::Default(UINT32 value) const { return Defaults(value, value); }

Question Question::Defaults(UINT32 standard, std::optional<UINT32> manufacturing) const {
  Question question = *this;
  question.StandardDefault = standard;
  question.ManufacturingDefault = manufacturing;
  return question;
}

Question Question::Range(UINT32 min, UINT32 max) const {
  Question question = *this;
  question.Limits.Min = min;
  question.Limits.Max = max;
  return question;
}

Question Question::Callback(std::optional<EFI_QUESTION_ID> id) const {
  Question question = *this;
  question.Flags |= EFI_IFR_FLAG_CALLBACK;
  question.FixedId = id;
  return question;
}

Question Question::ResetRequired() const {
  Question question = *this;
  question.Flags |= EFI_IFR_FLAG_RESET_REQUIRED;
  return question;
}

Question Question::OptionsFirst() const {
  Question question = *this;
  question.ChoicesBeforeDefaults = true;
  return question;
}

Question OneOf(const Label& label, Storage field, const Options& options) {
  Question question = NewQuestion(IfrOp::OneOf, label, field);
  question.Limits = ImpliedRange(field, options);
  question.Choices = options;
  return question;
}

Question OneOf(const Text& prompt, const Text& help, Storage field, const Options& options) {
  return OneOf(Label{prompt, help}, field, options);
}

Question Switch(const Label& label, Storage field) { return OneOf(label, field, {{0, "Disabled"}, {1, "Enabled"}}); }

Question Switch(const Text& prompt, const Text& help, Storage field) { return Switch(Label{prompt, help}, field); }

Question Numeric(const Label& label, Storage field, ValueRange range) {
  Question question = NewQuestion(IfrOp::Numeric, label, field);
  question.Limits = range;
  return question;
}

Question Numeric(const Text& prompt, const Text& help, Storage field, ValueRange range) {
  return Numeric(Label{prompt, help}, field, range);
}

Question Carrier(Storage field) { return CarrierWithOptions(field, {}); }

Question CarrierWithOptions(Storage field, const Options& options) { return OneOf(NoText, NoText, field, options); }

Question NumericCarrier(Storage field, ValueRange range) { return Numeric(NoText, NoText, field, range); }

Question ReadOnlyString(const Text& prompt, const Text& help, Storage field, UINT8 minLength) {
  Question question = NewQuestion(IfrOp::String, {prompt, help}, field);
  question.Flags = EFI_IFR_FLAG_READ_ONLY;
  question.Limits = {minLength, static_cast<UINT32>(field.Width / sizeof(CHAR16))};
  return question;
}

Question Action(const Text& prompt, const Text& help, EFI_QUESTION_ID id) {
  return NewQuestion(IfrOp::Action, {prompt, help}).Callback(id);
}

Question Goto(const Page& page, const Text& help) { return Goto(page, page.Title, help); }

Question Goto(const Page& page, const Text& prompt, const Text& help) {
  return NewGoto({prompt, help}, {page.Id, std::nullopt});
}

Question GotoFormset(const EFI_GUID& formset, EFI_FORM_ID formId, const Text& prompt, const Text& help) {
  return NewGoto({prompt, help}, {formId, formset});
}

}  // namespace forms
