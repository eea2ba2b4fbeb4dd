#pragma once

#include "Platform/Canvas/RecyclingView.h"
#include "Platform/Core/Fields.h"

#include <memory>
#include <vector>

namespace platform {

/// An item list's settings, stored as its field "params".
struct ItemListParams : RecyclingParams {
    /// A template, or an inactive object.
    Ref<SceneObject> itemTemplate;
    /// Along the list. Unless given, it is taken from the template when the list starts.
    float defaultItemSize = 0;

    void Describe(Fields& fields);
};

/// Holds one row's object, and shows one item after another as the list scrolls. The list owns it.
class ItemView : public Tracked {
public:
    const Ref<SceneObject>& Root() const { return root_; }
    RectTransform& Rectangle() const { return *root_->Rectangle(); }
    int ItemIndex() const { return itemIndex_; }

    /// Once, when the root is there: the place to look up its parts.
    virtual void CollectViews() {}
    /// Before the size pass reads the root's size, which the view may set here.
    virtual void BeforeLayout() {}

private:
    friend class ItemListBase;

    Ref<SceneObject> root_;
    int itemIndex_ = -1;
};

/// The untyped part of ItemList.
class ItemListBase : public RecyclingView {
public:
    /// True from the list's first frame, or from its first reset if that is earlier.
    bool IsInitialized() const { return initialized_; }
    int ItemCount() const { return RowCount(); }
    /// Starts over with that many items of the default size, and fills those in sight. It keeps its place.
    void ResetItems(int count);
    /// Adds items at the end, and leaves the others as they are.
    void AppendItems(int count);

    int VisibleCount() const { return static_cast<int>(visible_.size()); }

    /// Puts a point of the item on a point of the viewport, as far as the ends allow. Both run from 0 at the start to
    /// 1 at the end.
    void JumpTo(int index, float viewportOffset = 0, float itemPivot = 0);
    /// The same over time. False, with nothing done, when a scroll is running and is not to be replaced.
    bool SmoothScrollTo(int index, float seconds, float viewportOffset = 0, float itemPivot = 0, Progress progress = {},
                        bool replaceRunning = false);

    /// Once the items in sight are filled, each takes the size of its root. Call it while updating an item.
    void RequestSizePass() { sizePassDue_ = true; }

protected:
    /// An override calls this first.
    void FirstFrame() override { Initialize(); }

    ItemView& UntypedVisibleView(int position) const { return *visible_.at(position); }
    ItemView* UntypedViewOf(int index) const;
    /// Gives a view its root: a copy of the item template, under the content.
    void InitView(ItemView& view, int index);

private:
    virtual ItemListParams& BaseParams() = 0;
    virtual std::unique_ptr<ItemView> CreateUntypedView(int index) = 0;
    virtual void UpdateUntypedView(ItemView& view) = 0;

    void Initialize();
    void ShowVisibleRows() final;
    void RecycleOutside(RowRange range);
    void Show(int index);
    void RunSizePass();

    std::vector<std::unique_ptr<ItemView>> views_;
    std::vector<ItemView*> visible_;
    std::vector<ItemView*> spare_;
    bool initialized_ = false;
    bool showing_ = false;
    bool refillDue_ = false;
    bool sizePassDue_ = false;
};

/// A recycling list whose rows all come from one template. A subclass fills a view in `UpdateView`, and may override
/// `WhenScrolled` (calling the base first) to follow the position.
template <std::derived_from<ItemListParams> Params, std::derived_from<ItemView> View>
class ItemList : public ItemListBase {
public:
    Params params;

    /// The views in sight, in the order of their items.
    View& VisibleView(int position) const { return static_cast<View&>(UntypedVisibleView(position)); }
    /// Null when the item is out of sight.
    View* ViewOf(int index) const { return static_cast<View*>(UntypedViewOf(index)); }

    void Describe(Fields& fields) override {
        ItemListBase::Describe(fields);
        fields("params", params);
    }

protected:
    virtual std::unique_ptr<View> CreateView(int index) {
        auto view = std::make_unique<View>();
        InitView(*view, index);
        return view;
    }
    /// Whenever a view comes into sight or the items are reset. It may change the list.
    virtual void UpdateView(View& view) = 0;

private:
    const RecyclingParams& Settings() const final { return params; }
    ItemListParams& BaseParams() final { return params; }
    std::unique_ptr<ItemView> CreateUntypedView(int index) final { return CreateView(index); }
    void UpdateUntypedView(ItemView& view) final { UpdateView(static_cast<View&>(view)); }
};

/// A list's items, which keeps the list's count in step with its own.
template <class T>
class ItemStore {
public:
    explicit ItemStore(ItemListBase& list) : list_(&list) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const T& operator[](int index) const { return items_.at(index); }
    const std::vector<T>& Items() const { return items_; }

    void ReplaceAll(std::vector<T> items) {
        items_ = std::move(items);
        list_->ResetItems(Count());
    }

    void Append(const std::vector<T>& items) {
        items_.insert(items_.end(), items.begin(), items.end());
        list_->AppendItems(static_cast<int>(items.size()));
    }

private:
    ItemListBase* list_;
    std::vector<T> items_;
};

} // namespace platform
