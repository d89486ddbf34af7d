#include "forms/formset.h"

#include "forms/acpi_thermal/acpi_thermal.h"
#include "forms/pch/pch.h"
#include "forms/processor/processor.h"
#include "forms/root_board/root_board.h"
#include "forms/system_agent/system_agent.h"

namespace forms {
namespace {

/// The browser opens the first form, and questions without a fixed id are numbered in this order.
std::vector<Form> AllForms() {
  return {
      RootForm(),
      SiliconInformationForm(),
      AcpiForm(),
      ProcessorForm(),
      ProcessorPowerForm(),
      CustomTdpForm(),
      PeripheralForm(),
      SataForm(),
      SataFeatureMaskForm(),
      MemoryForm(),
      MemoryThermalForm(),
      MemoryThrottlingForm(),
      DramPowerMeterForm(),
      MemoryThermalReportingForm(),
      MemoryRaplForm(),
      SystemAgentForm(),
      DmiForm(),
      VtdForm(),
      GraphicsForm(),
      IgdForm(),
      SaPciExpressForm(),
      UltrabookEventForm(),
      SouthBridgeForm(),
      PchPciExpressForm(),
      RootPortForm(1),
      RootPortForm(2),
      RootPortForm(3),
      RootPortForm(4),
      RootPortForm(5),
      RootPortForm(6),
      RootPortForm(7),
      RootPortForm(8),
      UsbForm(),
      AzaliaForm(),
      AudioDspForm(),
      SerialIrqForm(),
      SerialIoForm(),
      SecurityForm(),
      NetworkForm(),
      ThermalForm(),
      CpuThermalForm(),
      PlatformThermalForm(),
      DptfForm(),
      BoardForm(),
      ClockConfigurationForm(),
      SmartBatteryForm(),
      MiscellaneousForm(),
      PciForm(),
      SuperIoForm(),
      IccForm(),
      ReadOnlyClockForm(1),
      Clock2Form(),
      Clock3Form(),
      ReadOnlyClockForm(4),
      ReadOnlyClockForm(5),
      ReadOnlyClockForm(6),
      ReadOnlyClockForm(7),
      ReadOnlyClockForm(8),
      RapidStartForm(),
      SmartConnectForm(),
  };
}

std::vector<Text> TextsOnNoForm() {
  return {
      {StrSuperIo1Page, "SuperIO 1 Configuration"},
      {StrSuperIo2Page, "SuperIO 2 Configuration"},
      {StrSuperIo3Page, "SuperIO 3 Configuration"},
      {StrSuperIo4Page, "SuperIO 4 Configuration"},
      {StrSuperIoPageHelp, "SuperIO  Settings Control."},
      {StrApplyConfirm, "Are you sure?"},
      {StrApplySuccess, "Apply Successfully! Press ENTER to continue."},
      {StrApplyAborted, "Apply aborted."},
      {1344, "Intel(R) Rapid Start Technology PARTITION STATUS"},
      {StrRapidStartPartitionStatus, "NOT FOUND"},
      {1355, "."},
      {1357, "."},
      {1359, "."},
      {StrCpuBrand, "NO BRAND ID READ!"},
  };
}

/// Nothing refers to these ids. They keep their places, so that every id in use keeps its number.
std::vector<StringIdRange> ReservedStringIds() {
  return {
      {27, 35},     {38, 40},     {46},         {66, 70},     {101},        {215, 220},   {246, 270},   {405},
      {407},        {409},        {441},        {464, 465},   {489, 490},   {511},        {513},        {515},
      {570},        {584},        {725, 726},   {748, 749},   {751, 757},   {766, 771},   {813, 816},   {857},
      {860},        {866, 867},   {980, 981},   {984, 987},   {996, 1005},  {1111, 1121}, {1190},       {1204, 1219},
      {1224, 1237}, {1239},       {1242, 1243}, {1317},       {1323, 1324}, {1326},       {1329, 1344}, {1346, 1361},
      {1372},       {1391, 1394}, {1421},       {1491, 1493}, {1532, 1534}, {1547},       {1551, 1553}, {1629, 1643},
      {1645},       {1652, 1653}, {1663, 1677}, {1704},       {1719, 1764}, {1787},       {1792, 1793},
  };
}

Translations AllTranslations() {
  Translations all;
  for (const Translations& group : {SharedTranslations(), RootBoardTranslations(), ProcessorTranslations(),
                                    SystemAgentTranslations(), PchTranslations(), AcpiThermalTranslations()}) {
    all.insert(all.end(), group.begin(), group.end());
  }
  return all;
}

}  // namespace

Formset AdvancedFormset() {
  return {
      .Guid = AdvancedFormsetGuid,
      .Title = {StrAdvancedTitle, "Advanced"},
      .StandardDefaultsName = {1191, "Standard Default - Advanced"},
      .ManufacturingDefaultsName = {1192, "Manufacture Default - Advanced"},
      .Stores = {FormsetStores.begin(), FormsetStores.end()},
      .Forms = AllForms(),
      .EfiStores = {AdvancedPageGuidTable.begin() + FirstSataSlot, AdvancedPageGuidTable.end()},
      .EfiStoresBefore = SataPage.Id,
      .TextsOnNoForm = TextsOnNoForm(),
      .ReservedStringIds = ReservedStringIds(),
      .LastStringId = 1803,
      .TranslatedTexts = AllTranslations(),
      .Images = DefaultImageRules(),
  };
}

}  // namespace forms
