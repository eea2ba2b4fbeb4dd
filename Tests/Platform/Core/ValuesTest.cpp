/*
 * Checks the basic values of the platform: number and date text, JSON, ordered maps, events and
 * described fields. Most tests compare tables of inputs with exact texts, because the wording and
 * the digits are part of what is promised. The field tests build on the others: one Describe
 * method per type serves reading, writing and copying, and the result is compared as JSON text.
 * Part, SpecialPart, Machine and Dial exist to give that method awkward shapes.
 */
#include "Platform/Core/Event.h"
#include "Platform/Core/Fields.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

TEST(Numbers, WritesShortestAndFormattedText) {
    // Plain numbers use the fewest digits that read back the same, with an exponent below 0.0001.
    // Rounding may add a digit, as 999.96 becomes 1000.0, and a result of zero loses its minus
    // sign. In the pattern, doubled braces stand for one, "00" pads with zeros and ",3" pads to a
    // width of 3.
    const std::pair<std::string, std::string> cases[] = {
        {ToText(1234.56f), "1234.56"},
        {ToText(1e20), "1E+20"},
        {ToText(0.00001), "1E-05"},
        {ToText(0.0001), "0.0001"},
        {ToText(-0.0), "0"},
        {FormatValue(1234567.5, "N0"), "1,234,568"},
        {FormatValue(999.96, "F1"), "1000.0"},
        {FormatValue(-0.04, "F1"), "0.0"},
        {FormatValue(-7, "D3"), "-007"},
        {FormatValue(1.5f, "x0.##"), "x1.5"},
        {FormatValue(0.256, "P0"), "26%"},
        {FormatValue(INT64_MIN, "#,##0"), "-9,223,372,036,854,775,808"},
        {FormatPattern("{{{1}}} {0:00}:{0,3}", 5, "a"), "{a} 05:  5"},
        {Decimal::Parse("-0.50")->ToString(), "-0.5"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // In turn: an index past the single argument, a brace left open, a closing one alone, and a
    // name instead of an index.
    for (const char* bad : {"{1}", "{", "}", "{x}"}) EXPECT_THROW(FormatPattern(bad, 1), FormatError) << bad;
}

TEST(Numbers, RefusesPartialTextAndSaturates) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // Spaces around the number and one sign are accepted, but the whole text must be used.
    // 2147483648 is one above the largest int.
    for (const char* bad : {"", "12a", "+-1", "2147483648", "1.0"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(Saturate<int>(1e30), INT32_MAX);
    // 0x1p63 is 2^63, one above the largest value. A plain cast of it would be undefined in C++,
    // so it must be caught first.
    EXPECT_EQ(Saturate<std::int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(Saturate<int>(NAN), 0);
    EXPECT_EQ(RoundToEven(2.5), 2);
}

TEST(Strings, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(FromCodePoints(ToCodePoints("aé€🐉")), "aé€🐉");
    // Each bad byte gives one mark: C0 can never start a character, 80 has no start before it, and
    // E2 82 lacks its third byte.
    EXPECT_EQ(ToCodePoints("\xC0\x80z\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    // February 2024 has no 31st, so the day is cut to the 29th and the hour stays.
    EXPECT_EQ(DateTime(2024, 1, 31, 5).AddMonths(1), DateTime(2024, 2, 29, 5));
    EXPECT_EQ(DateTime(2024, 12, 29).DayOfWeek(), 0);
    EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40).UnixSeconds(), 1'000'000'000);
    // Too large a step stops at the last day of year 9999 instead of overflowing.
    EXPECT_EQ(DateTime().AddDays(1e300).ToString("yyyy-MM-dd"), "9999-12-31");
    // One o'clock at two hours ahead is 23:00 of the day before in UTC, so the day becomes the
    // 31st.
    EXPECT_EQ(DateTime::Parse("2030-01-01T01:00:00.25+02:00")->ToString("dd HH ss.fff"), "31 23 00.250");
    EXPECT_FALSE(DateTime::Parse("2030-02-30"));
}

TEST(OrderedMap, KeepsInsertionOrderAtAnySize) {
    OrderedMap<int, int> map;
    for (int key = 40; key > 0; --key) map.Add(key, key * 2);
    map.Remove(39);
    // Setting a key that exists changes its value but not its place, so 40 stays first, followed
    // by 38 once 39 is gone.
    map.Set(40, 1);
    EXPECT_THAT(std::vector(map.begin(), map.begin() + 2), testing::ElementsAre(std::pair(40, 1), std::pair(38, 76)));
    EXPECT_EQ(map.At(1), 2);
    EXPECT_THROW(map.At(39), MissingKeyError);
    EXPECT_THROW(map.Add(1, 0), DuplicateKeyError);
}

TEST(JsonValue, RoundTripsAndRejectsBadText) {
    // The first number is 2^64 - 1, which a double would round, so whole numbers must be kept
    // exactly. The control character stays escaped and the é does not.
    const std::string text = R"({"z":[18446744073709551615,-1,0.1,"\u0001\"é",null,true],"a":{}})";
    EXPECT_EQ(JsonValue::Parse(text).ToString(), text);
    EXPECT_EQ(JsonValue(1234.56f).ToString(), "1234.56");
    // The message gives the place but not the content, which may be private.
    EXPECT_THAT(ErrorOf([] { JsonValue::Parse("{\n\"a\": secret}"); }),
                testing::AllOf(testing::HasSubstr("line 2"), testing::Not(testing::HasSubstr("secret"))));
    // Deep nesting must end in a plain refusal and not exhaust the stack.
    EXPECT_FALSE(JsonValue::TryParse(std::string(100'000, '[')));
}

// The mistakes of a hand-edited file are told in words that say what to change.
TEST(JsonValue, SaysWhatToChangeInAHandWrittenFile) {
    // A column points at the last character read: in the first case the text "b" spans columns 2
    // to 4 of its line, so 4 is reported. Some entries leave out the position, as only a part of
    // the message is compared.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"a\": 1\n \"b\": 2}",
         R"(line 2, column 4: expected ',' or '}' after the value of "a", found a text — a comma may be missing)"},
        {"{\"a\": {\"b\": 1}\n \"c\": 2}", R"(after the value of "a", found a text — a comma may be missing)"},
        {"{\"a\": [1, 2\n 3]}",
         R"(line 2, column 2: expected ',' or ']' after item 2 of the list "a", found a number — a comma may be missing)"},
        {"{\"a\": 1, // why\n\"b\": 2}",
         "line 1, column 10: JSON has no comments: remove the // and what follows it on the line"},
        {"{\"a\": 1 /* why */}", "line 1, column 9: JSON has no comments: remove the /* ... */"},
        {"", "the file is empty"},
        {" \r\n", "the file is empty"},
        {"{\"a\": 1,}", "line 1, column 9: expected another key after the comma, found '}'"},
        {"[1, 2,]", "line 1, column 7: expected another value after the comma, found ']'"},
        {"{\"a\": 1,, \"b\": 2}",
         "line 1, column 9: expected a key in double quotes after the comma, found another ','"},
        {"[1,, 2]", "line 1, column 4: expected a value after the comma, found another ','"},
    };
    for (const auto& [text, said] : cases) {
        EXPECT_THAT(ErrorOf<FormatError>([&] { JsonValue::Parse(text); }), testing::HasSubstr(said)) << text;
    }
}

// A NUL byte does not end the text: a damaged record that has one must not read as the value before it.
TEST(JsonValue, RefusesAnythingButWhiteSpaceAfterTheValue) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes behind a NUL, where a plain character pointer would end the
    // text.
    const std::pair<std::string, std::string> refused[] = {
        {"123\0"s, "line 1, column 4"}, // n_multidigit_number_then_00
        {"{\"a\":1}\0garbage"s, "line 1, column 8"},
        {"[1,\n 2] \0"s, "line 2, column 5"},
        {"[1,\n 2] ]"s, "line 2, column 5"},
        {"\"a\0\""s, "line 1, column 3"},
        {"{\"a\":1\0}"s, "line 1, column 7"},
    };
    for (const auto& [text, position] : refused) {
        EXPECT_THAT(ErrorOf<FormatError>([&] { JsonValue::Parse(text); }), testing::HasSubstr(position)) << text;
        EXPECT_FALSE(JsonValue::TryParse(text)) << text;
    }
    EXPECT_EQ(JsonValue::Parse("{\"a\":1} \r\n\t"), JsonValue::Parse(R"({"a":1})"));
    // Written as an escape, a NUL is an ordinary character of the text.
    EXPECT_EQ(JsonValue::Parse(R"("\u0000")").AsText(), "\0"s);
}

// Being Tracked lets an event notice that the listener is gone.
struct Listener : Tracked {
    int calls = 0;
    void Count() { ++calls; }
};

TEST(Event, RaisesOverASnapshotAndSkipsTheDestroyed) {
    auto event = std::make_unique<Event<int>>();
    Listener removed;
    Listener added;
    auto destroyed = std::make_unique<Listener>();
    // Runs first and changes everything under the running raise. The removed listener is still
    // called, as it was in the snapshot, the added one is not, and the destroyed one must be
    // skipped, since a call would touch freed memory. Even the event itself is deleted before the
    // raise has finished.
    event->Add(NoOwner, [&] {
        event->Remove(&removed, &Listener::Count);
        event->Add(&added, &Listener::Count);
        destroyed.reset();
        event.reset();
    });
    event->Add(&removed, &Listener::Count);
    event->Add(destroyed.get(), &Listener::Count);
    event->Raise(1);
    EXPECT_EQ(removed.calls, 1);
    EXPECT_EQ(added.calls, 0);
}

TEST(Event, RemovesOneHandlerByIdentity) {
    Event<> event;
    Listener twice;
    Listener other;
    for (Listener* listener : {&twice, &other, &twice}) event.Add(listener, &Listener::Count);
    const auto lambda = event.Add(&other, [&] { other.calls += 10; });
    // Takes out one of the two equal entries, so one call is left. The lambda is removed by the
    // handle that Add returned, otherwise other would count 11.
    event.Remove(&twice, &Listener::Count);
    event.Remove(lambda);
    event.Raise();
    EXPECT_EQ(std::pair(twice.calls, other.calls), std::pair(1, 1));
}

// The underscore avoids the C++ keyword and is dropped in the text, where the value is "delete".
// The gap up to 5 means that a name cannot be found by using the value as an index.
enum class Kind { Plain, delete_ = 5 };
ENUM_NAMES(Kind, Plain, delete_)

struct Part : Describable {
    int weight = 7;
    int writes = 0;
    void Describe(Fields& fields) override { fields("weight", weight); }
    // Counts writes, so that a test can tell a copy from a write.
    void BeforeWrite() override { ++writes; }
};

struct SpecialPart : Part {
    Kind kind = Kind::Plain;
    void Describe(Fields& fields) override {
        // The base lists its fields first, which puts weight before kind in the written text.
        Part::Describe(fields);
        fields("kind", kind);
    }
};

// Only the name must be present when read. The order of the calls in Describe is the order of the
// written fields.
struct Machine {
    std::string name;
    std::optional<DateTime> built;
    OrderedMap<int, float> gauges;
    std::vector<std::shared_ptr<Part>> parts;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields("built", built);
        fields("gauges", gauges);
        fields("parts", parts);
    }
};

Machine ReadMachine(std::string_view text, Strictness strictness) {
    // Must come before the read, which looks up the "$type" name to make the derived part.
    Types::Register<SpecialPart>("Special");
    return FromJson<Machine>(JsonValue::Parse(text), strictness, "m.json");
}

TEST(Fields, OneListReadsWritesAndCopies) {
    // Covers the odd cases: number keys turned into text and kept in order, NaN stored as a text
    // because JSON has no such number, an empty part, and a type name written only for the derived
    // part.
    const std::string text = R"({"name":"a","built":"2030-01-02T03:04:05","gauges":{"9":0.1,"-1":"NaN"},)"
                             R"("parts":[{"weight":1},null,{"$type":"Special","weight":2,"kind":"delete"}]})";
    const Machine machine = ReadMachine(text, Strictness::Authored);
    const auto copy = DeepCopy(machine);
    EXPECT_EQ(machine.parts[0]->writes, 0);
    // The pointers differ, so the copy owns parts of its own and does not share them.
    EXPECT_NE(copy->parts[2], machine.parts[2]);
    // Comparing text avoids comparing NaN, which is never equal to itself.
    EXPECT_EQ(ToJson(*copy).ToString(), text);
}

/// Lists its fields in the ways that a copy must take over just as a write and a read would.
struct Dial {
    float low = 0;
    float high = 1;
    std::vector<int> marks;
    std::optional<Part> spare;

    void Describe(Fields& fields) {
        // Two members stored as one value, through a local.
        Vec2 range(low, high);
        fields("range", range);
        // Changes something only on a read; after a write the local still holds the same two
        // values.
        low = range.x;
        high = range.y;
        // Read in a shape of its own.
        if (fields.IsReading()) {
            JsonValue stored;
            fields("marks", stored);
            // The target may already hold marks, which a read must replace and not extend.
            marks.clear();
            for (const JsonValue& mark : stored.AsArray()) marks.push_back(static_cast<int>(mark.AsDouble()));
        } else {
            fields("marks", marks);
        }
        fields("spare", spare);
    }
};

TEST(Fields, ACopyTakesWhatAWriteGivesWhereverAFieldLies) {
    Dial dial{.low = 2, .high = 5, .marks = {1, 4}, .spare = Part()};
    // Differs from the default of 7, so a spare that was made but not filled would show.
    dial.spare->weight = 3;
    Dial copy;
    // The range and the stored marks pass through locals of Describe, so a copy cannot simply
    // match the addresses of members in the two objects.
    CopyFields(dial, copy);
    EXPECT_EQ(ToJson(copy).ToString(), R"({"range":[2,5],"marks":[1,4],"spare":{"weight":3}})");
}

TEST(Fields, StrictnessDecidesWhatIsForgiven) {
    // Entries 1 and 2 are used again below by index, so their order matters. 18446744073709551616
    // is 2^64, too large for a 64-bit integer, and is therefore told as a rounded double.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", R"(m.json: the field "name" is required)"},
        {R"({"name":"a","nmae":1})", R"(m.json: unknown field "nmae")"},
        {R"({"name":"a","parts":[{},{"weight":1.5}]})", "m.json: parts[1].weight: expected a whole number, found 1.5"},
        {R"({"name":"a","parts":[{"weight":3000000000}]})",
         "m.json: parts[0].weight: expected a whole number of at most 2147483647, found 3000000000"},
        {R"({"name":"a","parts":[{"weight":18446744073709551616}]})",
         "m.json: parts[0].weight: expected a whole number of at most 2147483647, found 1.8446744073709552E+19"},
        {R"({"name":"a","parts":[{"weight":-3000000000}]})",
         "m.json: parts[0].weight: expected a whole number of at least -2147483648, found -3000000000"},
        {R"({"name":"a","parts":[{"$type":"Special","kind":"Odd"}]})",
         R"(m.json: parts[0].kind: expected one of Plain, delete, found "Odd")"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(ErrorOf<DataError>([&] { ReadMachine(text, Strictness::Authored); }), error);
    }
    // Stored data may have unknown fields, but a value that does not fit is still an error.
    // Lenient reading passes over that too and leaves the weight at its default of 7.
    EXPECT_NO_THROW(ReadMachine(cases[1].first, Strictness::Stored));
    EXPECT_THROW(ReadMachine(cases[2].first, Strictness::Stored), DataError);
    EXPECT_EQ(ReadMachine(cases[2].first, Strictness::Lenient).parts[1]->weight, 7);
}

} // namespace
} // namespace platform
