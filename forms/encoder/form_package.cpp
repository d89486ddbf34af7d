#include "forms/encoder/form_package.h"

#include <algorithm>

namespace forms {
namespace {

// Values and ranges always take the room of their widest form, whatever the question's own width.
constexpr UINTN ValueAreaSize = 22;
constexpr UINTN RangeAreaSize = 24;

constexpr EFI_STRING_ID NoString = 0;
constexpr UINT16 NoStore = 0;
constexpr UINT16 NoOffset = 0xFFFF;
constexpr UINT8 NoFlags = 0;
constexpr EFI_QUESTION_ID TopOfForm = 0;

class FormPackageWriter {
 public:
  FormPackageWriter(const Formset& formset, const FormsetIndex& index, const StringTable& strings)
      : formset_(formset), index_(index), strings_(strings) {}

  Blob Write() && {
    constexpr UINT8 ClassGuidCount = 1;
    Open(IfrOp::FormSet, Blob{}.Put(formset_.Guid, Id(formset_.Title), Id(NoText), ClassGuidCount,
                                    EFI_HII_PLATFORM_SETUP_FORMSET_GUID));
    Emit(IfrOp::Guid, Blob{}.Put(IfrExtensionGuid, IfrExtension::Class, UINT16{1}));
    Emit(IfrOp::Guid, Blob{}.Put(IfrExtensionGuid, IfrExtension::Subclass, UINT16{0}));
    Emit(IfrOp::DefaultStore, Blob{}.Put(Id(formset_.StandardDefaultsName), EFI_HII_DEFAULT_CLASS_STANDARD));
    Emit(IfrOp::DefaultStore, Blob{}.Put(Id(formset_.ManufacturingDefaultsName), EFI_HII_DEFAULT_CLASS_MANUFACTURING));
    for (const VarStore* store : formset_.Stores) WriteStore(*store);
    for (const Form& form : formset_.Forms) {
      if (form.Heading.Id == formset_.EfiStoresBefore) WriteEfiStores();
      WriteForm(form);
    }
    Close();
    return HiiPackage(EFI_HII_PACKAGE_FORMS, opcodes_);
  }

 private:
  void Emit(IfrOp op, const Blob& operands = {}, bool opensScope = false) {
    EFI_IFR_OP_HEADER header{.OpCode = op, .Length = 0, .Scope = opensScope};
    header.Length = (sizeof header + operands.size()) & 0x7F;
    opcodes_.Put(header).Append(operands);
  }
  void Open(IfrOp op, const Blob& operands = {}) { Emit(op, operands, true); }
  void Close() { Emit(IfrOp::End); }

  EFI_STRING_ID Id(const std::optional<Text>& text) const { return text ? strings_.IdOf(*text) : NoString; }

  UINT16 StoreId(const VarStore& store) const {
    return static_cast<UINT16>(std::ranges::find(formset_.Stores, &store) - formset_.Stores.begin() + 1);
  }

  void WriteStore(const VarStore& store) {
    Blob operands;
    operands.Put(store.Guid, StoreId(store), store.Size);
    for (const char letter : AsciiName(store)) operands.Put(letter);
    Emit(IfrOp::VarStore, operands.Put('\0'));
  }

  void WriteEfiStores() {
    auto id = static_cast<UINT16>(formset_.Stores.size());
    for (const EFI_GUID& guid : formset_.EfiStores) {
      Emit(IfrOp::VarStoreEfi, Blob{}.Put(++id, guid, AdvancedPageAttributes));
    }
  }

  void WriteForm(const Form& form) {
    Open(IfrOp::Form, Blob{}.Put(form.Heading.Id, Id(form.Heading.Title)));
    for (const Row& row : form.Body.List) {
      MoveUnder(row.Conditions);
      std::visit([this](const auto& item) { WriteItem(item); }, row.Item);
    }
    MoveUnder({});
    Close();
  }

  /// Keeps open the outer conditions that the next row shares with the last one, and closes and opens the others.
  void MoveUnder(const std::vector<Condition>& wanted) {
    const auto [surplus, missing] = std::ranges::mismatch(openConditions_, wanted);
    std::for_each(surplus, openConditions_.end(), [this](const Condition&) { Close(); });
    std::for_each(missing, wanted.end(), [this](const Condition& condition) { OpenCondition(condition); });
    openConditions_ = wanted;
  }

  void OpenCondition(const Condition& condition) {
    Open(condition.Kind);
    // An expression of several opcodes is a scope of its own, which its first opcode opens.
    const bool scoped = condition.Postfix.size() > 1;
    for (const Expression::Term& term : condition.Postfix) {
      Emit(term.Op, Operands(term), scoped && &term == &condition.Postfix.front());
    }
    if (scoped) Close();
  }

  Blob Operands(const Expression::Term& term) const {
    switch (term.Op) {
      case IfrOp::QuestionRef1:
        return Blob{}.Put(index_.IdOf(term.Source));
      case IfrOp::Uint64:
        return Blob{}.Put(term.Constant);
      case IfrOp::Security:
        return Blob{}.Put(EFI_USER_INFO_ACCESS_SETUP_ADMIN_GUID);
      default:
        return {};
    }
  }

  void WriteItem(const Statement& statement) {
    Blob operands;
    operands.Put(Id(statement.Prompt), Id(statement.Help));
    if (statement.Kind == IfrOp::Text) {
      Emit(IfrOp::Text, operands.Put(Id(statement.Value)));
    } else {
      Open(IfrOp::Subtitle, operands.Put(NoFlags));
      Close();
    }
  }

  void WriteItem(const Question& question) {
    const auto& field = question.Field;
    Blob operands;
    operands.Put(Id(question.Texts.Prompt), Id(question.Texts.Help), index_.IdOf(question.Key),
                 field ? StoreId(*field->Store) : NoStore, field ? static_cast<UINT16>(field->Offset) : NoOffset,
                 question.Flags);
    switch (question.Kind) {
      case IfrOp::Ref:
        operands.Put(question.Target->FormId);
        if (question.Target->Formset) operands.Put(TopOfForm, *question.Target->Formset);
        Emit(IfrOp::Ref, operands);
        return;
      case IfrOp::Action:
        Open(IfrOp::Action, operands.Put(NoString));
        break;
      case IfrOp::String:
        Open(IfrOp::String, operands.PutNumber(question.Limits.Min, 1).PutNumber(question.Limits.Max, 1).Put(NoFlags));
        break;
      default:
        Open(question.Kind, operands.Append(TypeAndRange(*field, question.Limits)));
        if (question.ChoicesBeforeDefaults) WriteOptions(question);
        WriteDefault(EFI_HII_DEFAULT_CLASS_STANDARD, *field, question.StandardDefault);
        WriteDefault(EFI_HII_DEFAULT_CLASS_MANUFACTURING, *field, question.ManufacturingDefault);
        if (!question.ChoicesBeforeDefaults) WriteOptions(question);
    }
    Close();
  }

  void WriteDefault(UINT16 defaultId, const Storage& field, std::optional<UINT32> value) {
    if (value) Emit(IfrOp::Default, Blob{}.Put(defaultId).Append(TypedValue(field, *value)));
  }

  void WriteOptions(const Question& question) {
    const Storage& field = *question.Field;
    for (const Option& option : question.Choices) {
      const IfrType flags = field.Type;  // No option is flagged as a default.
      Emit(IfrOp::OneOfOption, Blob{}.Put(Id(option.Name), flags).Append(TypedValue(field, option.Value)));
    }
  }

  static Blob TypeAndRange(const Storage& field, const ValueRange& range) {
    Blob blob;
    blob.Put(static_cast<UINT8>(EFI_IFR_DISPLAY_UINT_DEC | static_cast<UINT8>(field.Type)));
    for (const UINT32 limit : {range.Min, range.Max, range.Step}) blob.PutNumber(limit, field.Width);
    return blob.PutZeros(RangeAreaSize - 3 * field.Width);
  }

  static Blob TypedValue(const Storage& field, UINT32 value) {
    return Blob{}.Put(field.Type).PutNumber(value, field.Width).PutZeros(ValueAreaSize - field.Width);
  }

  const Formset& formset_;
  const FormsetIndex& index_;
  const StringTable& strings_;
  std::vector<Condition> openConditions_;
  Blob opcodes_;
};

}  // namespace

Blob EncodeFormPackage(const Formset& formset, const FormsetIndex& index, const StringTable& strings) {
  return FormPackageWriter{formset, index, strings}.Write();
}

}  // namespace forms
