// The driver on a fake firmware. Tests go in through the entry point and the protocol, as firmware does.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "forms/stores.h"
#include "tests/fake/firmware.h"

namespace fake {

/// Fails the test if, when it is destroyed, pool has leaked.
class Rig : public Firmware {
 public:
  /// With a "Setup" of zeros and a serial console in "ConOut".
  Rig();
  ~Rig();

  // Like firmware, these free the image after a failed start and a successful unload. They fail the test if anything
  // still points into it then.
  EFI_STATUS Start();
  EFI_STATUS Unload();

  /// Starts the driver if that has not been done.
  const EFI_HII_CONFIG_ACCESS_PROTOCOL& Access();

  /// What the browser gets for the first `size` bytes of the store; empty on failure.
  Blob Extract(const VarStore& store, std::optional<UINTN> size = std::nullopt);
  EFI_STATUS Route(const std::u16string& configuration);
  EFI_STATUS Save(const VarStore& store, UINTN offset, const Blob& bytes);

  /// Fails the test if the driver writes more than the question's `T`, or an action request.
  template <typename T = UINT8>
  std::pair<EFI_STATUS, T> Call(EFI_BROWSER_ACTION action, EFI_QUESTION_ID id, std::type_identity_t<T> value = 0) {
    Blob room(1 + 22, 0xEE);  // From an odd address, as in the browser's packed records.
    Put(room, 1, value);
    const EFI_STATUS status =
        Access().Callback(&Access(), action, id, 0, reinterpret_cast<EFI_IFR_TYPE_VALUE*>(&room[1]), nullptr);
    EXPECT_EQ(room[1 + sizeof(T)], 0xEE);
    return {status, Get<T>(room, 1)};
  }

  /// The answer of a call that has to succeed.
  UINT8 Retrieve(EFI_QUESTION_ID id, UINT8 value = 0xEE);
  EFI_STATUS Change(EFI_QUESTION_ID id, UINT8 value = 1) { return Call(EFI_BROWSER_ACTION_CHANGING, id, value).first; }

  /// The store's variable, created filled with zeros if it does not exist.
  Blob& Stored(const VarStore& store);
  bool Exists(const VarStore& store) const { return Variables.contains(KeyOf(store.Name, store.Guid)); }
  void Delete(const VarStore& store) { Variables.erase(KeyOf(store.Name, store.Guid)); }

  /// Created empty if the browser has none.
  Blob& BrowserCopy(const VarStore& store) { return Hii.BrowserCopies[KeyOf(store.Name, store.Guid)]; }

  void SetPlatformLanguage(const std::string& code);

  /// In ASCII, which failure messages can show.
  std::string Text(EFI_STRING_ID id, const std::string& language = "en-US") const;

  bool IsResetHooked() const { return Runtime.ResetSystem != stockReset_; }

 private:
  void FreeImage();

  void* image_ = nullptr;
  EFI_RESET_SYSTEM stockReset_ = Runtime.ResetSystem;
};

inline const VariableKey ConOut = KeyOf(u"ConOut", EFI_GLOBAL_VARIABLE);
inline const Blob SerialConsole = PciRoot() + Pci(31, 0) + Blob{0x03, 0x0E, 4, 0};

/// Bytes that are nowhere 0 and that no default image has.
Blob Pattern(UINTN size);

}  // namespace fake
