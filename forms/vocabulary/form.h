// A form: rows of questions and statements, each under the conditions that enclose it.
#pragma once

#include <variant>
#include <vector>

#include "forms/vocabulary/expression.h"

namespace forms {

/// A row that only shows text.
struct Statement {
  IfrOp Kind;
  Text Prompt;
  std::optional<Text> Help;
  std::optional<Text> Value;
};

struct Condition {
  IfrOp Kind;
  std::vector<Expression::Term> Postfix;

  bool operator==(const Condition&) const = default;
};

struct Row {
  std::variant<Question, Statement> Item;
  std::vector<Condition> Conditions{};  ///< Outermost first.
};

/// Any number of rows. Braces only gather them; they do not nest.
struct Rows {
  Rows() = default;
  Rows(const Question& question) : List{{question}} {}
  Rows(const Statement& statement) : List{{statement}} {}
  Rows(std::initializer_list<Rows> groups);

  Rows& operator+=(const Rows& more);

  std::vector<Row> List;
};

struct Form {
  Page Heading;
  Rows Body;
};

Statement Line(const Text& prompt);
Statement Line(const Text& prompt, const Text& value, const Text& help = NoText);
Statement Subtitle(const Text& prompt);

// Consecutive rows that share a condition are encoded under one, however they were written.
Rows SuppressIf(const Expression& condition, Rows rows);
Rows GrayOutIf(const Expression& condition, Rows rows);
Rows DisableIf(const Expression& condition, Rows rows);

inline Rows Hidden(const Rows& rows) { return SuppressIf(1, rows); }
inline Rows Grayed(const Rows& rows) { return GrayOutIf(1, rows); }
inline Rows AdminOnly(const Rows& rows) { return GrayOutIf(!IsAdmin, rows); }

/// A blank row that the cursor skips.
Rows Spacer();

/// The same with an empty value column.
Rows WideSpacer();

}  // namespace forms
