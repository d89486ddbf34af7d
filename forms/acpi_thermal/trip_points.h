// The temperatures that a trip point can be set to. The stored value is the temperature in degrees Celsius.
#pragma once

#include "forms/vocabulary/question.h"

namespace forms {

inline const Options TripPointsWith100{{0, "Disabled"}, {15, "15 C"}, {23, "23 C"}, {31, "31 C"}, {39, "39 C"},
                                       {47, "47 C"}, {55, "55 C"}, {63, "63 C"}, {71, "71 C"}, {79, "79 C"},
                                       {87, "87 C"}, {95, "95 C"}, {100, "100 C"}, {103, "103 C"}, {111, "111 C"},
                                       {119, "119 C"}};

inline Options Without(Options options, UINT32 value) {
  std::erase_if(options, [value](const Option& option) { return option.Value == value; });
  return options;
}

inline const Options TripPoints = Without(TripPointsWith100, 100);

}  // namespace forms
