// The host's one way of reporting failure across module boundaries: a value or one failure
// text. Command results (`Outcome`) reach the page this way, and so does every file, store and
// decoding step below them, so a failure text travels up unchanged without being rewrapped.
#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "lib/json.hpp"

namespace kovra {

// The failure side on its own, convertible to any Result: `return Failure{"…"};`.
struct Failure {
  std::string text;
};

// For results that carry nothing but success.
struct Done {};

template <class T>
class Result {
 public:
  // NOLINTNEXTLINE(google-explicit-constructor): a value or a Failure converts implicitly.
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  // NOLINTNEXTLINE(google-explicit-constructor)
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

  static Result ok(T value = T{}) { return Result(std::move(value)); }
  static Result fail(std::string text) { return Result(Failure{std::move(text)}); }

  bool isOk() const { return state_.index() == 0; }
  explicit operator bool() const { return isOk(); }

  const T& value() const { return std::get<0>(state_); }
  T& value() { return std::get<0>(state_); }
  const std::string& error() const { return std::get<1>(state_).text; }
  // The failure, to hand on as the caller's own result.
  Failure failure() const { return std::get<1>(state_); }

 private:
  std::variant<T, Failure> state_;
};

using Status = Result<Done>;

// The result of one command: a JSON value (null when the command has none) or one failure
// text that reaches the page unchanged.
using Outcome = Result<Json>;

}  // namespace kovra
