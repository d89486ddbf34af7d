// Says what the forms of a built package mean, a row to a line, without the encoder's help. It leaves out what no
// stored byte depends on, and what an edit to another page can shift: help texts, string ids and numbered question ids.
#pragma once

#include <map>
#include <string>

#include "tests/fake/blob.h"

namespace fake {

struct FormListing {
  std::string Title;

  /// Each with all the conditions around it, outermost first and in postfix order. For example:
  /// one-of "Fan" flags 0 Setup.7:1 format 16 range 0..1 step 0, default[0] 1, 0 "Off", 1 "On" | gray-out-if admin !
  std::string Rows;
};

/// By form id. Throws at anything that it does not know, rather than leave it out.
std::map<UINT16, FormListing> ListForms(const Blob& formPackage, const Blob& englishPackage);

}  // namespace fake
