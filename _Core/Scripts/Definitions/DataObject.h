#pragma once

#include "_Core/Scripts/Base/BaseData.h"

namespace kessor {

/// The player's state for one authored record, its "detail".
template <class DetailConfig>
class DataObject : public platform::Describable {
public:
    DataObject() = default;
    explicit DataObject(const DetailConfig& detail) : id(DrawId()), detailId(detail.id) {}

    virtual void Init(int newId, int newDetailId) {
        id = newId;
        detailId = newDetailId;
        _detail = nullptr;
    }

    int Id() const { return id; }
    int DetailId() const { return detailId; }

    /// Null when the record is no longer authored.
    const DetailConfig* Detail() const {
        if (!_detail) _detail = GetDetail();
        return _detail;
    }

    virtual std::string ToString() const { return platform::Deref(Detail()).name; }

    void Describe(Fields& fields) override {
        fields("id", id);
        fields("detailId", detailId);
    }

protected:
    virtual const DetailConfig* GetDetail() const = 0;

    int id = 0;
    int detailId = 0;

private:
    mutable const DetailConfig* _detail = nullptr;
};

/// The player's state for one authored group, whose id it has.
template <class GroupDetail>
class GroupObject : public platform::Describable {
public:
    GroupObject() = default;
    explicit GroupObject(const GroupDetail& detail) : id(detail.id) {}

    int Id() const { return id; }

    /// Null when the group is no longer authored.
    const GroupDetail* Detail() const {
        if (!_detail) _detail = GetDetail();
        return _detail;
    }

    void Describe(Fields& fields) override { fields("id", id); }

protected:
    virtual const GroupDetail* GetDetail() const = 0;

    int id = 0;

private:
    mutable const GroupDetail* _detail = nullptr;
};

} // namespace kessor
