#include "Platform/Scene/Template.h"
#include "Platform/Scene/AssetReference.h"
#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneEvent.h"
#include "Tests/Support/Fixtures.h"

#include <glm/geometric.hpp>

namespace platform {
namespace {

class Counter : public Component {
public:
    int total = 0;
    Ref<Counter> partner;
    Ref<SceneObject> other;
    SceneEvent<int> changed;

    void Increase(int amount) { total += amount; }

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("total", total);
        fields("partner", partner);
        fields("other", other);
        fields("changed", changed);
        fields.Operation("Increase", this, &Counter::Increase);
    }
};

class Templates : public EngineTest {
protected:
    Templates() {
        setup.preparations.emplace_back([] { Types::Register<Counter>("Counter"); });
        WriteResource("pair.json", R"({
            "components": {"Counter": {"total": 1, "partner": "Inner", "other": "@holder"}},
            "children": [{"name": "Inner", "components": {"Counter": {"total": 2, "changed": [
                {"target": "..", "call": "Increase"}, {"call": "SetActive", "argument": false}]}}}]})");
        WriteResource("holder.json", R"({"components": {"Counter": {"other": "@pair"}}})");
    }
};

TEST_F(Templates, ACopyPointsIntoItselfAndKeepsOnlyAuthoredBindings) {
    const auto first = Instantiate(LoadTemplate("pair")->Get<Counter>());
    first->partner->changed.Add(NoOwner, [] { FAIL() << "copied a run-time handler"; });
    const auto second = Instantiate(first);
    second->partner->changed.Raise(10);

    EXPECT_EQ(std::pair(first->total, second->total), std::pair(1, 11));
    EXPECT_FALSE(second->partner->Object().IsActive());
    EXPECT_EQ(second->other, LoadTemplate("holder"));
    EXPECT_EQ(second->other->Get<Counter>()->other, LoadTemplate("pair"));
}

TEST_F(Templates, ANodeOverridesItsBaseAndReferencesFindTheNearestMatch) {
    const auto root = Build(R"({"children": [
        {"name": "A", "base": "pair"},
        {"name": "B", "base": "pair", "children": [
            {"name": "Inner", "components": {"Counter": {"total": 20}}}, {"name": "Extra"}]}]})");
    const auto b = root->FindChild("B");
    EXPECT_EQ(root->FindChild("A")->Get<Counter>()->partner->total, 2);
    EXPECT_EQ(b->Get<Counter>()->partner->total, 20);
    EXPECT_EQ(b->Get<Counter>()->partner->changed.bindings.size(), 2u);
    EXPECT_EQ(b->ChildCount(), 2);
}

TEST_F(Templates, BadFilesNameThePlaceAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "X", "components": {"Nope": {}}}]})", R"(bad.json > X: unknown component class)"},
        {R"({"components": {"Counter": {"partner": "Y"}}})", R"(bad.json: Counter: partner: "Y" was not found)"},
        {R"({"components": {"Counter": {"changed": [{"call": "Z"}]}}})", R"(changed[0]: nothing there has)"},
        {R"({"rect": {"anchor": "up"}})", "bad.json: rect: \"anchor\" must be one of"},
        {R"({"base": "bad"})", "nested too deeply"},
        {R"({"children": [{"name": "A", "children": [{"name": "B"}, {"nam": "C"}]}]})",
         R"(bad.json > A: children[1]: every child needs a "name")"},
        {"{\n,", "bad.json: parse error at line 2"},
    };
    for (const auto& [text, error] : cases) {
        WriteResource("bad.json", text);
        EXPECT_THAT(ErrorOf<DataError>([] { LoadTemplate("bad"); }), testing::HasSubstr(error));
        EXPECT_EQ(Stage::Current().Shelf().ChildCount(), 0);
    }
    EXPECT_FALSE(LoadTemplate("../resources/pair"));
}

TEST_F(Templates, ASceneLoadKeepsMarkedObjectsAndABadOneChangesNothing) {
    WriteResource("scenes/Next.json", R"({"children": [{"name": "New", "base": "pair"}]})");
    const auto old = SceneObject::Create("Old");
    const auto kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();

    const Task<> missing = Scene::Load("Missing");
    RunFrames();
    EXPECT_THROW(missing.Result(), DataError);
    Scene::Load("Next");
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(Scene::Find("New/Inner")->Get<Counter>()->IsLive());
}

TEST_F(Templates, APreparedSceneIsBuiltOnceAndOnlyWokenByItsLoad) {
    WriteResource("scenes/Next.json", R"({"children": [{"name": "New", "base": "pair"}]})");
    WriteResource("scenes/Other.json", R"({"children": [{"name": "Else"}]})");
    const Ref<const SceneObject> other(Scene::Prepare("Other"));
    const SceneObject& prepared = Scene::Prepare("Next");
    EXPECT_FALSE(other) << "preparing another drops it";
    EXPECT_EQ(&Scene::Prepare("Next"), &prepared);
    const Ref<SceneObject> inner = prepared.FindChild("New/Inner");
    ASSERT_TRUE(inner);
    EXPECT_FALSE(inner->Get<Counter>()->IsLive()) << "asleep";

    Scene::Load("Next");
    RunFrames();
    EXPECT_EQ(Scene::Find("New/Inner"), inner);
    EXPECT_TRUE(inner->Get<Counter>()->IsLive());
}

TEST_F(Templates, AnOnDemandLoadEndsOnALaterFrame) {
    const LoadHandle found = AssetReference("pair").LoadAsync();
    const LoadHandle missing = AssetReference("none").LoadAsync<Template>();
    EXPECT_FALSE(found.IsDone());
    RunFrames();
    EXPECT_EQ(found.Result<Template>()->Root(), LoadTemplate("pair"));
    EXPECT_TRUE(missing.IsDone() && !missing.Result());
}

using Placement = EngineTest;

TEST_F(Placement, RectanglesFollowTheirParent) {
    const auto root = Build(R"({"rect": {"size": [200, 100]}, "children": [
        {"name": "Bar", "rect": {"anchor": "stretch-top", "size": [0, 20], "insets": [10, 0, 30, 0]}}]})");
    const auto bar = root->Child(0).Rectangle();
    EXPECT_EQ(bar->WorldRect(), (Rect{-90, 30, 160, 20}));
    root->Rectangle()->SetSize({400, 300});
    EXPECT_EQ(bar->WorldRect(), (Rect{-190, 130, 360, 20}));
    bar->Object().SetPosition(Vec2(0, 0));
    EXPECT_EQ(bar->AnchoredPosition(), Vec2(0, -150));
}

TEST_F(Placement, ReparentingCanKeepTheWorldPlacement) {
    const auto parent = Build(R"({"position": [5, 6, 7], "rotation": [20, 30, 40], "scale": 2})");
    const auto object = Build(R"({"position": [1, 2, 3], "rotation": [10, 0, -90]})");
    object->SetParent(parent, Keep::WorldPlacement);
    EXPECT_LT(glm::distance(object->Position(), Vec3(1, 2, 3)), 1e-4f);
    EXPECT_LT(glm::distance(object->ToWorld({1, 0, 0}), Vec3(1, 2 - 0.98481f, 3 - 0.17365f)), 1e-4f);
    EXPECT_NEAR(object->Angles().z, 270, 1e-3);
    EXPECT_THROW(parent->SetParent(object), ArgumentError);
}

} // namespace
} // namespace platform
