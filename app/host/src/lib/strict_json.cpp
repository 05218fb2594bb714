// A SAX builder over nlohmann's reader that records where each value ends and enforces the
// strict rules; positions are tracked incrementally as the reader moves forward.
#include "lib/strict_json.hpp"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace kovra {

namespace {

// Walks the text for the JSON reader and publishes how far it has read, so that the SAX
// events (which carry no position) can be placed.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, const char** furthest) : at_(at), furthest_(furthest) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    if (furthest_) *furthest_ = at_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
  bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

 private:
  const char* at_;
  const char** furthest_;
};

// Line and column of byte offsets into one text. Events arrive in text order, so each
// lookup continues from the previous one instead of rescanning the text.
class PositionTracker {
 public:
  explicit PositionTracker(std::string_view text) : text_(text) {}

  TextPosition at(std::size_t offset) {
    offset = std::min(offset, text_.size());
    if (offset < offset_) {
      offset_ = 0;
      position_ = {};
    }
    for (; offset_ < offset; ++offset_) {
      const auto byte = static_cast<unsigned char>(text_[offset_]);
      if (byte == '\n') {
        ++position_.line;
        position_.column = 0;
      } else if ((byte & 0xC0) != 0x80) {  // count characters, not UTF-8 continuation bytes
        ++position_.column;
      }
    }
    return position_;
  }

 private:
  std::string_view text_;
  std::size_t offset_ = 0;
  TextPosition position_;
};

bool isNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

class Builder final : public nlohmann::json_sax<Json> {
 public:
  static constexpr std::size_t kMaxDepth = kMaxJsonDepth;

  Builder(std::string_view text, const char** furthest)
      : text_(text), furthest_(furthest), positions_(text) {}

  bool null() override { return scalar(nullptr); }
  bool boolean(bool value) override { return scalar(value); }
  bool number_integer(number_integer_t value) override { return number(value); }
  bool number_unsigned(number_unsigned_t value) override { return number(value); }
  bool number_float(number_float_t value, const string_t&) override { return number(value); }
  bool string(string_t& value) override { return scalar(value); }
  bool binary(binary_t&) override { return fail("unexpected binary value"); }

  bool start_object(std::size_t) override { return open(Json::object()); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& name) override {
    Frame& frame = frames_.back();
    if (!frame.keys.insert(name).second) {
      return fail("duplicate field `" + name + "` " + describePosition(here()));
    }
    frame.key = name;
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    return fail(jsonReaderMessage(ex));
  }

  StrictJson result() && { return {std::move(root_), std::move(ends_)}; }
  const std::string& error() const { return error_; }

 private:
  struct Frame {
    Json* container;
    std::string path;
    std::set<std::string> keys;
    std::string key;
  };

  std::size_t offset() const { return static_cast<std::size_t>(*furthest_ - text_.data()); }
  TextPosition here() { return positions_.at(offset()); }

  std::string childPath() const {
    if (frames_.empty()) return "";
    const Frame& frame = frames_.back();
    if (frame.container->is_array()) {
      return frame.path + "[" + std::to_string(frame.container->size()) + "]";
    }
    return frame.path.empty() ? frame.key : frame.path + "." + frame.key;
  }

  Json* place(Json value) {
    if (frames_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& frame = frames_.back();
    if (frame.container->is_array()) {
      frame.container->push_back(std::move(value));
      return &frame.container->back();
    }
    Json& slot = (*frame.container)[frame.key];
    slot = std::move(value);
    return &slot;
  }

  bool scalar(Json value) {
    ends_[childPath()] = here();
    place(std::move(value));
    return true;
  }

  // The reader looks one character past a number before it reports it.
  bool number(Json value) {
    std::size_t end = offset();
    while (end > 0 && !isNumberChar(text_[end - 1])) --end;
    ends_[childPath()] = positions_.at(end);
    place(std::move(value));
    return true;
  }

  bool open(Json container) {
    // Each level keeps its path; a pathological nesting would otherwise eat all memory.
    if (frames_.size() >= kMaxDepth) {
      return fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels " +
                  describePosition(here()));
    }
    std::string path = childPath();
    Json* slot = place(std::move(container));
    frames_.push_back({slot, std::move(path), {}, {}});
    return true;
  }

  bool close() {
    ends_[frames_.back().path] = here();
    frames_.pop_back();
    return true;
  }

  bool fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }

  std::string_view text_;
  const char** furthest_;
  PositionTracker positions_;
  Json root_;
  std::vector<Frame> frames_;
  std::map<std::string, TextPosition> ends_;
  std::string error_;
};

}  // namespace

std::string describePosition(TextPosition position) {
  return "at line " + std::to_string(position.line) + " column " + std::to_string(position.column);
}

TextPosition StrictJson::endOf(const std::string& path) const {
  const auto it = ends.find(path);
  return it == ends.end() ? TextPosition{} : it->second;
}

Result<StrictJson> readStrictJson(std::string_view text) {
  // The usual reader skips a byte-order mark silently; these files must not carry one.
  if (text.starts_with("\xEF\xBB\xBF")) {
    return Failure{"unexpected byte-order mark " + describePosition({1, 1}) +
                   " (save the file as UTF-8 without BOM)"};
  }
  const char* furthest = text.data();
  Builder builder(text, &furthest);
  const CountingIterator first(text.data(), &furthest);
  const CountingIterator last(text.data() + text.size(), nullptr);
  const bool parsed = Json::sax_parse(first, last, &builder);
  if (!parsed || !builder.error().empty()) {
    return Failure{builder.error().empty() ? std::string("invalid JSON") : builder.error()};
  }
  return std::move(builder).result();
}

}  // namespace kovra
