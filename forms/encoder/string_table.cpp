#include "forms/encoder/string_table.h"

#include <algorithm>
#include <codecvt>
#include <locale>

#include "forms/encoder/formset_error.h"

namespace forms {
namespace {

constexpr EFI_STRING_ID LanguageNameId = 1;

struct TextUse {
  Text Used;
  std::string Place;
};

std::vector<Text> TextsOf(const IndexedRow& row) {
  if (row.Asks != nullptr) {
    std::vector<Text> texts{row.Asks->Texts.Prompt, row.Asks->Texts.Help};
    for (const Option& option : row.Asks->Choices) texts.push_back(option.Name);
    return texts;
  }
  const auto& statement = std::get<Statement>(row.Source.Item);
  std::vector<Text> texts{statement.Prompt};
  if (statement.Help) texts.push_back(*statement.Help);
  if (statement.Value) texts.push_back(*statement.Value);
  return texts;
}

std::vector<TextUse> AllTextUses(const Formset& formset, const FormsetIndex& index) {
  std::vector<TextUse> uses;
  for (const Text& text : {formset.Title, NoText, formset.StandardDefaultsName, formset.ManufacturingDefaultsName}) {
    uses.push_back({text, "the formset"});
  }
  for (const Text& text : formset.TextsOnNoForm) uses.push_back({text, "the texts on no form"});
  for (const Form& form : formset.Forms) uses.push_back({form.Heading.Title, Describe(form)});
  for (const IndexedRow& row : index.AllRows()) {
    for (const Text& text : TextsOf(row)) uses.push_back({text, row.Place});
  }
  return uses;
}

bool IsReserved(const Formset& formset, EFI_STRING_ID id) {
  return std::ranges::any_of(formset.ReservedStringIds,
                             [&](const StringIdRange& range) { return range.First <= id && id <= range.Last; });
}

std::u16string ToUcs2(const std::string& utf8) {
  try {
    return std::wstring_convert<std::codecvt_utf8<CHAR16>, CHAR16>{}.from_bytes(utf8);
  } catch (const std::range_error&) {
    throw FormsetError(Quoted(utf8), "the text has a character that UCS-2 cannot hold");
  }
}

}  // namespace

struct StringTable::Language {
  std::string_view Code;
  const char* OwnName;
  const char* Translation::*Column;
};

StringTable::StringTable(const Formset& formset, const FormsetIndex& index) {
  const std::vector<TextUse> uses = AllTextUses(formset, index);

  entries_[LanguageNameId] = {"English", "the name of the language"};
  for (const auto& [text, place] : uses) {
    if (text.Id == Text::AnyId) continue;
    const Entry& first = entries_.try_emplace(text.Id, Entry{text.English, place}).first->second;
    if (first.English != text.English) {
      throw FormsetError(place, "string id " + std::to_string(text.Id) + " is " + Quoted(text.English) + " here, but " +
                                    Quoted(first.English) + " in " + first.Place);
    }
  }

  // These never share a fixed id, not even for the same words: the driver may overwrite that one.
  EFI_STRING_ID freeId = LanguageNameId;
  for (const auto& [text, place] : uses) {
    if (text.Id != Text::AnyId || assignedIds_.contains(text.English)) continue;
    while (entries_.contains(freeId) || IsReserved(formset, freeId)) ++freeId;
    entries_[freeId] = {text.English, place};
    assignedIds_[text.English] = freeId;
  }

  lastId_ = std::max<UINTN>(formset.LastStringId, entries_.rbegin()->first);
  AddTranslations(formset.TranslatedTexts);
}

void StringTable::AddTranslations(const Translations& translations) {
  for (const Translation& translation : translations) {
    const std::string english = translation.English != nullptr ? translation.English : "";
    const std::string place = "the translation of " + Quoted(english);
    if (std::ranges::none_of(entries_, [&](const auto& entry) { return entry.second.English == english; })) {
      throw FormsetError(place, "no page has this text");
    }
    if (!translations_.emplace(english, translation).second) throw FormsetError(place, "it is given twice");
  }
}

EFI_STRING_ID StringTable::IdOf(const Text& text) const {
  return text.Id == Text::AnyId ? assignedIds_.at(text.English) : text.Id;
}

/// Null where the language skips the id.
const char* StringTable::TextIn(const Language& language, UINTN id) const {
  if (id == LanguageNameId) return language.OwnName;

  const auto entry = entries_.find(id);
  const bool inUse = entry != entries_.end();
  const char* english = inUse ? entry->second.English.c_str() : "";
  if (const auto found = translations_.find(english); found != translations_.end()) {
    if (const char* translated = found->second.*language.Column) return translated;
  }
  // A blank is blank in any language, and all packages end on the same id so that any id can be set in each.
  const bool takesEnglish = language.Column == &Translation::English || (inUse && *english == '\0') || id == lastId_;
  return takesEnglish ? english : nullptr;
}

Blob StringTable::EncodePackage(const Language& language) const {
  Blob languageFields;
  languageFields.Put(std::array<CHAR16, 16>{}, LanguageNameId);  // The language window serves compression only.
  for (const char letter : language.Code) languageFields.Put(letter);
  languageFields.Put('\0');
  const auto headerSize =
      static_cast<UINT32>(sizeof(EFI_HII_PACKAGE_HEADER) + 2 * sizeof(UINT32) + languageFields.size());
  const UINT32 firstBlockOffset = headerSize;

  Blob body;
  body.Put(headerSize, firstBlockOffset).Append(languageFields);
  UINT16 skipped = 0;
  for (UINTN id = LanguageNameId; id <= lastId_; ++id) {
    const char* text = TextIn(language, id);
    if (text == nullptr) {
      ++skipped;
      continue;
    }
    if (skipped != 0) body.Put(EFI_HII_SIBT_SKIP2, skipped);
    skipped = 0;
    body.Put(EFI_HII_SIBT_STRING_UCS2);
    for (const CHAR16 unit : ToUcs2(text)) body.Put(unit);
    body.Put(u'\0');
  }
  return HiiPackage(EFI_HII_PACKAGE_STRINGS, body.Put(EFI_HII_SIBT_END));
}

Blob StringTable::EncodePackages() const {
  // A string that a language skips is looked up in the first package, so English stands first.
  constexpr Language Languages[] = {
      {"en-US", "English", &Translation::English},
      {"fr-FR", "Français", &Translation::French},
      {"ja-JP", "日本語", &Translation::Japanese},
      {"ko-KR", "한국말", &Translation::Korean},
      {"zh-CHT", "繁體中文", &Translation::TraditionalChinese},
      {"zh-CHS", "简体中文", &Translation::SimplifiedChinese},
  };
  Blob packages;
  for (const Language& language : Languages) packages.Append(EncodePackage(language));
  return packages;
}

}  // namespace forms
