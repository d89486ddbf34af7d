// The text that says whether the Rapid Start partition is established.
#pragma once

/// Sets it in the platform's current language only.
void UpdateRapidStartStatusString();
