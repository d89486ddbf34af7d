#include "tests/host/rig.h"

#include <dlfcn.h>

#include "core/setup_page_record.h"

namespace fake {

Rig::Rig() {
  Stored(stores::Setup);
  Variables[ConOut] = {SerialConsole + EndOfPath()};
}

Rig::~Rig() {
  EXPECT_EQ(LeakedBytes(), 0U);
  if (image_ != nullptr) dlclose(image_);
}

EFI_STATUS Rig::Start() {
  if (dlopen(DRIVER_MODULE, RTLD_NOW | RTLD_NOLOAD) != nullptr) throw std::logic_error("the driver is still loaded");
  image_ = dlopen(DRIVER_MODULE, RTLD_NOW);
  if (image_ == nullptr) throw std::runtime_error(dlerror());
  const auto entry = reinterpret_cast<decltype(&_ModuleEntryPoint)>(dlsym(image_, "_ModuleEntryPoint"));
  const EFI_STATUS status = entry(ImageHandle, &System);
  if (IsError(status)) FreeImage();
  return status;
}

EFI_STATUS Rig::Unload() {
  const EFI_STATUS status = LoadedImage.Unload(ImageHandle);
  if (!IsError(status)) FreeImage();
  return status;
}

void Rig::FreeImage() {
  EXPECT_EQ(Find<EFI_HII_CONFIG_ACCESS_PROTOCOL>(), nullptr);
  EXPECT_EQ(Find<SetupPageRecord>(), nullptr);
  EXPECT_TRUE(Events.empty());
  EXPECT_FALSE(IsResetHooked());
  dlclose(std::exchange(image_, nullptr));
}

const EFI_HII_CONFIG_ACCESS_PROTOCOL& Rig::Access() {
  if (image_ == nullptr && Start() != EFI_SUCCESS) throw std::runtime_error("the driver does not start");
  return *Find<EFI_HII_CONFIG_ACCESS_PROTOCOL>();
}

Blob Rig::Extract(const VarStore& store, std::optional<UINTN> size) {
  Blob block(size.value_or(store.Size));
  const std::u16string request = ConfigHdr(store.Guid, store.Name) + Range(0, block.size());
  const CHAR16* progress = nullptr;
  CHAR16* results = nullptr;
  if (IsError(Access().ExtractConfig(&Access(), request.c_str(), &progress, &results))) return {};
  ApplyAssignments(results, block);
  Free(results);
  return block;
}

EFI_STATUS Rig::Route(const std::u16string& configuration) {
  const CHAR16* progress = nullptr;
  return Access().RouteConfig(&Access(), configuration.c_str(), &progress);
}

EFI_STATUS Rig::Save(const VarStore& store, UINTN offset, const Blob& bytes) {
  return Route(ConfigHdr(store.Guid, store.Name) + Assignment(offset, bytes));
}

UINT8 Rig::Retrieve(EFI_QUESTION_ID id, UINT8 value) {
  const auto [status, answer] = Call(EFI_BROWSER_ACTION_RETRIEVE, id, value);
  EXPECT_EQ(status, EFI_SUCCESS) << id;
  return answer;
}

Blob& Rig::Stored(const VarStore& store) {
  return Variables.try_emplace(KeyOf(store.Name, store.Guid), Variable{Blob(store.Size), store.Attributes})
      .first->second.Data;
}

void Rig::SetPlatformLanguage(const std::string& code) {
  Variables[KeyOf(u"PlatformLang", EFI_GLOBAL_VARIABLE)] = {Copy(code.c_str(), code.size() + 1)};
}

std::string Rig::Text(EFI_STRING_ID id, const std::string& language) const {
  const std::u16string text = Hii.Text(id, language).value_or(u"(skipped)");
  return {text.begin(), text.end()};
}

Blob Pattern(UINTN size) {
  Blob blob(size);
  for (UINTN i = 0; i < size; ++i) blob[i] = static_cast<UINT8>(101 + i % 150);
  return blob;
}

}  // namespace fake
