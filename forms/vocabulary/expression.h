// The expressions of conditions, written with C++'s own operators: `!IsAdmin || enable == 0`.
// The browser evaluates them; nothing is folded or reordered here.
#pragma once

#include <vector>

#include "forms/vocabulary/question.h"

namespace forms {

struct Expression {
  struct Term {
    IfrOp Op;
    UINT64 Constant = 0;   ///< Of IfrOp::Uint64.
    QuestionKey Source{};  ///< Of IfrOp::QuestionRef1.

    bool operator==(const Term&) const = default;
  };

  Expression(UINT64 constant) : Postfix{{.Op = IfrOp::Uint64, .Constant = constant}} {}
  Expression(const Question& question) : Postfix{{.Op = IfrOp::QuestionRef1, .Source = question.Key}} {}
  explicit Expression(IfrOp op) : Postfix{{.Op = op}} {}

  std::vector<Term> Postfix;
};

/// Whether the user holds the setup-administrator permission.
inline const Expression IsAdmin{IfrOp::Security};
inline const Expression True{IfrOp::True};

/// Keeps the compiler from answering a comparison of two numbers itself.
inline Expression Constant(UINT64 value) { return value; }

inline Expression Combine(Expression left, const Expression& right, IfrOp op) {
  left.Postfix.insert(left.Postfix.end(), right.Postfix.begin(), right.Postfix.end());
  left.Postfix.push_back({.Op = op});
  return left;
}

inline Expression operator!(Expression operand) {
  operand.Postfix.push_back({.Op = IfrOp::Not});
  return operand;
}

inline Expression operator==(const Expression& a, const Expression& b) { return Combine(a, b, IfrOp::Equal); }
inline Expression operator!=(const Expression& a, const Expression& b) { return Combine(a, b, IfrOp::NotEqual); }
inline Expression operator<(const Expression& a, const Expression& b) { return Combine(a, b, IfrOp::LessThan); }
inline Expression operator<=(const Expression& a, const Expression& b) { return Combine(a, b, IfrOp::LessEqual); }
inline Expression operator>=(const Expression& a, const Expression& b) { return Combine(a, b, IfrOp::GreaterEqual); }
inline Expression operator&(const Expression& a, const Expression& b) { return Combine(a, b, IfrOp::BitwiseAnd); }
inline Expression operator&&(const Expression& a, const Expression& b) { return Combine(a, b, IfrOp::And); }
inline Expression operator||(const Expression& a, const Expression& b) { return Combine(a, b, IfrOp::Or); }

}  // namespace forms
