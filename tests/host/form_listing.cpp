#include "tests/host/form_listing.h"

#include "tests/fake/guids.h"
#include "tests/fake/package_decoder.h"

namespace fake {
namespace {

using namespace ifr;

constexpr UINT16 FirstFixedId = 10000;

const std::map<UINT8, std::string> Names{
    {Subtitle, "subtitle"},     {Text, "text"},
    {OneOf, "one-of"},          {Numeric, "numeric"},
    {String, "string"},         {Ref, "goto"},
    {Action, "action"},         {SuppressIf, "suppress-if"},
    {GrayOutIf, "gray-out-if"}, {DisableIf, "disable-if"},
};

const std::map<UINT8, std::string> Operators{
    {0x15, "&&"}, {0x16, "||"}, {0x17, "!"},  {0x2F, "=="}, {0x30, "!="},
    {0x32, ">="}, {0x33, "<"},  {0x34, "<="}, {0x35, "&"},  {0x46, "true"},
};

bool OpensScope(const Blob& op) { return (op[1] & 0x80) != 0; }

std::string Number(const Blob& op, UINTN offset, UINTN width) {
  return std::to_string(Get<UINT64>(Slice(op, offset, width) + Blob(8), 0));
}

/// Of the field of a one-of, numeric or string question.
UINTN WidthOf(const Blob& question) {
  if (question[0] == String) return 2 * UINTN{question.at(14)};
  constexpr std::array<UINTN, 5> ByType{1, 2, 4, 8, 1};
  return ByType.at(question.at(13) & 0x0F);
}

std::string TargetOf(const Blob& ref) {
  std::string target = " to form " + Number(ref, 13, 2);
  if (ref.size() == 15) return target;
  target += " question " + Number(ref, 15, 2) + " of formset ";
  for (const UINT8 byte : Slice(ref, 17, 16)) target += {"0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16]};
  return target;
}

class Lister {
 public:
  Lister(const Blob& formPackage, const Blob& englishPackage)
      : opcodes_(SplitOpcodes(formPackage)), english_(DecodeStrings(englishPackage)) {
    for (const Blob& op : opcodes_) {
      if (op[0] == VarStoreOp) storeNames_[Get<UINT16>(op, 18)] = reinterpret_cast<const char*>(&op.at(22));
      if (IsQuestion(op)) questions_[Get<UINT16>(op, 6)] = op;
    }
  }

  std::map<UINT16, FormListing> ReadForms() {
    std::map<UINT16, FormListing> forms;
    while (position_ < opcodes_.size()) {
      if (const Blob& op = Next(); op[0] == Form) forms[Get<UINT16>(op, 2)] = {Quoted(op, 4), ReadRows("")};
    }
    return forms;
  }

 private:
  const Blob& Next() { return opcodes_.at(position_++); }

  /// Reads up to and including the end of the scope, and joins what `describe` says of each opcode in it.
  template <typename Describe>
  std::string ReadScope(Describe describe) {
    std::string text;
    for (const Blob* op = &Next(); op->front() != End; op = &Next()) text += describe(*op);
    return text;
  }

  std::string ReadRows(const std::string& conditions) {
    return ReadScope([&](const Blob& op) {
      if (op[0] == SuppressIf || op[0] == GrayOutIf || op[0] == DisableIf) {
        return ReadRows(conditions + " | " + Names.at(op[0]) + ReadExpression());
      }
      std::string row = Names.at(op[0]) + " " + Quoted(op, 2);
      if (op[0] == Text && Get<UINT16>(op, 6) != 0) row += " " + Quoted(op, 6);
      if (IsQuestion(op)) row += DescribeQuestion(op);
      if (OpensScope(op)) row += ReadScope([&](const Blob& value) { return DescribeValue(value, WidthOf(op)); });
      return row + conditions + "\n";
    });
  }

  std::string ReadExpression() {
    const auto describe = [this](const Blob& term) { return " " + DescribeTerm(term); };
    const Blob& first = Next();
    return describe(first) + (OpensScope(first) ? ReadScope(describe) : "");
  }

  std::string DescribeTerm(const Blob& term) const {
    if (term[0] == QuestionRef) return FieldOf(questions_.at(Get<UINT16>(term, 2)));
    if (term[0] == Constant) return Number(term, 2, 8);
    if (term[0] != Security) return Operators.at(term[0]);
    if (Get<EFI_GUID>(term, 2) != SetupAdminGuid) throw std::runtime_error("not the setup administrator's permission");
    return "admin";
  }

  std::string DescribeQuestion(const Blob& op) const {
    std::string text = " flags " + Number(op, 12, 1);
    if (Get<UINT16>(op, 6) >= FirstFixedId) text += " id " + Number(op, 6, 2);
    if (op[0] == Action) return text;
    if (op[0] == Ref) return text + TargetOf(op);

    text += " " + FieldOf(op);
    if (op[0] == String) return text + " length " + Number(op, 13, 1) + ".." + Number(op, 14, 1);
    const auto limit = [&](UINTN index) { return Number(op, 14 + index * WidthOf(op), WidthOf(op)); };
    return text + " format " + Number(op, 13, 1) + " range " + limit(0) + ".." + limit(1) + " step " + limit(2);
  }

  std::string DescribeValue(const Blob& op, UINTN width) const {
    if (op[0] == Default) return ", default[" + Number(op, 2, 2) + "] " + Number(op, 5, width);
    if (op[0] == Option) return ", " + Number(op, 6, width) + " " + Quoted(op, 2);
    throw std::runtime_error("neither a default nor an option");
  }

  std::string FieldOf(const Blob& question) const {
    const std::string& store = storeNames_.at(Get<UINT16>(question, 8));
    return store + "." + Number(question, 10, 2) + ":" + std::to_string(WidthOf(question));
  }

  /// The text whose id stands at `offset`, in printable ASCII.
  std::string Quoted(const Blob& op, UINTN offset) const {
    std::string text = "\"";
    for (const CHAR16 unit : english_.at(Get<UINT16>(op, offset))) {
      text += unit >= ' ' && unit <= '~' ? std::string{static_cast<char>(unit)} : "<" + std::to_string(unit) + ">";
    }
    return text + '"';
  }

  const std::vector<Blob> opcodes_;
  const std::map<UINT16, std::u16string> english_;
  std::map<UINT16, std::string> storeNames_;
  std::map<UINT16, Blob> questions_;
  UINTN position_ = 0;
};

}  // namespace

std::map<UINT16, FormListing> ListForms(const Blob& formPackage, const Blob& englishPackage) {
  return Lister{formPackage, englishPackage}.ReadForms();
}

}  // namespace fake
