/*
 * Checks a map that keeps its entries in order and its values in place while others come and go,
 * copies deeply, and names the key in its errors.
 */
#include "platform/support/ordered_map.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// The macro also gives the values names, which lets the errors below say "pear" instead of a
// number.
BOOST_DEFINE_ENUM_CLASS(Fruit, apple, pear)

TEST(OrderedMap, KeepsOrderAndReferencesThroughChanges) {
  OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
  // This address must survive 900 additions and removals around it.
  const char* kept = &map.at(5);
  for (int key = 100; key < 1000; ++key) map.add(key, 'x');
  for (int key = 100; key < 1000; ++key) map.erase(key);
  map.erase(9);
  // A key that was erased comes back at the end, while setting key 1 keeps its place.
  map.set(9, 'd');
  map.set(1, 'e');
  EXPECT_THAT(map, ElementsAre(Pair(1, 'e'), Pair(5, 'c'), Pair(9, 'd')));
  EXPECT_EQ(map.find(5), kept);
}

TEST(OrderedMap, ACopyStandsAlone) {
  const OrderedMap<int, int> original{{1, 10}, {2, 20}};
  // Starts with an entry of its own, which the assignment must drop.
  OrderedMap<int, int> copy{{3, 30}};
  copy = original;
  EXPECT_EQ(copy, original);
  copy.at(1) = 11;
  copy.erase(2);
  EXPECT_THAT(original, ElementsAre(Pair(1, 10), Pair(2, 20)));
  EXPECT_THAT(copy, ElementsAre(Pair(1, 11)));
}

TEST(OrderedMap, ErrorsNameTheKey) {
  OrderedMap<Fruit, int> map{{Fruit::apple, 1}};
  EXPECT_THAT([&] { map.at(Fruit::pear); }, ThrowsMessage<std::out_of_range>(HasSubstr("pear")));
  EXPECT_THAT([&] { map.add(Fruit::apple, 2); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("apple")));
  EXPECT_THAT(map, ElementsAre(Pair(Fruit::apple, 1)));
}

}  // namespace
}  // namespace platform
