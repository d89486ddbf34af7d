// The ids of the texts that the driver's code reads, overwrites or refers to.
#pragma once

#include "platform/uefi/ifr.h"

enum : EFI_STRING_ID {
  StrAdvancedTitle = 36,

  StrSuperIo1Page = 54,
  StrSuperIo2Page = 55,
  StrSuperIo3Page = 56,
  StrSuperIo4Page = 57,
  StrSuperIoPageHelp = 58,

  StrSataPort1Info = 778,
  StrSataPort2Info = 779,
  StrSataPort3Info = 780,
  StrSataPort4Info = 781,
  StrSataPort5Info = 782,
  StrSataPort6Info = 783,

  StrApplyConfirm = 1311,
  StrApplySuccess = 1312,
  StrApplyAborted = 1313,

  StrRapidStartPartitionStatus = 1345,

  StrCpuBrand = 1465,
  StrCpuId = 1467,
  StrCpuFamily = 1469,
  StrCpuModel = 1471,
  StrCpuStepping = 1473,
  StrCpuMicrocode = 1475,
  StrCpuCoreFrequency = 1477,
  StrCpuL1Cache = 1479,
  StrCpuL2Cache = 1481,
  StrCpuL3Cache = 1483,
  StrGtInfo = 1485,

  StrPchName = 1488,
  StrPchStepping = 1490,
  StrSpiReadFrequency = 1495,
};
