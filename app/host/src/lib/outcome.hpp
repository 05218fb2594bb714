#pragma once
#include <string>
#include <utility>

#include "lib/json.hpp"

namespace kovra {

// The result of one command: a JSON value (null when the command has none) or one failure
// text that reaches the page unchanged.
class Outcome {
 public:
  static Outcome ok(Json value = nullptr) { return Outcome(true, std::move(value), {}); }
  static Outcome fail(std::string text) { return Outcome(false, nullptr, std::move(text)); }

  bool isOk() const { return ok_; }
  const Json& value() const { return value_; }
  const std::string& error() const { return error_; }

 private:
  Outcome(bool ok, Json value, std::string error)
      : ok_(ok), value_(std::move(value)), error_(std::move(error)) {}
  bool ok_;
  Json value_;
  std::string error_;
};

}  // namespace kovra
