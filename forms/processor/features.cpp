// Cores, threads, instruction set features, virtualization and TXT.
#include "forms/processor/processor.h"
#include "forms/root_board/root_board.h"

namespace forms {
namespace {

/// Only other firmware writes it.
constexpr auto TxtPlatformSupport = System.Byte(11);

}  // namespace

const Question RatioLimitProgrammableCarrier = Carrier(fields::RatioLimitProgrammable).Range(0, 1);

Form ProcessorForm() {
  const Label activeCores{{110, "Active Processor Cores"},
                          {111, "Select how many processor cores run. Fewer cores draw less power."}};
  const Question flexRatioOverride =
      Switch({1220, "CPU Flex Ratio Override"},
             {1221, "Allow the processor's maximum non-turbo ratio to be lowered by hand."},
             CpuPpiSetupVar.Byte(2)).Default(0).Callback();
  // Stays ahead of the TXT switch, whose callback follows the value that this one was last retrieved with.
  const Question virtualization =
      Switch({168, "Virtualization Technology"},
             {169, "Let a hypervisor use the processor's hardware support for virtual machines (VT-x)."},
             fields::VtEnable).Defaults(1, 0).Callback(VtEnableQuestion);
  const Question txtCapable = Carrier(fields::TxtCapable).Range(0, 1).Callback(TxtCapableQuestion);
  const Question txtPlatformSupport = Carrier(TxtPlatformSupport).Range(0, 1);
  return {ProcessorPage, {
      SuppressIf(CoreCountCarrier == 0 || CoreCountCarrier == 2, AdminOnly({
          OneOf(activeCores, CpuProtocolSetupVar.Byte(18),
                {{0, "All"}, {1, "1"}, {2, "2"}, {3, "3"}}).Default(0).Callback(ActiveCoresOfFourQuestion),
      })),
      SuppressIf(CoreCountCarrier == 0 || CoreCountCarrier == 4, AdminOnly({
          OneOf(activeCores, CpuProtocolSetupVar.Byte(19),
                {{0, "All"}, {1, "1"}}).Default(0).Callback(ActiveCoresOfTwoQuestion),
      })),
      SuppressIf(ThreadsPerCoreCarrier == 0 || ThreadsPerCoreCarrier == 1, AdminOnly({
          Switch({141, "Hyperthreading Technology"},
                 {142, "When enabled, each core runs two threads and appears as two logical processors."},
                 CpuPpiSetupVar.Byte(1)).Defaults(1, 0).Callback(HyperThreadingQuestion),
      })),
      Hidden(flexRatioOverride),
      SuppressIf(flexRatioOverride == 0, AdminOnly({
          Numeric({1222, "CPU Flex Ratio Settings"},
                  {1223, "CPU Flex Ratio Settings: This value must be between Max Efficiency Ratio (LFM) and Maximum "
                         "non-turbo ratio set by Hardware (HFM)"},
                  fields::FlexRatio, {0, 63, 1}).Default(FlexRatioUnset).Callback(FlexRatioQuestion),
      })),
      AdminOnly({
          Switch({164, "Enabled XD"},
                 {165, "Execute Disable lets the operating system forbid running code from data pages, which stops "
                       "many buffer overflow attacks."},
                 CpuProtocolSetupVar.Byte(2)).Default(1),
      }),
      Hidden(AdminOnly({
          Switch({143, "AES instruction set."},
                 {144, "Let software use the processor instructions that speed up AES encryption."},
                 CpuProtocolSetupVar.Byte(8)).Default(1),
      })),
      AdminOnly({
          Switch({145, "Limit CPUID maximum value"},
                 {146, "When set to Enabled, CPUID instructions greater than 2 are not supported.\r\n\r\n"
                       "This option should only be set to Enabled to avoid a BSOD when using a very old operating "
                       "system.\r\n\r\n"
                       "Otherwise, setting this bit when using a modern OS may cause unexpected behavior (also in "
                       "UEFI BIOS), cause modern software needs the availability of CPUID instructions greater than "
                       "2."},
                 CpuProtocolSetupVar.Byte(1)).Default(0),
      }),
      Hidden({
          Switch({147, "Enable for BIST"},
                 {148, "Run the processor's built-in self test at reset."},
                 CpuPpiSetupVar.Byte(0)).Default(0),
          Switch({166, "Machine Check"},
                 {167, "Let the processor report hardware errors to the operating system by a machine check "
                       "exception."},
                 CpuProtocolSetupVar.Byte(5)).Default(1),
      }),
      AdminOnly(virtualization),
      Hidden({
          Switch({170, "Intel(R) Streamer Prefetcher"},
                 {171, "Let the processor load data into the L2 cache ahead of time when it detects sequential reads."},
                 CpuProtocolSetupVar.Byte(13)).Default(1),
          Switch({172, "Intel(R) Spatial Prefetcher"},
                 {173, "Let the processor load the neighbouring cache line along with each line that it fetches."},
                 CpuProtocolSetupVar.Byte(14)).Default(1),
          Carrier(CpuProtocolSetupVar.Byte(15)).Range(0, 1).Default(0).Callback(),
          Switch({174, "MP MWAIT/Cx State Support"},
                 {175, "Let idle processors enter their C-states through the MONITOR and MWAIT instructions."},
                 CpuProtocolSetupVar.Byte(6)).Default(1),
          Switch({178, "BIOS Guard"},
                 {179, "Protect the firmware flash so that only authenticated updates can write to it."},
                 CpuPpiSetupVar.Byte(4)).Default(0),
          txtCapable,
          txtPlatformSupport,
          RatioLimitProgrammableCarrier,
          Carrier(fields::TxtEnableMirror).Range(0, 1).Default(0).Callback(),
      }),
      SuppressIf(txtCapable == 0 || txtPlatformSupport == 0, GrayOutIf(virtualization == 0, {
          Switch({176, "Intel(R) Trusted Execution Technology"},
                 {177, "Enables utilization of additional hardware capabilities provided by Intel (R) Trusted "
                       "Execution Technology.\r\n\r\n"
                       "Changes require a full power cycle to take effect."},
                 fields::TxtEnable).Default(0).Callback(TxtEnableQuestion),
      })),
      Hidden({
          Carrier(CpuProtocolSetupVar.Byte(24)).Range(0, 1).Default(1),
          Carrier(CpuProtocolSetupVar.Byte(25)).Range(0, 1).Default(1),
      }),
      Spacer(),
      Goto(ProcessorPowerPage,
           {181, "Set up SpeedStep, turbo mode, the power limits and the idle states of the processor."}),
  }};
}

}  // namespace forms
