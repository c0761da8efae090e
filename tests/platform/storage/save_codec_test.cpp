/*
 * Turns described structs into JSON text and back, and checks the exact format, the precision of
 * numbers and the error messages. The types here combine the kinds of value a save may hold: big
 * integers, dates, optional entries, and maps keyed by enum or number. `read` parses a text and
 * then converts it, so errors of both stages reach the tests through it.
 */
#include "platform/storage/save_codec.hpp"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <random>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Tribe, human, elf)

struct Stall {
  // This default matters when fields may be left out: a missing `level` stays 1.
  int level = 1;
  float rate = 0;
  bool operator==(const Stall&) const = default;
};
BOOST_DESCRIBE_STRUCT(Stall, (), (level, rate))

struct Town {
  std::string name;
  BigInt gold;
  std::uint64_t day = 0;
  DateTime seen;
  std::vector<bool> read;
  std::array<std::optional<Tribe>, 2> seats;
  OrderedMap<Tribe, OrderedMap<int, Stall>> stalls;
  bool operator==(const Town&) const = default;
};
BOOST_DESCRIBE_STRUCT(Town, (), (name, gold, day, seen, read, seats, stalls))

template <class T>
T read(std::string_view text, Fields fields = Fields::All) {
  // With `Fields::All` a missing field is an error; with `Fields::Some` it keeps its default. An
  // unknown field is refused even then.
  return fromJson<T>(parseJson(text), fields);
}

TEST(SaveCodec, WritesTheSaveFormatAndReadsItBack) {
  const Town town{.name = "\"가\"\n",
                  .gold = pow(BigInt(10), 25),
                  .day = 18446744073709551615ULL,
                  .seen = DateTime(2027, 1, 31, 9),
                  .read = {true},
                  .seats = {Tribe::elf, std::nullopt},
                  .stalls = {{Tribe::elf, {{7, {2, 0.8F}}, {-1, {3, 1}}}}, {Tribe::human, {}}}};
  const std::string text = R"({
  "name": "\"가\"\n",
  "gold": "10000000000000000000000000",
  "day": 18446744073709551615,
  "seen": "2027-01-31T09:00:00",
  "read": [
    true
  ],
  "seats": [
    "elf",
    null
  ],
  "stalls": {
    "elf": {"7": {"level": 2, "rate": 0.8}, "-1": {"level": 3, "rate": 1.0}},
    "human": {}
  }
}
)";
  EXPECT_EQ(printJson(toJson(town)), text);
  EXPECT_TRUE(read<Town>(text) == town);
}

TEST(SaveCodec, FractionsComeBackBitForBit) {
  std::mt19937_64 bits(1);
  // At the largest float the printed text must not round up, or it would be out of range when read
  // back.
  std::vector<float> floats = {7.038531e-26F, std::numeric_limits<float>::max()};
  std::vector<double> doubles;
  for (int i = 0; i < 5000; ++i) {
    // Random bit patterns reach very small and very large numbers alike, and the fixed seed
    // repeats them in each run. Infinities and NaN are left out because JSON has no form for them.
    const auto narrow = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    const auto wide = std::bit_cast<double>(bits());
    if (std::isfinite(narrow)) floats.push_back(narrow);
    if (std::isfinite(wide)) doubles.push_back(wide);
  }
  EXPECT_EQ(read<std::vector<float>>(printJson(toJson(floats))), floats);
  EXPECT_EQ(read<std::vector<double>>(printJson(toJson(doubles))), doubles);
}

TEST(SaveCodec, SaysWhereAValueIsWrong) {
  using Stalls = OrderedMap<Tribe, std::array<Stall, 1>>;
  // Conversion errors name the path to the value, parse errors the line. 2147483648 is one more
  // than an int holds, and 1e39 is beyond the largest float of about 3.4e38.
  for (const auto& [text, message] :
       {std::pair{R"({"elf": [{"level": "2", "rate": 1}]})", "/elf/0/level is not a whole number"},
        {R"({"elf": [{"level": 2147483648, "rate": 1}]})", "/elf/0/level is not a whole number"},
        {R"({"elf": [{"level": 2.5, "rate": 1}]})", "/elf/0/level is not a whole number"},
        {R"({"elf": [{"level": 2, "rate": 1e39}]})", "/elf/0/rate is out of range"},
        {R"({"elf": [{"level": 2}]})", "/elf/0 lacks the field rate"},
        {R"({"elf": []})", "/elf is not a list of 1"},
        {R"({"dwarf": []})", "dwarf"},
        {"{\n\n\"elf\"", "line 3"},
        {"{} {}", "line 1"}}) {
    const std::string_view json = text;
    EXPECT_THAT([&] { read<Stalls>(json); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
  // A negative number must not wrap round to a huge unsigned one.
  EXPECT_THROW(read<std::uint64_t>("-1"), JsonError);
}

TEST(SaveCodec, NeverWritesWhatItCouldNotRead) {
  EXPECT_THROW(toJson(std::nanf("")), std::invalid_argument);
  // No enumerator has the value 9, so there is no name to write.
  EXPECT_THROW(toJson(static_cast<Tribe>(9)), std::invalid_argument);
  // A byte that is not valid UTF-8 is replaced on writing instead of stopping the save.
  EXPECT_EQ(read<std::string>(printJson(toJson("x\xFF"))), "x\uFFFD");
}

TEST(SaveCodec, SettingsMayLeaveFieldsOutButNotMisspellThem) {
  EXPECT_TRUE(read<Stall>(R"({"rate": 2})", Fields::Some) == (Stall{.level = 1, .rate = 2}));
  EXPECT_THROW(read<Stall>(R"({"rat": 2})", Fields::Some), JsonError);
}

}  // namespace
}  // namespace platform
