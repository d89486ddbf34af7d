// The fixed question ids. All other questions are numbered from 1 in the order in which they stand in the formset.
#pragma once

#include "platform/uefi/ifr.h"

enum : EFI_QUESTION_ID {
  TxtEnableQuestion = 10005,
  MeConfigVisibleQuestion = 10008,
  ActiveCoresOfFourQuestion = 10009,
  HyperThreadingQuestion = 10010,
  VtEnableQuestion = 10011,
  TxtCapableQuestion = 10012,
  DvmtPreAllocatedQuestion = 10013,
  AmtAvailableQuestion = 10014,
  ApertureSizeQuestion = 10016,
  MaxToludQuestion = 10017,
  PrimaryDisplayQuestion = 10018,
  VtdCapableQuestion = 10020,
  ApplyClock2Question = 10021,
  ApplyClock2OnceQuestion = 10022,
  ApplyClock2PermanentlyQuestion = 10023,
  ApplyClock3Question = 10024,
  ApplyClock3OnceQuestion = 10025,
  ApplyClock3PermanentlyQuestion = 10026,
  IgdEnableQuestion = 10027,
  FlexRatioQuestion = 10034,
  ActiveCoresOfTwoQuestion = 10037,
  CpuSignatureQuestion = 10039,
  CoreCountQuestion = 10040,
  ThreadsPerCoreQuestion = 10041,
  DimmProfileQuestion = 10043,
  DimmProfileXmp2Question = 10044,
  GopTestAbsentQuestion = 10052,
  LockTdpQuestion = 10054,
  SerialPortCQuestion = 10104,
  SerialPortDQuestion = 10105,
  DelayAfterResetQuestion = 10106,
  AcpiResetModeQuestion = 10110,
  SaPcie1MaxSpeedQuestion = 10111,
  SaPcie2MaxSpeedQuestion = 10112,
  IgnoreBatteryErrorQuestion = 10114,
  PldStatus0CleanupQuestion = 10115,
  PldStatus1CleanupQuestion = 10116,
  RootPort1EnableQuestion = 10117,
  SpeedStepQuestion = 10118,
  CStatesQuestion = 10119,

  // The callback answers these two, although no form carries them.
  SpareResetQuestion = 10042,
  CtdpLevelsQuestion = 10053,

  // The gotos that the driver builds at run time.
  SuperIo1PageQuestion = 10047,
  SuperIo2PageQuestion = 10048,
  SuperIo3PageQuestion = 10049,
  SuperIo4PageQuestion = 10050,
};
