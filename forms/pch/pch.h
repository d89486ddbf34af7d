// The platform controller hub: SATA, PCI Express root ports, USB, audio and its smaller devices.
#pragma once

#include "forms/page.h"
#include "forms/pch/records.h"

namespace forms {

Form SataForm();
Form SataFeatureMaskForm();
Form SouthBridgeForm();
Form PchPciExpressForm();
Form RootPortForm(UINTN number);  ///< Only ports 1, 4 and 5 have a goto.
Form UsbForm();
Form AzaliaForm();

// No goto leads to these.
Form AudioDspForm();
Form SerialIrqForm();
Form SerialIoForm();
Form SecurityForm();

Translations PchTranslations();

}  // namespace forms
