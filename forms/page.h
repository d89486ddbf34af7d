// What every page includes: the vocabulary, the shared names, and the option lists that several page groups offer.
#pragma once

#include "forms/fields.h"
#include "forms/pages.h"
#include "forms/question_ids.h"
#include "forms/string_ids.h"
#include "forms/vocabulary/form.h"

namespace forms {

inline const Options DisabledEnabledAuto{{0, "Disabled"}, {1, "Enabled"}, {2, "Auto"}};
inline const Options AspmStates{{0, "Disabled"}, {1, "L0S"}, {2, "L1"}, {3, "L0S And L1"}, {4, "Auto"}};

}  // namespace forms
