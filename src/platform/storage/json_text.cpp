/*
 * Reads JSON text into a Boost value and prints such a value in an indented layout. parseJson
 * drives Boost's basic parser, whose events push pieces onto a value stack; an end event folds
 * them into a container, and the finished document is released from the stack. printJson walks the
 * value recursively and appends to one string.
 */
#include <algorithm>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value_stack.hpp>

#include "platform/storage/save_codec.hpp"

namespace platform {
namespace {

namespace json = boost::json;

// Builds a document as Boost's own parser does, except that it converts fractions from their
// text: Boost 1.81's conversion can be wrong in the last digit.
struct ExactBuilder {
  using Error = json::error_code;
  using Text = json::string_view;

  static constexpr std::size_t max_object_size = json::object::max_size();
  static constexpr std::size_t max_array_size = json::array::max_size();
  static constexpr std::size_t max_key_size = json::string::max_size();
  static constexpr std::size_t max_string_size = json::string::max_size();

  bool on_document_begin(Error&) { return stack.reset(), true; }
  // The members already lie on the stack; size tells how many of the last ones to fold into this
  // container.
  bool on_object_end(std::size_t size, Error&) { return stack.push_object(size), true; }
  bool on_array_end(std::size_t size, Error&) { return stack.push_array(size), true; }
  // Pieces of a long or escaped key gather on the stack until on_key adds the rest. Strings work
  // the same way.
  bool on_key_part(Text part, std::size_t, Error&) { return stack.push_chars(part), true; }
  bool on_key(Text rest, std::size_t, Error&) { return stack.push_key(rest), true; }
  bool on_string_part(Text part, std::size_t, Error&) { return stack.push_chars(part), true; }
  bool on_string(Text rest, std::size_t, Error&) { return stack.push_string(rest), true; }
  bool on_int64(std::int64_t value, Text, Error&) { return stack.push_int64(value), true; }
  bool on_uint64(std::uint64_t value, Text, Error&) { return stack.push_uint64(value), true; }
  bool on_bool(bool value, Error&) { return stack.push_bool(value), true; }
  bool on_null(Error&) { return stack.push_null(), true; }
  bool on_double(double, Text text, Error& error) {
    double value = 0;
    // from_chars refuses a value outside the range of double, such as 1e999. Setting the error and
    // returning false stops the parser.
    if (std::from_chars(text.begin(), text.end(), value).ec != std::errc()) {
      error = json::error::exponent_overflow;
      return false;
    }
    return stack.push_double(value), true;
  }

  static bool on_document_end(Error&) { return true; }
  static bool on_object_begin(Error&) { return true; }
  static bool on_array_begin(Error&) { return true; }
  static bool on_number_part(Text, Error&) { return true; }  // The text comes in one piece.
  static bool on_comment_part(Text, Error&) { return true; }
  static bool on_comment(Text, Error&) { return true; }

  json::value_stack stack;
};

// Gives each entry of the outer levels a line, and keeps what lies deeper on that line.
class Printer {
 public:
  std::string print(const Json& document) && {
    value(document, 0);
    return std::move(out_ += '\n');
  }

 private:
  static constexpr std::size_t kOpenLevels = 2;

  void value(const Json& json, std::size_t depth) {
    if (json.is_object()) return container(json.get_object(), '{', '}', depth);
    if (json.is_array()) return container(json.get_array(), '[', ']', depth);
    if (json.is_string()) return text(json.get_string());
    if (json.is_double()) return real(json.get_double());
    out_ += json.is_int64() ? std::to_string(json.get_int64()) : json::serialize(json);
  }

  void value(const json::key_value_pair& entry, std::size_t depth) {
    text(entry.key());
    out_ += ": ";
    value(entry.value(), depth);
  }

  template <class Container>
  void container(const Container& entries, char open, char close, std::size_t depth) {
    // Depths 0 and 1 are spread. In {"a": {"b": [1, 2]}} the two objects break into lines, with
    // indents of 2 and 4 for their entries, while the array at depth 2 stays on b's line. An empty
    // container is printed closed up, as {}.
    const bool spread = depth < kOpenLevels && !entries.empty();
    out_ += open;
    for (const auto& entry : entries) {
      if (&entry != entries.begin()) out_ += spread ? "," : ", ";
      if (spread) newLine(depth + 1);
      value(entry, depth + 1);
    }
    if (spread) newLine(depth);
    out_ += close;
  }

  void text(std::string_view content) {
    // The parameter is unsigned so that the bytes of UTF-8 letters, negative where char is signed,
    // do not count as control characters.
    const auto needsEscape = [](unsigned char c) { return c < ' ' || c == '"' || c == '\\'; };
    if (std::ranges::any_of(content, needsEscape)) {
      out_ += json::serialize(json::string_view(content));
    } else {
      out_.append(1, '"').append(content).append(1, '"');
    }
  }

  void real(double number) {
    const std::string digits = fmt::format("{}", number);
    out_ += digits;
    // 5.0 is formatted as 5, which would be read back as an integer, so the ending is put back.
    // 1e+20 has an e already and is left alone.
    if (digits.find_first_of(".e") == std::string::npos) out_ += ".0";
  }

  void newLine(std::size_t depth) { out_.append(1, '\n').append(2 * depth, ' '); }

  std::string out_;
};

}  // namespace

Json parseJson(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  json::basic_parser<ExactBuilder> parser{json::parse_options()};
  json::error_code error;
  const std::size_t read = parser.write_some(false, text.data(), text.size(), error);
  // write_some stops after the first complete document without an error, so a second one, as in {}
  // {}, has to be caught here.
  if (!error && read < text.size()) error = json::error::extra_data;
  if (error) {
    const auto line = std::ranges::count(text.substr(0, read), '\n') + 1;
    throw JsonError(fmt::format("line {}: {}", line, error.message()));
  }
  return parser.handler().stack.release();
}

std::string printJson(const Json& json) { return Printer().print(json); }

}  // namespace platform
