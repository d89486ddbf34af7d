#include "forms/vocabulary/form.h"

namespace forms {
namespace {

Rows Enclose(IfrOp kind, const Expression& condition, Rows rows) {
  for (Row& row : rows.List) row.Conditions.insert(row.Conditions.begin(), {kind, condition.Postfix});
  return rows;
}

}  // namespace

Rows::Rows(std::initializer_list<Rows> groups) {
  for (const Rows& group : groups) *this += group;
}

Rows& Rows::operator+=(const Rows& more) {
  List.insert(List.end(), more.List.begin(), more.List.end());
  return *this;
}

Statement Line(const Text& prompt) { return {IfrOp::Text, prompt, NoText, std::nullopt}; }
Statement Line(const Text& prompt, const Text& value, const Text& help) { return {IfrOp::Text, prompt, help, value}; }
Statement Subtitle(const Text& prompt) { return {IfrOp::Subtitle, prompt, std::nullopt, std::nullopt}; }

Rows SuppressIf(const Expression& condition, Rows rows) {
  return Enclose(IfrOp::SuppressIf, condition, std::move(rows));
}
Rows GrayOutIf(const Expression& condition, Rows rows) { return Enclose(IfrOp::GrayOutIf, condition, std::move(rows)); }
Rows DisableIf(const Expression& condition, Rows rows) { return Enclose(IfrOp::DisableIf, condition, std::move(rows)); }

Rows Spacer() {
  const Text blank{1543, ""};
  return Grayed(Statement{IfrOp::Text, blank, blank, std::nullopt});
}

Rows WideSpacer() { return Grayed(Line(NoText, NoText)); }

}  // namespace forms
