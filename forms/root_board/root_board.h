// The root of the formset and the pages that are particular to this board.
#pragma once

#include "forms/page.h"

namespace forms {

// Carriers on the root form that the conditions of other page groups read.
extern const Question CpuSignatureCarrier;
extern const Question ThreadsPerCoreCarrier;
extern const Question CoreCountCarrier;
extern const Question LanPciePortCarrier;
extern const Question AmtAvailableCarrier;

Form RootForm();
Form PciForm();
Form SiliconInformationForm();
Form NetworkForm();
Form BoardForm();
Form SmartBatteryForm();
Form MiscellaneousForm();
Form SuperIoForm();

// No goto leads from the root form to these.
Form PeripheralForm();
Form ClockConfigurationForm();
Form IccForm();
Form ReadOnlyClockForm(UINTN number);
Form Clock2Form();
Form Clock3Form();

Translations RootBoardTranslations();

}  // namespace forms
