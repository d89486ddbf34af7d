// A mistake in the pages. It stops the build.
#pragma once

#include <stdexcept>
#include <string>

namespace forms {

class FormsetError : public std::runtime_error {
 public:
  FormsetError(const std::string& place, const std::string& problem) : std::runtime_error(place + ": " + problem) {}
};

inline std::string Quoted(const std::string& text) { return '"' + text + '"'; }

}  // namespace forms
