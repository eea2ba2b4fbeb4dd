#pragma once

#include "_Core/Scripts/Base/BaseData.h"
#include "_Core/Scripts/Foundation/SingletonScriptObject.h"

#include <unordered_map>
#include <utility>

namespace kessor {

/// Records that belong to groups, with an index by group. A record whose group does not exist is in no group's list.
/// The changing operations are for authoring: in play, others hold the records' addresses.
template <class Data, class Group>
class BaseGroupData {
public:
    virtual ~BaseGroupData() = default;

    virtual int GetGroupId(const Data& data) const = 0;

    std::vector<const Data*> Datas() const { return AllRecords(datas); }
    std::vector<const Group*> Groups() const { return AllRecords(groups); }

    const Data* Find(int id) const { return FindById(datas, id); }
    const Group* FindGroup(int groupId) const { return FindById(groups, groupId); }
    /// In authored order.
    std::vector<const Data*> FindByGroup(int groupId) const { return groupMap[groupId]; }

    virtual void Add(std::shared_ptr<Data> data) {
        groupMap[GetGroupId(platform::Deref(data))].push_back(data.get());
        datas.push_back(std::move(data));
    }

    virtual void Remove(const Data& data) {
        std::erase(groupMap[GetGroupId(data)], &data);
        EraseRecord(datas, &data);
    }

    void AddGroup(std::shared_ptr<Group> group) { groups.push_back(std::move(group)); }

    /// Its records go with it.
    void RemoveGroup(int groupId) {
        while (!groupMap[groupId].empty()) {
            const Data* last = groupMap[groupId].back();
            groupMap[groupId].pop_back();
            Remove(*last);
        }
        EraseRecord(groups, FindGroup(groupId));
        groupMap.Remove(groupId);
    }

    void DoSwap(const Data& data1, const Data& data2) {
        const auto first = std::ranges::find(datas, &data1, &std::shared_ptr<Data>::get);
        const auto second = std::ranges::find(datas, &data2, &std::shared_ptr<Data>::get);
        if (first != datas.end() && second != datas.end()) std::iter_swap(first, second);
        Init();
    }

    /// Rebuilds the index.
    void Init() {
        groupMap.Clear();
        for (const auto& group : groups) groupMap.Set(group->id, {});
        for (const auto& data : datas) {
            if (auto* members = groupMap.Find(GetGroupId(*data))) members->push_back(data.get());
        }
    }

    void Describe(Fields& fields) {
        fields("datas", datas);
        fields("groups", groups);
    }

protected:
    Records<Data> datas;
    Records<Group> groups;
    mutable OrderedMap<int, std::vector<const Data*>> groupMap; // asking for an unknown group enters it
};

/// The definition asset T of one kind of grouped content. It adds an index by id, in which the later of two records
/// with the same id wins.
template <class T, class Data, class Group>
class BaseGroupAsset : public SingletonScriptObject<T>, public BaseGroupData<Data, Group> {
public:
    const Data* Find(int id) const {
        const auto found = dataMap.find(id);
        return found == dataMap.end() ? nullptr : found->second;
    }

    void Add(std::shared_ptr<Data> data) override {
        Grouped::Add(data);
        dataMap[data->id] = data.get();
    }

    void Remove(const Data& data) override {
        dataMap.erase(data.id);
        Grouped::Remove(data);
    }

    void Init() override { AfterRead(); }
    void Describe(Fields& fields) override { Grouped::Describe(fields); }

    void AfterRead() override {
        dataMap.clear();
        for (const auto& data : this->datas) dataMap[data->id] = data.get();
        Grouped::Init();
    }

private:
    using Grouped = BaseGroupData<Data, Group>;

    std::unordered_map<int, const Data*> dataMap;
};

} // namespace kessor
