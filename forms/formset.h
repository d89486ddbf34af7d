// The Advanced formset as a whole.
#pragma once

#include "forms/vocabulary/formset.h"

namespace forms {

Formset AdvancedFormset();

ImageRules DefaultImageRules();

/// Of the texts that belong to no one page group: options, and what the driver's code shows.
Translations SharedTranslations();

}  // namespace forms
