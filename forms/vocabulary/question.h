// Questions: the items that have a question id. A function makes one, and its modifiers complete it:
//
//   OneOf("Link Speed", "Limit the link's speed.", Setup.Byte(274), {{0, "Auto"}, {1, "Gen1"}}).Default(0)
#pragma once

#include <optional>
#include <vector>

#include "forms/vocabulary/storage.h"
#include "forms/vocabulary/text.h"

namespace forms {

struct Option {
  UINT32 Value;
  Text Name;
};
using Options = std::vector<Option>;

struct ValueRange {
  UINT32 Min = 0;
  UINT32 Max = 0;
  UINT32 Step = 0;
};

/// A form as others see it.
struct Page {
  EFI_FORM_ID Id;
  Text Title;
};

struct GotoTarget {
  EFI_FORM_ID FormId;
  std::optional<EFI_GUID> Formset;  ///< Absent within our own formset.
};

/// Tells questions apart before they have their ids. Copies of a question, modified or not, share it.
enum class QuestionKey : unsigned {};

struct Question {
  /// The same value for the standard and the manufacturing defaults. It need not be among the options or in the range.
  [[nodiscard]] Question Default(UINT32 value) const;
  [[nodiscard]] Question Defaults(UINT32 standard, std::optional<UINT32> manufacturing) const;

  /// Declares another range than the one that follows from a one-of's options or a carrier's width.
  [[nodiscard]] Question Range(UINT32 min, UINT32 max) const;

  /// Has the browser call the driver for this question, under a fixed id if one is given.
  [[nodiscard]] Question Callback(std::optional<EFI_QUESTION_ID> id = std::nullopt) const;

  [[nodiscard]] Question ResetRequired() const;

  /// Encodes the options ahead of the defaults. Browsers read both orders alike.
  [[nodiscard]] Question OptionsFirst() const;

  QuestionKey Key;
  IfrOp Kind;
  Label Texts;
  std::optional<Storage> Field{};
  std::optional<GotoTarget> Target{};
  std::optional<EFI_QUESTION_ID> FixedId{};
  UINT8 Flags = 0;
  ValueRange Limits{};
  Options Choices{};
  std::optional<UINT32> StandardDefault{};
  std::optional<UINT32> ManufacturingDefault{};
  bool ChoicesBeforeDefaults = false;
};

Question OneOf(const Label& label, Storage field, const Options& options);
Question OneOf(const Text& prompt, const Text& help, Storage field, const Options& options);

/// A one-of of 0 "Disabled" and 1 "Enabled".
Question Switch(const Label& label, Storage field);
Question Switch(const Text& prompt, const Text& help, Storage field);

Question Numeric(const Label& label, Storage field, ValueRange range);
Question Numeric(const Text& prompt, const Text& help, Storage field, ValueRange range);

/// A one-of without texts or options, to be placed under Hidden(). It gives a field its defaults, makes the browser
/// keep its value and lets conditions read it.
Question Carrier(Storage field);
Question CarrierWithOptions(Storage field, const Options& options);
Question NumericCarrier(Storage field, ValueRange range);

Question ReadOnlyString(const Text& prompt, const Text& help, Storage field, UINT8 minLength = 0);

Question Action(const Text& prompt, const Text& help, EFI_QUESTION_ID id);

/// Without a prompt, a goto shows the title of the page that it leads to.
Question Goto(const Page& page, const Text& help);
Question Goto(const Page& page, const Text& prompt, const Text& help);
Question GotoFormset(const EFI_GUID& formset, EFI_FORM_ID formId, const Text& prompt, const Text& help);

}  // namespace forms
