#pragma once

#include "_Core/Scripts/Definitions/DataObject.h"

#include <functional>
#include <map>

namespace kessor {

/// The player's progress on grouped content: one data object per authored record, filed under one group object per
/// authored group. Content changes between versions while saves stay, so `OnLoad` reconciles the two. After it, every
/// object's detail and group detail exist, and every object is filed exactly once.
///
/// `Host` is the base class that supplies the `OnLoad` hook; use it as BaseDataGroup or BaseUserDataGroup.
template <class Host, class Data, class DataDetail, class Group, class GroupDetail>
class DataCollection : public Host {
public:
    using DataType = Data;
    using DetailType = DataDetail;
    using GroupType = Group;
    using GroupDetailType = GroupDetail;
    using DataList = std::vector<std::shared_ptr<Data>>;

    void OnLoad() override {
        DropStale();
        for (auto& [groupId, list] : groupDataMap) list.clear();
        for (const auto& [detailId, data] : datas) groupDataMap[GroupDetailOf(*data)->id].push_back(data);
        for (const GroupDetail* groupDetail : GroupDetails()) AddWhatIsNew(*groupDetail);
    }

    bool Contains(int detailId) const { return datas.Contains(detailId); }
    std::shared_ptr<Data> Find(int detailId) const { return datas.GetOr(detailId); }

    /// The group's own list, valid for as long as the collection. Walk a copy if the walk may add or remove objects.
    /// Raises NullReferenceError when there is no such group object.
    DataList& FindByGroup(int groupId) {
        if (!groups.Contains(groupId)) throw platform::NullReferenceError("Group id does not exists");
        return groupDataMap[groupId];
    }

    /// A new list of the objects that match, in filing order.
    template <std::predicate<const Data&> Predicate>
    DataList FindByGroup(int groupId, Predicate predicate) {
        DataList found = FindByGroup(groupId);
        std::erase_if(found, [&](const auto& data) { return !std::invoke(predicate, *data); });
        return found;
    }

    std::vector<std::shared_ptr<Group>> FindAllGroups() const { return groups.Values(); }
    std::shared_ptr<Group> FindGroup(int groupId) const { return groups.GetOr(groupId); }

    void RemoveGroup(int groupId) {
        if (!groups.Contains(groupId)) return;
        RemoveByGroup(groupId);
        groups.Remove(groupId);
    }

    /// Removes the group's data objects; the group object stays.
    void RemoveByGroup(int groupId) {
        for (const auto& data : std::exchange(groupDataMap[groupId], {})) datas.Remove(data->DetailId());
    }

    void Describe(Fields& fields) override {
        Host::Describe(fields);
        fields("datas", datas);
        fields("groups", groups);
    }

protected:
    /// Whether loading makes the group's object when it is missing.
    virtual bool AutoCreateNewGroup(const GroupDetail&) { return true; }
    /// Whether loading gives the group objects for its new details.
    virtual bool ShouldUpdateGroup(const Group&) { return true; }
    virtual bool CanCreateData(const DataDetail&, const Group&) { return true; }

    virtual std::shared_ptr<Data> CreateNew(const DataDetail& detail) = 0;
    virtual std::shared_ptr<Group> CreateNewGroup(const GroupDetail& groupDetail) = 0;

    virtual const DataDetail* FindDetail(int detailId) const = 0;
    virtual std::vector<const DataDetail*> FindDetailsByGroup(int groupId) const = 0;
    virtual const GroupDetail* FindGroupDetail(int groupId) const = 0;
    virtual const GroupDetail* FindGroupDetail(const DataDetail& detail) const = 0;
    virtual std::vector<const GroupDetail*> GroupDetails() const = 0;

    std::shared_ptr<Group> GetOrCreateGroup(const GroupDetail& groupDetail) {
        if (auto group = FindGroup(groupDetail.id)) return group;
        return groups.Set(groupDetail.id, CreateNewGroup(groupDetail));
    }

    /// Replaces an earlier object of the same detail. `Add` and `Remove` raise NullReferenceError, and change nothing,
    /// when the object's group has no group object.
    void Add(std::shared_ptr<Data> data) {
        DataList& list = FilingListOf(platform::Deref(data));
        std::erase(list, Find(data->DetailId()));
        list.push_back(data);
        datas.Set(data->DetailId(), data);
    }

    /// Removes whichever object stands for the detail of `data`.
    void Remove(const std::shared_ptr<Data>& data) {
        DataList& list = FilingListOf(platform::Deref(data));
        const int detailId = data->DetailId(); // `data` may be an element of the list
        std::erase(list, Find(detailId));
        datas.Remove(detailId);
    }

    OrderedMap<int, std::shared_ptr<Data>> datas; // by detail id
    OrderedMap<int, std::shared_ptr<Group>> groups;

private:
    const GroupDetail* GroupDetailOf(const Data& data) const {
        return data.Detail() ? FindGroupDetail(*data.Detail()) : nullptr;
    }

    DataList& FilingListOf(const Data& data) {
        const GroupDetail* groupDetail = GroupDetailOf(data);
        if (!groupDetail || !groups.Contains(groupDetail->id))
            throw platform::NullReferenceError("GroupDetail is null");
        return groupDataMap[groupDetail->id];
    }

    void DropStale() {
        for (const int detailId : datas.Keys()) {
            const auto data = Find(detailId);
            if (!data || !FindDetail(data->DetailId()) || !GroupDetailOf(*data)) datas.Remove(detailId);
        }
        for (const int groupId : groups.Keys()) {
            if (!FindGroup(groupId) || !FindGroupDetail(groupId)) groups.Remove(groupId);
        }
    }

    void AddWhatIsNew(const GroupDetail& groupDetail) {
        if (!AutoCreateNewGroup(groupDetail)) return;
        const auto group = GetOrCreateGroup(groupDetail);
        if (!ShouldUpdateGroup(*group)) return;
        for (const DataDetail* detail : FindDetailsByGroup(groupDetail.id)) {
            if (!Contains(detail->id) && CanCreateData(*detail, *group)) Add(CreateNew(*detail));
        }
    }

    std::map<int, DataList> groupDataMap; // lists are emptied but never erased, because callers hold references
};

/// A part of a player-data module, which calls `OnLoad` from its own load hook.
class ModulePart : public platform::Describable {
public:
    virtual void OnLoad() = 0;
};

template <class Data, class DataDetail, class Group, class GroupDetail>
using BaseDataGroup = DataCollection<ModulePart, Data, DataDetail, Group, GroupDetail>;

/// Answers a collection's look-ups from the grouped asset that holds its content, and makes each object from its
/// detail.
template <class Asset, class Collection>
class AuthoredIn : public Collection {
    using Data = Collection::DataType;
    using Detail = Collection::DetailType;
    using Group = Collection::GroupType;
    using GroupDetail = Collection::GroupDetailType;

protected:
    std::shared_ptr<Data> CreateNew(const Detail& detail) override { return std::make_shared<Data>(detail); }
    std::shared_ptr<Group> CreateNewGroup(const GroupDetail& detail) final { return std::make_shared<Group>(detail); }

    const Detail* FindDetail(int detailId) const final { return Asset::Ins()->Find(detailId); }
    std::vector<const Detail*> FindDetailsByGroup(int groupId) const final {
        return Asset::Ins()->FindByGroup(groupId);
    }
    const GroupDetail* FindGroupDetail(int groupId) const final { return Asset::Ins()->FindGroup(groupId); }
    const GroupDetail* FindGroupDetail(const Detail& detail) const final { return FindGroupDetail(detail.groupId); }
    std::vector<const GroupDetail*> GroupDetails() const final { return Asset::Ins()->Groups(); }
};

} // namespace kessor
