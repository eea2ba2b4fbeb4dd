/*
 * Turns JSON nodes into trees of scene objects, copies such trees, and wakes them. A build first
 * expands the node with its bases into one plain tree of JSON, then makes the objects and
 * components, and only then reads the components' fields, so that links can point anywhere in the
 * tree. Copying has the same two stages: Mirror makes the counterparts, then the values are
 * copied. Building and copying run no wake-up hooks themselves; Wake or WakeAtTopLevel does that
 * afterwards. A tree that fails halfway is destroyed before the error goes on.
 */
#include "Platform/Scene/ObjectBuilder.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/FrameCosts.h"
#include "Platform/Scene/RectTransform.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Scene/Template.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace platform {
namespace {

constexpr int deepestNode = 100; // counts bases too, and so ends a template that contains itself

struct Bases {
    // Paths whose BuildBaseAlone is still under way; finding one here again means that the base
    // leads back to itself.
    std::set<std::string, std::less<>> beingBuilt;
    /// The first mistake of each template that was built with mistakes noted, by its path.
    std::map<std::string, std::string, std::less<>> withMistakes;
};

// Written by BuildTemplate and read by BuildBaseAlone, so a base's mistakes are known to later
// nodes that start from it.
AppStatic<Bases> bases;

/// Builds a base on its own first, so that a mistake in it is told once, at its own file and place, and not again
/// at every node that starts from it: a node on a base with mistakes is not built. A base that is still being built
/// is left to the depth limit.
void BuildBaseAlone(const std::string& path) {
    if (!bases->beingBuilt.insert(path).second) return;
    try {
        Resources::Load<Template>(path);
    } catch (...) {
        // Taken out on failure too, or the next node on this base would think it still being built
        // and skip the check.
        bases->beingBuilt.erase(path);
        throw;
    }
    bases->beingBuilt.erase(path);
    if (const auto broken = bases->withMistakes.find(path); broken != bases->withMistakes.end())
        throw ContentError(broken->second);
}

/// Members of objects merge; anything else replaces.
void Overlay(JsonValue& base, const JsonValue& changes) {
    // {"a": {"x": 1, "y": 2}} changed by {"a": {"y": 5}} becomes {"a": {"x": 1, "y": 5}}. A list
    // is replaced whole, and a null stays in the result as a null, which Populate relies on to
    // drop a component.
    if (!base.IsObject() || !changes.IsObject()) {
        base = changes;
        return;
    }
    for (const auto& [name, change] : changes.AsObject()) Overlay(base.AsObject()[name], change);
}

/// Applies a node to `result`, which already holds whatever the node inherits. A "base" starts afresh from that
/// template, and a child changes the inherited child of the same name or else is appended.
void Expand(JsonValue& result, const JsonValue& node, const std::string& place, int depth) {
    DataContext context(Strictness::Authored, place);
    // The base and the children both go one deeper, so a chain of bases that never ends is stopped
    // at depth 101.
    if (depth > deepestNode) context.Fail("nested too deeply; is a template its own base?");
    if (!node.IsObject()) context.Expected("an object", node);
    if (!result.IsObject()) result = JsonValue::Object();

    if (const JsonValue* base = node.Find("base")) {
        if (!base->IsText()) context.Expected("the path of a template as \"base\"", *base);
        const auto inherited = Resources::ReadJson(base->AsText());
        if (!inherited) context.Fail("no such base: " + base->ToString());
        BuildBaseAlone(base->AsText());
        // Drops what the node had inherited so far: a child that names its own "base" keeps
        // nothing of the inherited child of that name.
        result = JsonValue::Object();
        Expand(result, *inherited, base->AsText() + ".json", depth + 1);
    }
    // Laid on after the base, so the node's own members win. "base" is used up here and "children"
    // are merged by name below.
    for (const auto& [name, value] : node.AsObject()) {
        if (name != "base" && name != "children") Overlay(result.AsObject()[name], value);
    }

    const JsonValue* children = node.Find("children");
    if (!children) return;
    if (!children->IsArray()) context.Expected("a list of children", *children);
    if (!result.Find("children")) result.Set("children", JsonValue::Array());
    JsonValue::Array& merged = result.AsObject()["children"].AsArray();
    // Taken before the loop, so a child is matched only with inherited ones. With A inherited and
    // A, B, B listed, A is changed and both Bs are appended, giving three children.
    const std::ptrdiff_t inheritedCount = std::ssize(merged);
    for (std::size_t i = 0; i < children->AsArray().size(); ++i) {
        const JsonValue& child = children->AsArray()[i];
        const JsonValue& name = child["name"];
        if (!name.IsText()) {
            // A child without a name can only be told by where it stands in the list.
            const DataContext::Step list(context, "children");
            const DataContext::Step at(context, i);
            context.Flag("every child needs a \"name\"");
            continue;
        }
        // Worked out again for each child, because emplace_back may move the list and leave older
        // iterators dangling.
        const auto last = merged.begin() + inheritedCount;
        const auto same = std::find_if(merged.begin(), last, [&](const JsonValue& old) { return old["name"] == name; });
        Expand(same != last ? *same : merged.emplace_back(), child, place + " > " + name.AsText(), depth + 1);
    }
}

/// What a node says about the object itself.
struct NodeFields {
    std::string name;
    bool active = true;
    int layer = 0;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};

    void Describe(Fields& fields) {
        fields("name", name);
        fields("active", active);
        fields("layer", layer);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        // Only x and y are refused beside a "rect"; a z in "position" is still taken.
        if (fields.Has("rect") && (position.x != 0 || position.y != 0)) {
            fields.Fail("an object with a rectangle takes its \"position\" inside \"rect\"");
        }
        // Populate handles these parts itself; they are skipped here so that they do not count as
        // unknown fields.
        for (const char* part : {"rect", "components", "children"}) fields.Skip(part);
    }
};

/// Destroys a tree that could not be finished.
template <class Work>
SceneObject& FinishOrDiscard(SceneObject& root, Work work) {
    try {
        work();
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    return root;
}

} // namespace

SceneObject& ObjectBuilder::Build(const JsonValue& node, const std::string& source, SceneObject& parent) {
    return BuildNamed(node, source, parent, {});
}

SceneObject& ObjectBuilder::BuildTemplate(const JsonValue& node, const std::string& path) {
    const CostSpan span(FrameCost::BuildTemplates);
    JsonValue named = node;
    // A template without a name takes the last part of its path: "ui/Button" gives "Button".
    // Without a slash, rfind gives npos, adding 1 wraps to 0, and the whole path is the name.
    if (named.IsObject() && !named.Find("name")) named.Set("name", path.substr(path.rfind('/') + 1));
    // A template's mistakes are gathered apart, to remember it as a base with mistakes, and then handed on.
    std::optional<ContentMistakes> mistakes;
    if (ContentMistakes::Gathering()) mistakes.emplace();
    const auto remember = [&] {
        if (!mistakes) return;
        // Only the first mistake is kept, and emplace does not overwrite one remembered from an
        // earlier build of the same path.
        if (!mistakes->Noted().empty()) bases->withMistakes.emplace(path, mistakes->Noted().front());
        mistakes->HandOn();
    };
    SceneObject* built = nullptr;
    try {
        built = &BuildNamed(named, path + ".json", Stage::Current().Shelf(), path);
    } catch (...) {
        // Mistakes noted before the error are remembered and handed on as well, before the error
        // leaves.
        remember();
        throw;
    }
    remember();
    return *built;
}

SceneObject& ObjectBuilder::BuildNamed(const JsonValue& node, const std::string& source, SceneObject& parent,
                                       const std::string& templatePath) {
    JsonValue expanded;
    // Expanding comes before the first object is made, so a mistake raised here leaves no tree to
    // discard.
    Expand(expanded, node, source, 0);

    SceneObject& root = parent.NewChild({});
    root.templatePath_ = templatePath;
    return FinishOrDiscard(root, [&] {
        // The entries point into `expanded`, which therefore has to stay unchanged until they have
        // been read.
        std::vector<Unread> unread;
        // Makes every object and component of the tree before any field is read, so a component
        // can refer to one that stands later in the file.
        Populate(root, expanded, source, unread);
        ObjectLinks links;
        links.scope = &root;
        for (Unread& entry : unread) {
            DataContext context(Strictness::Authored, std::move(entry.place));
            context.links = &links;
            // The object that holds the component being read, set anew for each entry, while the
            // scope stays the root.
            links.origin = &entry.component->Object();
            ReadNoting([&] { Codec<Component>::Read(*entry.fields, *entry.component, context); });
        }
        // Comes last, as it needs the rectangle fields that the loop has just read.
        RefreshRectangles(root);
    });
}

void ObjectBuilder::Populate(SceneObject& object, const JsonValue& node, const std::string& place,
                             std::vector<Unread>& unread) {
    NodeFields own;
    ReadNoting([&] { own = FromJson<NodeFields>(node, Strictness::Authored, place); });
    object.name_ = std::move(own.name);
    object.active_ = own.active;
    object.layer_ = own.layer;
    object.position_ = own.position;
    object.scale_ = own.scale;
    object.SetLocalAngles(own.rotation);

    // The rectangle is attached before the other components and so is also first in `unread`.
    if (const JsonValue& rect = node["rect"]; !rect.IsNull()) {
        unread.push_back({&object.Attach(std::make_unique<RectTransform>()), &rect, place + ": rect"});
    }
    if (const JsonValue* components = node.Find("components")) {
        const DataContext context(Strictness::Authored, place);
        if (!components->IsObject()) context.Expected("an object of components by class", *components);
        for (const auto& [key, fields] : components->AsObject()) {
            if (fields.IsNull()) continue; // takes away a component of the base
            // What follows a '#' only tells keys apart: "Image" and "Image#2" both make an Image,
            // so one object can have two.
            auto component = Types::CreateAs<Component>(key.substr(0, key.find('#')));
            if (!component) {
                context.Flag("unknown component class \"" + key + '"');
                continue;
            }
            unread.push_back({&object.Attach(std::move(component)), &fields, fmt::format("{}: {}", place, key)});
        }
    }
    if (const JsonValue* children = node.Find("children")) {
        for (const JsonValue& child : children->AsArray()) {
            // Expand has let through only children whose name is a text, so AsText can be relied
            // on here.
            Populate(object.NewChild({}), child, place + " > " + child["name"].AsText(), unread);
        }
    }
}

SceneObject& ObjectBuilder::Copy(const SceneObject& original, SceneObject& parent) {
    const CostSpan span(FrameCost::CopyObjects);
    SceneObject& root = parent.NewChild(original.name_);
    return FinishOrDiscard(root, [&] {
        ObjectLinks links;
        std::vector<std::pair<const Component*, Component*>> pairs;
        // The map of counterparts has to be complete before the first value is copied, so that a
        // reference inside the original can become one to the matching part of the copy, whichever
        // comes first.
        Mirror(original, root, root, links, pairs);
        DataContext context(Strictness::Copy);
        context.links = &links;
        for (const auto& [from, to] : pairs) CopyValue(*from, *to, context);
        RefreshRectangles(root);
    });
}

void ObjectBuilder::Mirror(const SceneObject& original, SceneObject& copy, const SceneObject& copyRoot,
                           ObjectLinks& links, std::vector<std::pair<const Component*, Component*>>& pairs) {
    copy.active_ = original.active_;
    copy.layer_ = original.layer_;
    copy.position_ = original.position_;
    copy.angles_ = original.angles_;
    copy.scale_ = original.scale_;
    links.counterparts[&original] = &copy;

    for (const auto& owned : original.components_) {
        const Component& component = *owned;
        // Made through the registry by the component's actual class, so a class that can be copied
        // has to be registered.
        Component& counterpart = copy.Attach(Types::CreateAs<Component>(Types::NameOf(typeid(component))));
        links.counterparts[&component] = &counterpart;
        pairs.emplace_back(&component, &counterpart);
    }
    for (const auto& child : original.children_) {
        // When the parent lies inside the original, the new root is itself among the children
        // being walked; leaving it out keeps the copy from copying itself without end.
        if (child.get() != &copyRoot) Mirror(*child, copy.NewChild(child->name_), copyRoot, links, pairs);
    }
}

void ObjectBuilder::RefreshRectangles(SceneObject& object) {
    // The object's own rectangle comes before those of its children.
    if (object.rectangle_) object.rectangle_->Refresh();
    for (const auto& child : object.children_) RefreshRectangles(*child);
}

Ref<SceneObject> ObjectBuilder::Wake(SceneObject& root) {
    // Taken before waking, since hooks run in UpdateActivity and one of them may destroy the
    // object; the caller can then test the reference.
    const Ref<SceneObject> result = root;
    root.UpdateActivity();
    return result;
}

void ObjectBuilder::WakeAtTopLevel(SceneObject& root) {
    SceneObject& stageRoot = Stage::Current().Root();
    std::vector<Component*> woken;
    // The children are taken out of the root first, so that destroying it below does not take them
    // along.
    for (auto& child : std::exchange(root.children_, {})) {
        child->parent_ = &stageRoot;
        child->SpreadActivity(true, woken);
        stageRoot.children_.push_back(std::move(child));
    }
    root.DestroyNow();
    Stage::Current().NoteStructureChange();
    // Hooks wait until the whole tree has moved, and WhenCreated runs for all woken components
    // before the first WhenEnabled, so an enabled component finds the others created.
    for (Component* component : woken) component->CreateIfDue();
    for (Component* component : woken) component->UpdateLiveness();
}

} // namespace platform
