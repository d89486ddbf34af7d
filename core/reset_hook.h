// Some settings take effect only after the platform's own kind of reset. Once one of them has been changed, every
// reset goes to the platform's reset-override protocol, until boot services end.
#pragma once

/// Arming again changes nothing.
void ArmResetSystemHook();

bool IsResetSystemHookArmed();
