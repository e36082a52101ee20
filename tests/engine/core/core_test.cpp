/*
 * Pins down the edge cases of the engine's basic tools: text formatting, rotations, random draws,
 * dates, JSON records, references and signals. The tests share no state; each feeds in literal
 * values and compares the results. Meal and Listener are small types that give the record reader
 * and the callbacks something to work on.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(Format, FillsPlaceholdersAndSurvivesBadOnes) {
  // The minus sign does not count towards the width: -42 with d4 becomes -0042.
  EXPECT_EQ(Format("{0:D2}-{1:d4} {2:f1} {3:#,0}", 3, -42, 1.26f, -1234567), "03--0042 1.3 -1,234,567");
  // The pattern 0 turns 2.5 into 3, while RoundToInt further down turns it into 2.
  EXPECT_EQ(Format("{0:0}:{1:00}.{2:000} {3:00} {4:0}", 1, 5, 7, -3, 2.5f), "1:05.007 -03 3");
  // A placeholder with an index or format that can't be used stays in the text as written.
  EXPECT_EQ(Format("{1} {x} {0:q} {0:d999} {{0}} {", 7), "{1} {x} {0:q} {0:d999} {0} {");
  // Inserted text is not scanned again, so the {1} that comes from the first argument survives.
  EXPECT_EQ(Format("{0} and {1}", "{1}", "Mochi"), "{1} and Mochi");
  EXPECT_EQ(Format("{0:000}/{1:000} [{2:000.00}%] {3:0.00} {4:0} {5:00}", 7, 1234, 75.0, 0.2f, 2.4, -3),
            "007/1234 [075.00%] 0.20 2 -03");
  // The sign goes when rounding leaves zero, and a carry may widen the number: 99.96 becomes
  // 100.0.
  EXPECT_EQ(Format("{0:0.00} {1:0.} {2:0x0} {3:00.0}", -0.001, 1, 1, 99.96), "0.00 {1:0.} {2:0x0} 100.0");
  // Leading hashes write digits only where the number has them.
  EXPECT_EQ(
      Format("{0:##.0}|{1:##.0}|{2:##.0}|{3:##.0}|{4:#0.0}|{5:##.0}|{6:##}", 0.05f, 0.0, 59.96, 1234.5, 0.25, -0.5, 3),
      ".1|.0|60.0|1234.5|0.3|-.5|{6:##}");
}

TEST(Math, RotationsFollowTheLeftHandedRules) {
  const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
  EXPECT_TRUE(near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(near(Euler(90, 0, 0) * kForward, -kUp));
  // Angles come back between 0 and 360, so -20 reads as 340.
  EXPECT_TRUE(near(EulerAngles(Euler(-20, 200, 30)), {340, 200, 30}));
  EXPECT_TRUE(near(EulerAngles(LookRotation({1, -1, 0})), {45, 90, 0}));
  // Straight up is the awkward case, as the direction is then parallel to the up axis.
  EXPECT_TRUE(near(LookRotation(kUp) * kForward, kUp));
  EXPECT_EQ(LookRotation({}), Quat());
  EXPECT_EQ(Normalized(Vec3(1e-6f)), Vec3(0));
  EXPECT_EQ(RoundToInt(2.5f), 2);
}

TEST(Random, WholeDrawsStayBelowTheTopSoThatTheyCanIndex) {
  RandomStream stream(7);
  // The last range is wider than an int can hold, so max - min would overflow there.
  const std::pair<int, int> ranges[] = {{0, 1}, {0, 3}, {-2, 2}, {INT32_MIN, INT32_MAX}};
  for (const auto& [min, max] : ranges) {
    std::set<int> seen;
    for (int draw = 0; draw < 2000; ++draw) seen.insert(stream.Range(min, max));
    EXPECT_GE(*seen.begin(), min);
    EXPECT_LT(*seen.rbegin(), max);
    // Widened before subtracting for that reason. In the narrow ranges 2000 draws must meet each
    // value: {-2, 2} gives -2, -1, 0 and 1.
    if (max - static_cast<std::int64_t>(min) < 10) {
      EXPECT_EQ(std::ssize(seen), max - min) << min << ".." << max;
    }
  }
  // An empty or reversed range yields its lower argument.
  EXPECT_EQ(stream.Range(4, 4), 4);
  EXPECT_EQ(stream.Range(4, 1), 4);
  for (int draw = 0; draw < 2000; ++draw) {
    const float value = stream.Range(-1.0f, 1.0f);
    ASSERT_TRUE(value >= -1 && value <= 1) << value;
  }
}

TEST(DateTime, ParsesOnlyRealMoments) {
  // One day and one minute: 86400 + 60. The seconds may be left out.
  EXPECT_EQ(DateTime::Parse("1970-01-02T00:01")->UnixSeconds(), 86460);
  EXPECT_EQ(DateTime::Parse("2028-02-29T13:05:09")->Civil().second, 9);
  for (const char* bad : {"", "2027-02-29T13:00", "2027-01-10T24:00", "2027-01-10", "2027-01-10T13:00x"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

// A parser that recursed once per bracket without a limit would exhaust the stack here.
TEST(Json, RefusesEndlessNesting) { EXPECT_FALSE(Json::Parse(std::string(100000, '['))); }

// The values have gaps, so a name's position can't stand in for its value: Wet is third but equals
// 5.
enum class Texture { None = -1, Dry, Wet = 5 };

// Declare ties JSON names to members. Only name is required; a record without the others still
// reads.
struct Meal {
  void Declare(Fields& fields) {
    fields.Required("name", name);
    fields("texture", texture);
    fields("grams", grams);
    fields("liked", liked);
    fields("color", color);
  }

  std::string name;
  Texture texture = Texture::None;
  std::vector<std::uint8_t> grams;
  // std::vector<bool> packs its elements and can't hand out a bool&, unlike other vectors.
  std::vector<bool> liked;
  Color color = kWhite;
};

TEST(Fields, ReadRecordsAndNameEveryBadField) {
  std::vector<Meal> meals;
  ASSERT_TRUE(ReadFields(*Json::Parse(R"([{"name": "Stew", "texture": "Wet", "color": "#FF000000"}])"), meals));
  EXPECT_EQ(meals[0].texture, Texture::Wet);
  EXPECT_EQ(meals[0].color, Color(1, 0, 0, 0));

  // One read must report four problems together: an unknown enum name, 300 in a byte, an
  // undeclared field and the missing name.
  const auto refused = ReadFields(*Json::Parse(R"([{"texture": "Soggy", "grams": [1, 300], "smell": 1}])"), meals);
  for (const char* problem :
       {"[0].texture: expected one of None Dry Wet,", "[0].grams[1]", "[0].smell", "name is req"}) {
    EXPECT_THAT(refused.Message(), HasSubstr(problem));
  }
}

struct Listener : Object {
  void Hear(int value) { heard += value; }
  void Count() { ++heard; }

  int heard = 0;
};

TEST(Ref, TestsFalseOnceTheObjectIsGoneEvenWhenItsSlotIsReused) {
  auto listener = std::make_unique<Listener>();
  const Ref<Listener> ref = listener.get();
  // The callback belongs to the listener, so calling it after the listener's end must do nothing;
  // its body fails the test if run.
  const Action callback = listener->Bind([] { FAIL(); });
  listener.reset();
  const Listener successor;
  EXPECT_FALSE(ref);
  callback();
  EXPECT_DEATH(ref->Count(), "after its object was destroyed");
}

TEST(Signal, HandlersMayChangeTheListOrDestroyTheSignal) {
  Listener kept, removed, added;
  auto signal = std::make_unique<Signal<int>>();
  // This handler runs first and destroys the signal in the middle of Emit, yet kept must still be
  // called, removed must not, and added must wait for a later Emit.
  signal->Add(Unowned([&](int) {
    signal->Remove(removed.Bind(&Listener::Hear));
    signal->Add(added.Bind(&Listener::Count));
    signal.reset();
  }));
  signal->Add(removed.Bind(&Listener::Hear));
  signal->Add(kept.Bind(&Listener::Hear));
  // Adding an equal handler twice counts once: kept hears 5, not 10.
  signal->Add(kept.Bind(&Listener::Hear));
  signal->Emit(5);
  EXPECT_EQ(kept.heard, 5);
  EXPECT_EQ(removed.heard + added.heard, 0);
}

}  // namespace
}  // namespace engine
