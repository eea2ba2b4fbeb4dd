/*
 * Pins down the edge cases of the small helpers for lists, maps, texts, ranges, masked numbers and
 * JSON. Many return a default value such as 0 when nothing is found, while others throw, and the
 * tests fix which does which. Random picks are made predictable by queuing the fixture's next
 * draws before the call. Within a test the steps often build on one list, so their order matters.
 */
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/Foundation/ArrayExt.h"
#include "_Core/Scripts/Foundation/Helper.h"
#include "_Core/Scripts/Foundation/JsonHelper.h"
#include "_Core/Scripts/Foundation/NumberExt.h"
#include "_Core/Scripts/Foundation/ProtectedInt.h"
#include "_Core/Scripts/Foundation/Range.h"
#include "_Core/Scripts/Foundation/SafeValue.h"
#include "_Core/Scripts/Foundation/StringExt.h"

namespace kessor {
namespace {

using Ints = std::vector<int>;
using FoundationHelpers = EngineTest;

TEST_F(FoundationHelpers, RemovalsTakeTheFirstEqualElementAndNothingElse) {
    // The same list shrinks from step to step. A search without a match returns 0 and removes
    // nothing, which the result alone cannot show because 0 is also an element; the later
    // comparison does. RemoveAll returns the removed elements for a predicate but a count for a
    // list of values. On the empty list RemoveLast gives 0, whereas PopRandom throws.
    Ints list{1, 0, 2, 1};
    EXPECT_EQ(ListExt::Remove(list, [](int n) { return n == 9; }), 0);
    EXPECT_EQ(ListExt::Pop(list), 1);
    EXPECT_EQ(list, (Ints{0, 2, 1}));
    EXPECT_EQ(ListExt::RemoveAll(list, [](int n) { return n > 0; }), (Ints{2, 1}));
    EXPECT_EQ(ListExt::RemoveAll(list, {0}), 1);
    EXPECT_EQ(ListExt::RemoveLast(list), 0);
    EXPECT_EQ(ErrorOf([&] { ListExt::PopRandom(list); }), "List is empty!");
}

TEST_F(FoundationHelpers, NeighboursSlicesAndExtremes) {
    const Ints list{10, 11, 12, 13, 14};
    // An unknown element leads to the first one. After the last, the result is 0, or the first
    // element when looping. The form with a selector differs: without looping it stays on the last
    // key, -14.
    EXPECT_EQ(ListExt::Next(list, 99), 10);
    EXPECT_EQ(ListExt::Next(list, 14), 0);
    EXPECT_EQ(ListExt::Next(list, 14, true), 10);
    EXPECT_EQ(ListExt::Next(list, -14, std::negate(), false), -14);
    EXPECT_EQ(ListExt::Prev(list, 10, true), 14);
    EXPECT_THROW(ListExt::Prev(list, 99), platform::OutOfRangeError);
    EXPECT_THROW(ListExt::Next(Ints(), 1, true), platform::OutOfRangeError);
    // Ten elements are asked for, but a looping slice stops after one full round of five.
    EXPECT_EQ(ListExt::SubList(list, 3, 10, true), (Ints{13, 14, 10, 11, 12}));
    EXPECT_EQ(ListExt::SubList(list, 3), (Ints{13, 14}));
    // 12, 13 and 14 all score 4 under n / 3, and the first of the equals wins.
    EXPECT_EQ(ListExt::MaxBy(list, [](int n) { return n / 3; }), 12);
    EXPECT_EQ(ListExt::MinBy(list, std::identity(), 10), 0);
    EXPECT_EQ(ListExt::FindAll(list, [](int n) { return n > 10; }, 2), (Ints{11, 12}));
}

TEST_F(FoundationHelpers, RandomPicksHonourOnlyTheExclusionsThatApply) {
    EXPECT_EQ(ListExt::Random(Ints{7}, {8, 9}), 7);
    EXPECT_EQ(ListExt::Random(Ints{7, 8}, {8, 7}), 0);
    random->nextInts = {0, 0, 1};
    // Three exclusions exceed the two elements, but only 7 is in the list, so 8 can still be
    // picked. Comparing the two counts would wrongly find nothing left.
    EXPECT_EQ(ListExt::Random(Ints{7, 8}, {7, 1, 2}), 8);
    random->nextInts = {2, 0};
    // Without 1 the candidates are 2, 3, 4. Draw 2 takes 4, and draw 0 then takes 2 from what
    // remains.
    EXPECT_EQ(ListExt::Random(Ints{1, 2, 3, 4}, 2, {1}), (Ints{4, 2}));
    EXPECT_EQ(ListExt::Random(Ints{3, 1}, 5, {}), (Ints{3, 1}));
    EXPECT_EQ(ArrayExt::Random(std::array{5}, 5), 5);

    Ints list{1, 2, 3};
    // The draws swap slot 0 with slot 2, giving 3, 2, 1, and then slot 1 with slot 2, giving 3, 1,
    // 2.
    random->nextInts = {2, 2};
    ListExt::Shuffle(list);
    EXPECT_EQ(list, (Ints{3, 1, 2}));
    ListExt::SortDesc(list, std::identity());
    EXPECT_EQ(list, (Ints{3, 2, 1}));
}

TEST_F(FoundationHelpers, MapsKeepTheOrderOfFirstAppearance) {
    const Ints list{11, 22, 13};
    const auto tens = [](int n) { return n / 10; };
    // 11 and 13 share the key 1. The later value replaces the earlier one, but the key keeps its
    // first place, so 13 comes before 22.
    EXPECT_EQ(ListExt::ToMap(list, tens).Values(), (Ints{13, 22}));
    EXPECT_EQ(ListExt::ToMapCount(list, tens).Values(), (Ints{2, 1}));
    auto groups = ListExt::ToListMap(list, tens);
    DictionaryExt::GetOrCreate(groups, 0).push_back(4);
    EXPECT_EQ(DictionaryExt::ConvertValue(groups, [](const Ints& group) { return group.back(); }).Values(),
              (Ints{13, 22, 4}));

    OrderedMap<const int*, std::shared_ptr<Ints>> byAddress;
    // A null key gives an empty result and adds no entry, so the size below is 1 and not 2.
    EXPECT_FALSE(DictionaryExt::GetOrCreate(byAddress, nullptr));
    EXPECT_TRUE(DictionaryExt::GetOrCreate(byAddress, list.data()));
    EXPECT_EQ(byAddress.size(), 1U);
}

TEST_F(FoundationHelpers, ShortStringsCutAndNeverRound) {
    // The value becomes a whole number first, so 999.6 turns into 1000 and 2.5 into 3; later
    // digits are cut, as in 1.99K for 1999. The double nearest to 1e23 is slightly below it, so
    // cutting its exact binary value would give 99.99ac instead of 100.00ac.
    const std::pair<double, const char*> cases[] = {{999, "999"},    {999.6, "1K"},        {12345678, "12.34M"},
                                                    {1999, "1.99K"}, {1e15, "1.00aa"},     {1e23, "100.00ac"},
                                                    {2.5, "3"},      {-123456, "-123.45K"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberExt::ToShortString(value), text);
    EXPECT_EQ(NumberExt::ToShortString(1234567, 6), "1,234K");
    EXPECT_EQ(NumberExt::ToShortString("1234", 4, 2), "1,234.00");
    EXPECT_EQ(NumberExt::ToShortString("12345", 2), "12345");
    EXPECT_EQ(NumberExt::ToShortString(std::string(3001, '1')), "1,111zz");
}

TEST_F(FoundationHelpers, Texts) {
    // Part seconds are cut, not rounded, or 3599.9 would already show an hour. The hour and day
    // fields appear once they are reached.
    EXPECT_EQ(Helper::ToHourFormat(3599.9), "59:59");
    EXPECT_EQ(Helper::ToHourFormat(3600), "01:00:00");
    EXPECT_EQ(Helper::ToHourFormat(86400), "1d 00:00:00");
    EXPECT_EQ(StringExt::Format("{0:0.} fps", 59.9), "60 fps");
    // A word in capitals is kept as it is, mixed case is normalised, and the double space
    // survives.
    EXPECT_EQ(StringExt::ToTitleCase("the  VIP dRAGON"), "The  VIP Dragon");
    EXPECT_EQ(StringExt::ToLocalized("TXT_NO_SUCH_KEY"), "TXT_NO_SUCH_KEY");
    for (const char* good : {"a.b+c@mail.example.org", "x@10.0.0.1"}) EXPECT_TRUE(StringExt::ValidateEmail(good));
    // The last entry ends in a line break: the whole text must match, not just the part before the
    // break.
    for (const char* bad : {"", "a@b@c.org", "a@b.store", "a..b@c.org", "a@org", "a@b.org\n"}) {
        EXPECT_FALSE(StringExt::ValidateEmail(bad)) << bad;
    }
    for (const char* good : {" (1,200.5) ", "3-", "1e-3", ".5"}) EXPECT_TRUE(NumberExt::IsNumeric(good)) << good;
    for (const char* bad : {"", "(3", "-3-", "1e", "12abc"}) EXPECT_FALSE(NumberExt::IsNumeric(bad)) << bad;
}

TEST_F(FoundationHelpers, RangesRoundHalvesToEvenAndMeasureOverlap) {
    // 2.5 lies halfway between 2 and 3 and goes to the even 2.
    EXPECT_EQ(Range(2.5f, 2.5f).RandomInt(), 2);
    EXPECT_EQ(Range(0, 10).IntersectValue({2, 3}), 1);
    // The ranges are 2 apart; the overlap is held at 0 and does not become -2.
    EXPECT_EQ(Range(0, 10).IntersectValue({12, 20}), 0);
    EXPECT_EQ(platform::FromJson<Range>(platform::ToJson(Range(1, 2.5f)), platform::Strictness::Authored).ToString(),
              "(1, 2.5)");
}

// The expected texts are those of `openssl enc -aes-256-cbc` under the same key and vector.
TEST_F(FoundationHelpers, MaskedNumbersAreStandardAes) {
    const DataProtector protector(
        {*platform::ParseHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"),
         *platform::ParseHex("000102030405060708090a0b0c0d0e0f")});
    // An int takes 4 bytes, a long or a double 8, and either is padded to one AES block of 16
    // bytes, so the expected texts have 32 hex digits.
    EXPECT_EQ(platform::ToHex(protector.Encrypt(12345)), "374bb42aa4538e7b9b9a4a467f15ff84");
    EXPECT_EQ(platform::ToHex(protector.Encrypt(std::int64_t{-2})), "8d4e87c8b933464628b169638363a3a9");
    EXPECT_EQ(platform::ToHex(protector.Encrypt(1.5)), "65db2b9ac837f4f81c2164ee13b303b1");
    // Decryption checks the width of what it finds: 8 bytes are not accepted as an int, nor 4 as a
    // long, and empty input throws instead of reading as 0.
    EXPECT_THROW(protector.DecryptToInt(protector.Encrypt(1.5)), platform::CryptoError);
    EXPECT_THROW(protector.DecryptToLong(protector.Encrypt(1)), platform::CryptoError);
    EXPECT_THROW(protector.DecryptToDouble({}), platform::CryptoError);
}

TEST_F(FoundationHelpers, MaskedNumbersSurviveARestartButNotTheLossOfTheirBytes) {
    // Saved before the restart and read after it, so the masking must not depend on anything that
    // lasts for a single run.
    const JsonValue saved = platform::ToJson(SafeDouble(-0.25));
    Restart();
    EXPECT_EQ(platform::FromJson<SafeDouble>(saved, platform::Strictness::Stored).Value(), -0.25);
    EXPECT_THROW(platform::FromJson<SafeInt>(JsonValue::Object(), platform::Strictness::Stored).Value(),
                 platform::CryptoError);
    // The extreme value must come through masking unchanged, and a default-constructed number
    // throws instead of passing for 0.
    EXPECT_EQ(ProtectedInt(INT_MIN) + 5, INT_MIN + 5);
    EXPECT_THROW(ProtectedInt().Value(), platform::NullReferenceError);
}

TEST_F(FoundationHelpers, JsonIsReadLeniently) {
    // Stray commas and trailing text are skipped, the last of two equal keys wins, and a number
    // that does not parse, such as 12abc, becomes 0. In the last case the unknown escape
    // disappears and the missing closing quote is forgiven; characters beyond ASCII are written as
    // escapes.
    const std::pair<const char*, const char*> cases[] = {
        {"[1,,2,] junk", "[1,2]"},
        {R"({"a":1,"a":2})", R"({"a":2})"},
        {"  ", "null"},
        {"truex", "null"},
        {"[1,:,2]", "null"},
        {R"({"a" 1})", "null"},
        {"[1e3,12abc,-0,10e-1,1.5e3,1E+20,1E-05]", "[1000,0,0,1,1500,1E+20,1E-05]"},
        {R"("\u0041\q\ud83d\ude00é/)", R"("A\ud83d\ude00\u00e9/")"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(JsonHelper::Serialize(JsonHelper::Deserialize(text)), written);
    EXPECT_TRUE(JsonHelper::Deserialize("1e3").IsInteger());
    // Lenience ends where the input breaks off inside a list or an escape; the long run of
    // brackets must end in the same error, however deep it nests.
    for (const std::string& bad :
         std::vector<std::string>{"", "[1,", R"("\u12)", R"("\uzzzz")", std::string(99999, '[')}) {
        EXPECT_THROW(JsonHelper::Deserialize(bad), platform::FormatError);
    }
}

TEST_F(FoundationHelpers, JsonReadingEndsOnAnyText) {
    constexpr std::string_view alphabet = "{}[],:\"\\u01e.-t \xff";
    int values = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int i = random->Int(0, 16); i > 0; --i) text += ArrayExt::Random(alphabet);
        // ErrorOf returns "no error" when nothing was thrown, so this counts the texts that were
        // accepted. The check after the loop makes sure the reader does not simply refuse most
        // input.
        values += ErrorOf<platform::FormatError>([&] { JsonHelper::Deserialize(text); }) == "no error";
    }
    EXPECT_GT(values, 1000);
}

TEST_F(FoundationHelpers, JsonIsWrittenIndentedAndInUtc) {
    EXPECT_EQ(JsonHelper::Serialize(OrderedMap<int, Ints>{{7, {1, 2}}, {8, {}}}, true),
              "{\n  \"7\": [\n    1,\n    2\n  ],\n  \"8\": []\n}");
    // The local time 05:04:05 is written as 03:04:05 with a Z, so the conversion takes off the two
    // hours by which the test's clock is ahead of UTC.
    EXPECT_EQ(JsonHelper::Serialize(std::vector{DateTime(2024, 1, 2, 5, 4, 5).AddSeconds(0.678)}),
              R"(["2024-01-02T03:04:05.678Z"])");
    // The float 0.1f is written with the shortest digits that identify it, not as its longer
    // double value.
    EXPECT_EQ(JsonHelper::Serialize(Size(1, 0.1f)), R"({"width":1,"height":0.1})");
}

} // namespace
} // namespace kessor
