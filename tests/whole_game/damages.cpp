/*
 * Turns a file's text into many damaged ones, each with a name for test messages. `wreckings`
 * spoils the text as a whole, whereas `mutations` parses it and has a `Mutator` walk the tree. At
 * each value visited the walk changes one thing, prints the whole document and puts the value
 * back, so a damage never carries over into the next. The walk runs in the constructor, so the
 * list is ready once the object exists.
 */
#include "whole_game/damages.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <boost/json/serialize.hpp>
#include <cctype>
#include <functional>

#include "platform/storage/save_codec.hpp"

namespace farshore {
namespace {

using platform::Json;
using Values = std::vector<Json>;

constexpr std::array<char, 4096> kGarbage{'\xFF', '\0', '\x7F', '{', '"'};

bool isNumeral(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return isdigit(c); });
}

Values wrongTexts(std::string_view text) {
  if (isNumeral(text)) {
    return {7, "-1", "0", std::string(400, '9').c_str(), std::string(200'000, '9').c_str()};
  }
  if (platform::DateTime::tryParse(text)) {
    return {7, "0001-01-01T00:00:00", "9999-12-31T23:59:59"};
  }
  // Besides nonsense, names that some enum has.
  return {7, "", "Unknown", "none", "commun", "Lock", "inactive", "Myth"};
}

// A double also counts as a number, so it has to be tested before the integers. 3e38 still fits in
// a float and 1e300 does not. A null matches nothing here and fails at `as_array`, so the document
// must hold none.
Values wrongValues(const Json& value) {
  if (value.is_bool()) return {"true", !value.get_bool()};
  if (value.is_double()) return {"1", -1.5, 3e38, 1e300};
  if (value.is_number()) return {0.5, -1, 0, 1, 99'999, INT32_MAX, UINT64_MAX};
  if (value.is_string()) return wrongTexts(value.get_string());
  if (value.is_object()) return {nullptr, boost::json::object()};

  // A list [3, 5] is tried as null, as [] and as [3, 5, 3], whose last entry repeats the first.
  boost::json::array longer = value.as_array();
  longer.push_back(longer.empty() ? Json(99'999) : Json(longer.front()));
  return {nullptr, Json(boost::json::array_kind), Json(std::move(longer))};
}

class Mutator {
 public:
  explicit Mutator(const std::string& text) : document_(platform::parseJson(text)) {
    visitChildren(document_, "");
  }

  std::vector<Damage> damages;

 private:
  void visit(Json& value, const std::string& path) {
    for (const Json& wrong : wrongValues(value)) {
      if (wrong == value) continue;
      record(value, fmt::format("{} = {:.30}", path, boost::json::serialize(wrong)),
             [&] { value = wrong; });
    }
    visitChildren(value, path);
  }

  void visitChildren(Json& value, const std::string& path) {
    if (value.is_object()) visitMembers(value, path);
    if (!value.is_array() || value.get_array().empty()) return;
    visit(value.get_array().front(), path + "/first");
    if (value.get_array().size() > 1) visit(value.get_array().back(), path + "/last");
  }

  void visitMembers(Json& value, const std::string& path) {
    // The keys are copied because each `record` below replaces the object, which would leave views
    // into it dangling.
    std::vector<std::string> keys;
    for (const auto& member : value.get_object()) keys.emplace_back(member.key());
    if (keys.size() > 2 && isNumeral(keys.front())) keys = {keys.front(), keys.back()};
    for (const std::string& key : keys) {
      const std::string place = fmt::format("{}/{}", path, key);
      record(value, place + " is missing", [&] { value.get_object().erase(key); });
      visit(value.at(key), place);
    }
    if (keys.empty()) return;
    for (const char* unknown : {"99999", "none", "commun"}) {
      record(value, fmt::format("{}/{} is added", path, unknown), [&] {
        // Copied first, since adding a key may move the members.
        const Json entry = value.at(keys.front());
        value.get_object()[unknown] = entry;
      });
    }
  }

  // Notes the document as `change` leaves it, and puts `value` back.
  void record(Json& value, std::string name, const std::function<void()>& change) {
    const Json sound = value;
    change();
    damages.push_back({std::move(name), platform::printJson(document_)});
    value = sound;
  }

  Json document_;
};

}  // namespace

std::vector<Damage> wreckings(const std::string& text) {
  return {{"missing", std::nullopt},
          {"empty", ""},
          {"cut off", text.substr(0, text.size() / 2)},
          {"garbage", std::string(kGarbage.begin(), kGarbage.end())},
          {"nested without end", std::string(100'000, '[')},
          {"a number", "7"}};
}

// The walk begins below the root, so an empty root is added by hand.
std::vector<Damage> mutations(const std::string& text) {
  std::vector<Damage> damages = Mutator(text).damages;
  damages.push_back({"holds nothing", "{}"});
  return damages;
}

}  // namespace farshore
