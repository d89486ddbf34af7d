// The processor's system agent: memory controller, DMI link, VT-d, graphics and its two PCI Express ports.
#pragma once

#include "forms/page.h"

namespace forms {

inline const Options DeEmphasisLevels{{0, "-6 dB"}, {1, "-3.5 dB"}};

Form MemoryForm();
Form GraphicsForm();
Form SaPciExpressForm();
Question GotoSaPciExpress();

// No goto that the user can see leads from the root form to these.
Form MemoryThermalForm();
Form MemoryThrottlingForm();
Form DramPowerMeterForm();
Form MemoryThermalReportingForm();
Form MemoryRaplForm();
Form SystemAgentForm();
Form DmiForm();
Form VtdForm();
Form IgdForm();

Translations SystemAgentTranslations();

}  // namespace forms
