// The current contents of a store. A variable is always used at its own size, whatever size the formset declares.
#pragma once

#include "forms/stores.h"
#include "platform/pool_buffer.h"

enum class BlockUse {
  Show,  ///< The default image stands in for a variable that cannot be read, whatever the reason.
  Save,  ///< It stands in only for one that does not exist: otherwise saving it would erase the user's settings.
};

/// The image goes by the GUID alone. A store without one gives EFI_NOT_FOUND for every failure.
EFI_STATUS ReadVarStoreBlock(const CHAR16* name, const EFI_GUID& guid, BlockUse use, PoolBuffer& block);

// Both are for callers that store the block again.
EFI_STATUS GetCpuPpiSetupVar(PoolBuffer& block);  ///< The default image if the variable does not exist.
EFI_STATUS GetSaPpiSetupVar(PoolBuffer& block);   ///< Only the variable itself.

EFI_STATUS WriteStore(const VarStore& store, Bytes block);

/// The "Setup" variable as it is stored, which can differ from what the browser shows.
class StoredSetup {
 public:
  StoredSetup();
  StoredSetup(const StoredSetup&) = delete;
  StoredSetup& operator=(const StoredSetup&) = delete;

  /// Of the read. A variable larger than the store cannot be read.
  EFI_STATUS Status() const { return status_; }

  /// Empty if it could not be read.
  MutableBytes Block() const { return block_; }

  /// Writes back just the bytes that were read, and nothing if none were.
  void Store() const;

 private:
  std::array<UINT8, stores::Setup.Size> room_{};
  MutableBytes block_{room_};
  EFI_STATUS status_;
};
