// What the driver found at start-up. The values are placeholders, which platform_info/ overwrites.
#include "forms/root_board/root_board.h"

namespace forms {

Form SiliconInformationForm() {
  return {SiliconInformationPage, {
      SuppressIf(0, {
          Line({1464, "CPU Information"}, NoText),
          Grayed({
              Line({1468, " Family"}, {StrCpuFamily, "No Information"}),
              Line({1470, " Model"}, {StrCpuModel, "No Information"}),
              Line({1466, " CpuId"}, {StrCpuId, "No Information"}),
              Line({1472, " Stepping"}, {StrCpuStepping, "No Information"}),
              Line({1474, " Microcode Revision"}, {StrCpuMicrocode, "No Information"}),
              Line({1476, " Core Frequency"}, {StrCpuCoreFrequency, "freq"}),
              Line({1478, " L1 Cache"}, {StrCpuL1Cache, "cache size"}),
              Line({1480, " L2 Cache"}, {StrCpuL2Cache, "cache size"}),
              Line({1482, " L3 Cache"}, {StrCpuL3Cache, "cache size"}),
              Line({1484, " GT Info"}, {StrGtInfo, "Not available"}),
          }),
          Line(NoText, NoText),
          Line({1486, "PCH Information"}, NoText),
          Grayed({
              Line({1487, " Name"}, {StrPchName, "pch name"}),
              Line({1489, " Stepping"}, {StrPchStepping, "pch rev"}),
              Line({1494, " SPI Read Frequency"}, {StrSpiReadFrequency, "unknow"}),
          }),
          Line(NoText, NoText),
      }),
  }};
}

}  // namespace forms
