// What the encoder makes of small formsets, and above all which mistakes it refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "forms/encoder/form_package.h"
#include "forms/encoder/formset_error.h"
#include "forms/encoder/store_images.h"
#include "tests/fake/package_decoder.h"

namespace forms {
namespace {

// Texts hold the string ids 2 to 5 and the only form is 7, and the expected messages and ids below
// build on that. Only MeSetup is declared, so a field of any other store is a mistake.
Formset FormsetWith(const Rows& rows) {
  return {.Guid = {},
          .Title = {2, "Title"},
          .StandardDefaultsName = {3, "Standard"},
          .ManufacturingDefaultsName = {4, "Factory"},
          .Stores = {&MeSetup},
          .Forms = {{{7, {5, "Page"}}, rows}}};
}

// Every call makes a separate question, so two of them may share a field, while one object may be
// placed only once.
Question Fan(Storage field = MeSetup.Byte(3)) { return Switch("Fan", "Runs the fan.", field); }

// Runs the index, the packages and the store images in turn and returns the text of the first
// FormsetError. Any other exception escapes and fails the test.
std::string ErrorOf(const Formset& formset) {
  try {
    const FormsetIndex index{formset};
    StringTable{formset, index}.EncodePackages();
    BuildStoreImages(formset, index);
  } catch (const FormsetError& error) {
    return error.what();
  }
  return "no error";
}

TEST(Encoder, NamesTheFormAndTheQuestionOfAMistake) {
  const Question fan = Fan();
  // Questions without an id of their own are numbered from 1, even if Callback has already claimed
  // that number. Word(17) needs bytes 17 and 18 of an 18-byte store, and Word(2) covers bytes 2
  // and 3, of which Fan already holds the second.
  const struct {
    Rows Body;
    const char* Place;
    const char* Problem;
  } cases[] = {
      {{Fan().Callback(9), Fan().Callback(9)}, "question 9 \"Fan\"", "id is repeated"},
      {{Fan().Callback(1), Fan()}, "question 1 \"Fan\"", "id is repeated"},
      {{fan, fan}, "question 2 \"Fan\"", "placed twice"},
      {Fan(MeSetup.Word(17)), "question 1 \"Fan\"", "MeSetup bytes 17 to 18 is outside the store"},
      {Fan(AmtSetup.Byte(0)), "question 1 \"Fan\"", "does not declare the store AmtSetup"},
      {{Fan(), Fan(MeSetup.Word(2))},
       "question 2 \"Fan\"",
       "lies partly over the field of form 7 \"Page\", question 1"},
      {{Fan().Default(0), Fan().Default(1)}, "question 2 \"Fan\"", "standard default differs"},
      {Fan().Default(256), "question 1 \"Fan\"", "cannot hold 256"},
      {Switch({5, "Pump"}, NoText, MeSetup.Byte(0)), "question 1 \"Pump\"",
       "string id 5 is \"Pump\" here, but \"Page\""},
      {SuppressIf(fan == 0, Line("Speed")), "line \"Speed\"", "reads a question that is on no form"},
      {Goto(Page{8, "Nowhere"}, NoText), "question 1 \"Nowhere\"", "no form 8"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(
        ErrorOf(FormsetWith(c.Body)),
        testing::AllOf(testing::StartsWith(std::string{"form 7 \"Page\", "} + c.Place), testing::HasSubstr(c.Problem)));
  }
}

TEST(Encoder, RefusesTranslationsAndImageRulesThatThePagesHaveLeftBehind) {
  // Fan holds byte 3 alone. An exception for byte 4 therefore meets no question, and a value for
  // Word(2) is not outside all of them. U+1F300 does not fit into one 16-bit unit.
  const std::pair<std::function<void(Formset&)>, const char*> cases[] = {
      {[](Formset& f) {
         f.TranslatedTexts = {{"Pump", "Pompe"}};
       },
       "no page has this text"},
      {[](Formset& f) {
         f.TranslatedTexts = {{"Fan", "a"}, {"Fan", "b"}};
       },
       "given twice"},
      {[](Formset& f) {
         f.TranslatedTexts = {{"Fan", "\U0001F300"}};
       },
       "UCS-2 cannot hold"},
      {[](Formset& f) {
         f.Images.Exceptions = {{MeSetup.Byte(4), 1}};
       },
       "not the field of a question"},
      {[](Formset& f) {
         f.Images.OutsideFields = {{MeSetup.Word(2), 1}};
       },
       "outside all questions"},
  };
  for (const auto& [spoil, problem] : cases) {
    // Each case spoils a fresh formset, so mistakes cannot add up.
    Formset formset = FormsetWith(Fan());
    spoil(formset);
    EXPECT_THAT(ErrorOf(formset), testing::HasSubstr(problem));
  }
}

TEST(Encoder, GivesNewTextsFreeIdsOnly) {
  Formset formset = FormsetWith({Line({8, "Fan"}), Fan()});
  formset.ReservedStringIds = {{6, 7}, {10}};
  const FormsetIndex index{formset};
  const StringTable strings{formset, index};
  // Ids 2 to 5 are in use, 6 and 7 are reserved and 8 belongs to the line. The question's text has
  // no id and does not share that 8, although it reads the same, so it gets 9. Since 10 is
  // reserved too, the next text gets 11.
  EXPECT_EQ(strings.IdOf("Fan"), 9);
  EXPECT_EQ(strings.IdOf("Runs the fan."), 11);
}

TEST(Encoder, EncodesAConditionOnceAroundTheRowsThatShareIt) {
  const Question fan = Carrier(MeSetup.Byte(3));
  const Formset formset =
      FormsetWith({fan, SuppressIf(fan == 0, Line("a")), SuppressIf(fan == 0, Grayed(Line("b"))), Line("c")});
  const FormsetIndex index{formset};
  std::vector<int> headers;  // The opcode, negated if it opens a scope.
  for (const auto& op : fake::SplitOpcodes(EncodeFormPackage(formset, index, StringTable{formset, index}))) {
    // The top bit of the second byte marks an opcode that opens a scope.
    headers.push_back((op[1] & 0x80) != 0 ? -op[0] : op[0]);
  }
  headers.erase(headers.begin(), std::ranges::find(headers, -0x0A));
  // A single 0x0A encloses the lines a and b, which are the first two 0x03, with 0x19 nested
  // around b. Line c follows after both scopes have closed, and the last two 0x29 end the form and
  // the formset.
  EXPECT_EQ(headers,
            (std::vector{-0x0A, -0x40, 0x45, 0x2F, 0x29, 0x03, -0x19, 0x45, 0x03, 0x29, 0x29, 0x03, 0x29, 0x29}));
}

}  // namespace
}  // namespace forms
