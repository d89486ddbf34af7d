// The processor's features, power management and thermal protection.
#pragma once

#include "forms/page.h"

namespace forms {

// Carriers that the status refresh fills and the conditions of other forms read.
extern const Question RatioLimitProgrammableCarrier;
extern const Question CtdpCapableCarrier;

Form ProcessorForm();
Form ProcessorPowerForm();
Form CustomTdpForm();

// No goto leads from the root form to this one.
Form CpuThermalForm();

Translations ProcessorTranslations();

}  // namespace forms
