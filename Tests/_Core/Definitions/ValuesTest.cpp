/*
 * Pins down the small value types that the definitions are built from: stats, attributes, ids,
 * schemas, prices, action requirements, filters and asset references. Most tests need no asset and
 * build their values directly or through Authored(), which parses JSON under the strict rules for
 * authored files. Many cases sit at an edge, such as overflow, NaN or a wrong kind, because that
 * is where these types have rules of their own.
 */
#include "Platform/Graphics/Sprite.h"
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/Base/BaseObjectDefinition.h"
#include "_Core/Scripts/Definitions/Actions.h"
#include "_Core/Scripts/Definitions/Currencies.h"
#include "_Core/Scripts/Definitions/Ids.h"
#include "_Core/Scripts/Definitions/ItemFilter.h"
#include "_Core/Scripts/Definitions/UserPropertyAsset.h"

#include <limits>

namespace kessor {
namespace {

using DefinitionValues = EngineTest;

template <class T>
T Authored(std::string_view json) {
    return platform::FromJson<T>(JsonValue::Parse(json), platform::Strictness::Authored);
}

// Integers and floats stop at their limits: 3e38 + 3e38 would pass the largest float, about
// 3.4e38. Mixing the two kinds throws instead of converting, and an integer 0 is not equal to a
// float 0. Asking for an integer explicitly does convert, and cuts towards zero.
TEST_F(DefinitionValues, StatArithmeticSaturatesAndNeverMixesKinds) {
    EXPECT_EQ(StatValue(INT32_MAX) + 1, StatValue(INT32_MAX));
    EXPECT_EQ(StatValue(INT32_MIN) - 1, StatValue(INT32_MIN));
    EXPECT_EQ(StatValue(3e38f) + 3e38f, StatValue(std::numeric_limits<float>::max()));
    EXPECT_EQ(StatValue(5) - 7, StatValue(-2));
    EXPECT_EQ(ErrorOf<platform::InvalidCastError>([] { StatValue(5) + 1.5f; }),
              "Cannot cast this StatValue instance into an integer, because it contains a Float value.");
    EXPECT_NE(StatValue(0), StatValue(0.0f));
    EXPECT_EQ(StatValue(-2.9f).AsInt(), -2);
}

TEST_F(DefinitionValues, AFloatStatIsStoredAsItsBits) {
    // A float is saved as the integer with the same 32 bits, and 1065353216 is the bit pattern of
    // 1.0f.
    EXPECT_EQ(platform::ToJson(StatValue(1.0f))["m_IntValue"], JsonValue(1065353216));
    // In authored files the spelling decides the kind: 2.0 is a float and 2 an integer.
    EXPECT_EQ(Authored<StatValue>("2.0"), StatValue(2.0f));
    EXPECT_EQ(Authored<StatValue>("2"), StatValue(2));
    StatValue value;
    value.FillFromDictionary(StatValue(2.5f).ToDictionary());
    EXPECT_EQ(value, StatValue(2.5f));
}

// Writing another kind into the attribute throws and names both kinds. Reading it as a string does
// not throw.
TEST_F(DefinitionValues, AnAttributeRefusesAnotherKind) {
    AttributeValue value(AttributeType::Sprite);
    EXPECT_EQ(ErrorOf([&] { value.SetValue("x"); }),
              "Cannot cast this AttributeValue instance into a string, because it contains a Sprite value.");
    EXPECT_EQ(value.AsString(), "");
}

// Against a plain number the step id alone counts. Against another TutorialStepId the tutorial
// counts too, so 9 in tutorial 3 differs from a bare 9. Reading accepts a plain number, with -1
// for the unknown group.
TEST_F(DefinitionValues, IdsBehaveLikeTheirOwnNumber) {
    const auto step = Authored<TutorialStepId>(R"({"tutorialId": 3, "stepId": 9})");
    EXPECT_TRUE(step == 9);
    EXPECT_EQ(step.ToString(), "9");
    EXPECT_FALSE(step == TutorialStepId(9));
    EXPECT_EQ(Authored<QuestId>("42").groupId, -1);
    EXPECT_EQ(platform::ToJson(QuestGroupId(7)), JsonValue(7));
}

TEST_F(DefinitionValues, WritingRebuildsTheTypedListsFromTheMergedOneButCloningDoesNot) {
    BaseObjectDefinition kind;
    kind.propertyDefinitions.emplace_back(std::make_shared<SynchronizableTimeDefinition>("time"));
    kind.propertyDefinitions.emplace_back(std::make_shared<StatDefinition>("a"));
    kind.propertyDefinitions.emplace_back(std::make_shared<EnumPropertyDefinition>("enum"));
    kind.propertyDefinitions.emplace_back(std::make_shared<StatDefinition>("b"));
    EXPECT_FALSE(kind.propertyDefinitions[0].Sync());
    kind.propertyDefinitions[1].SetSync(false);
    // The result is dropped on purpose: what matters is that cloning leaves the typed lists of the
    // source as they were. The check has to come before the writing below.
    Clone(kind);
    EXPECT_TRUE(kind.stats.empty());

    const auto read = Authored<BaseObjectDefinition>(platform::ToJson(kind).ToString());
    std::string order;
    // The merged list was time, a, enum, b. After writing and reading it is grouped by type, with
    // stats a and b first and in their old order. The sync flag cleared on a above also survives.
    for (const auto& property : read.propertyDefinitions) order += property.Name() + ':' + property.ValueType() + ' ';
    EXPECT_EQ(order, "a:Int b:Int enum:Enum time:Time ");
    EXPECT_FALSE(read.FindStat("a")->sync);
}

// Init() returns true when it filled an empty schema and false when there was nothing to do, so a
// second call adds no duplicates. The four properties are the vip stat and three attributes.
TEST_F(DefinitionValues, AnEmptyPlayerSchemaIsSeededWithTheBuiltInPropertiesOnce) {
    UserPropertyDefinition schema;
    ASSERT_TRUE(schema.Init());
    const StatDefinition& vip = platform::Deref(schema.FindStat(UserPropertyDefinition::kVip));
    EXPECT_TRUE(vip.safe && !vip.deletable);
    EXPECT_EQ(vip.initValue, StatValue(0));
    std::string attributes;
    for (const auto& property : schema.propertyDefinitions) {
        if (property.type != PropertyType::Attribute) continue;
        const AttributeDefinition& attribute = platform::Deref(schema.FindAttribute(property.Name()));
        // Collects name, display name, sync flag and initial value into one string, so the
        // comparison below also covers the order.
        attributes += fmt::format("{}:{}:{}:{} ", attribute.name, attribute.displayName, attribute.sync,
                                  attribute.initValue.AsString());
        EXPECT_FALSE(attribute.deletable);
    }
    EXPECT_EQ(attributes, "UserId:UserId:false: Name:Name:true: Language:Language:true:English ");
    EXPECT_FALSE(schema.Init());
    EXPECT_EQ(schema.propertyDefinitions.size(), 4U);
}

TEST_F(DefinitionValues, PricesScaleInSinglePrecisionAndSaturate) {
    const float infinity = std::numeric_limits<float>::infinity();
    // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. 16,777,217 is 2^24 +
    // 1, which a float cannot hold, so even a factor of 1 changes it. Results too large for 64
    // bits stop at the limits, and a NaN factor leaves the price alone.
    const std::tuple<std::int64_t, float, std::int64_t> cases[] = {{10, 1.25f, 12},
                                                                   {10, 1.35f, 14},
                                                                   {16'777'217, 1, 16'777'216},
                                                                   {10, infinity, INT64_MAX},
                                                                   {10, -infinity, INT64_MIN},
                                                                   {10, 1e30f, INT64_MAX},
                                                                   {10, NAN, 10}};
    for (const auto& [value, factor, scaled] : cases)
        EXPECT_EQ((PriceConfig(1, value) * factor).value, scaled) << factor;
}

TEST_F(DefinitionValues, RequirementsMatchArgumentsOfTheirOwnAction) {
    // Meeting one of the listed actions is enough. Currency 5 matches itself, 6 does not, and -1
    // matches as a wildcard. The second action has no parameters, so the login alone meets it.
    const auto either = Authored<ActionRequires>(R"({"actions": [
        {"id": 1980997796, "actionParams": [{"type": "Currency", "content": 5}]}, {"id": 2004625552}]})");
    EXPECT_TRUE(either.Satify(ActionDefinition::UseCurrencyAction(5)));
    EXPECT_TRUE(either.Satify(ActionDefinition::UseCurrencyAction(-1)));
    EXPECT_TRUE(either.Satify(ActionDefinition::LoginDayAction()));
    EXPECT_FALSE(either.Satify(ActionDefinition::UseCurrencyAction(6)));

    // For a number parameter -1 is an ordinary value below 3, not a wildcard.
    const ActionParam atLeastThree{ActionParamType::IntValue, 3};
    EXPECT_TRUE(atLeastThree.Satify(3));
    EXPECT_FALSE(atLeastThree.Satify(-1));
}

TEST_F(DefinitionValues, AFilterIndexesWhatItReads) {
    auto filter = Authored<ItemFilter>(
        R"({"statFilters": [{"name": "Power"}, {"name": "Power", "type": "Greater", "value": 0}]})");
    EXPECT_FALSE(filter.GetStatFilter("Power").Satify(StatDetail("Power")));
    // Both filters have the same name. Removing by name leaves one in the list, but the name can
    // no longer be looked up.
    filter.RemoveStatFilter("Power");
    EXPECT_EQ(filter.StatFilters().size(), 1u);
    EXPECT_THROW(filter.GetStatFilter("Power"), platform::MissingKeyError);
}

TEST_F(DefinitionValues, CallersShareALoadAndAFailureReleasesThemAll) {
    const auto detail = std::make_shared<AssetReferenceDetail>();
    detail->assetReference = platform::AssetReference("sprites/icons/missing");
    // Both calls are made before a frame runs, so they wait for the same load. When it fails, each
    // task must report the error and neither may stay pending.
    const Task<> failures[] = {detail->LoadAssetAsync(), detail->LoadAssetAsync()};
    RunFrames(2);
    for (const auto& task : failures) EXPECT_THROW(task.Result(), platform::IoError);

    // The same object is used again, so the failed load must not block the next one.
    detail->assetReference = platform::AssetReference("sprites/icons/gem");
    const auto first = detail->GetOrLoadAsync<platform::Sprite>();
    const auto second = detail->GetOrLoadAsync<platform::Sprite>();
    EXPECT_FALSE(first.IsDone());
    RunFrames(2);
    ASSERT_TRUE(first.Result());
    EXPECT_EQ(first.Result(), second.Result());
    // Once the sprite is loaded, another request is complete at once, without running a frame.
    EXPECT_TRUE(detail->LoadAssetAsync().IsDone());
}

} // namespace
} // namespace kessor
