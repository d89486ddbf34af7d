// What the ACPI tables report, thermal management, and the platform's power features.
#pragma once

#include "forms/page.h"

namespace forms {

Form AcpiForm();

/// The root form holds a hidden view of this setting.
Question LowPowerS0IdleSwitch();

// No goto leads from the root form to these.
Form ThermalForm();
Form PlatformThermalForm();
Form DptfForm();
Form UltrabookEventForm();
Form RapidStartForm();
Form SmartConnectForm();

Translations AcpiThermalTranslations();

}  // namespace forms
