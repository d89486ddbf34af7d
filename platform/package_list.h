// Building an HII package list.
#pragma once

#include <initializer_list>

#include "platform/pool_buffer.h"

/// A list of the packages of the given package arrays, each a UINT32 length that counts itself and then whole
/// packages. No buffer when the pool is exhausted.
PoolBuffer BuildPackageList(const EFI_GUID& guid, std::initializer_list<Bytes> packageArrays);
