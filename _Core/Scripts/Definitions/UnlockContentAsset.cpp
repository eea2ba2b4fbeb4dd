/*
 * Answers whether the player meets an unlock condition and what a content looks like, and keeps
 * contents listed on the stat roads. A content takes its icon, template and name from the item or
 * feature that its type and contentId select. The asset owns the contents in a list and indexes
 * them by id with raw pointers, so the list and the index must change together. Edits to a
 * milestone's id list also drop its cached contents, which are then looked up afresh.
 */
#include "_Core/Scripts/Definitions/UnlockContentAsset.h"

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/Definitions/ItemAsset.h"
#include "_Core/Scripts/Definitions/StatProgressAsset.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {

namespace {

// Removes each occurrence of the id, and resets the cached contents only of milestones that held
// it.
void Unlist(const StatProgressGroupDetail& road, int contentId) {
    for (const auto& milestone : road.progresses) {
        if (std::erase(milestone->unlockContentIds, contentId) > 0) milestone->SetUnlockContents(std::nullopt);
    }
}

// Needs a milestone with exactly this requirement; without one, nothing is listed. It does not
// check whether the id is there already, so callers run Unlist first.
void ListAt(const StatProgressGroupDetail& road, int requireValue, int contentId) {
    const auto found = std::ranges::find(road.progresses, requireValue, &ProgressDetail::requireValue);
    if (found == road.progresses.end()) return;
    (*found)->unlockContentIds.push_back(contentId);
    (*found)->SetUnlockContents(std::nullopt);
}

} // namespace

// Reads the stat at each call, and a value equal to the requirement is enough.
bool UnlockConditionDetail::Satify() const {
    return UserData::Stat(statId).AsInt() >= requireValue;
}

void UnlockConditionDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("displayName", displayName);
    fields("groupId", groupId);
    fields("statId", statId);
    fields("requireValue", requireValue);
}

// Once found or set, the pointer is returned without another look at conditionId. A condition that
// is not found is searched for again next time.
const UnlockConditionDetail* UnlockContentDetail::UnlockCondition() const {
    if (!_condition && conditionId != -1) _condition = UnlockContentAsset::Ins()->FindCondition(conditionId);
    return _condition;
}

std::string UnlockContentDetail::UnlockConditionName() const {
    return UnlockCondition() ? UnlockCondition()->name : UnlockConditionDetail::noConditionName;
}

std::string UnlockContentDetail::UnlockConditionDisplayName() const {
    return UnlockCondition() ? UnlockCondition()->displayName : UnlockConditionDetail::noConditionName;
}

std::shared_ptr<platform::Sprite> UnlockContentDetail::Icon() const {
    if (icon) return icon;
    if (const auto* item = AsItem()) return item->icon;
    if (const auto* feature = AsFeature()) return feature->icon;
    return nullptr;
}

// Unlike Icon(), this has no authored override: the template comes from the item or feature, and
// is empty when neither is found.
Ref<SceneObject> UnlockContentDetail::Template() const {
    if (const auto* item = AsItem()) return item->UITemplate();
    if (const auto* feature = AsFeature()) return feature->uiTemplate;
    return {};
}

// Returns a reference into the cache, so even the empty answer has to be stored there first.
const std::string& UnlockContentDetail::DisplayName() const {
    if (_displayName) return *_displayName;
    if (const auto* item = AsItem()) return _displayName.emplace(item->displayName);
    if (const auto* feature = AsFeature()) return _displayName.emplace(feature->displayName);
    return _displayName.emplace();
}

void UnlockContentDetail::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields("type", type);
    fields("icon", icon);
    fields("conditionId", conditionId);
    fields("itemDefinitionId", itemDefinitionId);
    fields("contentId", contentId);
}

// contentId is an item id or a feature id depending on the type, so for a given content only one
// of AsItem and AsFeature does a look-up.
const ItemDetail* UnlockContentDetail::AsItem() const {
    return type == UnlockContentType::Item ? ItemAsset::Ins()->Find(contentId) : nullptr;
}

const FeatureConfig* UnlockContentDetail::AsFeature() const {
    return type == UnlockContentType::Item ? nullptr : GameDefinitionAsset::Ins()->FindFeature(contentId);
}

void UnlockContentAsset::AddContent(std::shared_ptr<UnlockContentDetail> content) {
    // The index comes first because it refuses a taken id, and the list is then still untouched.
    // The raw pointer is also taken before the move empties the shared one.
    unlockContentMap.Add(platform::Deref(content).id, content.get());
    unlockContents.push_back(std::move(content));
}

// FindContent reads the index, so the entry must stay until the record has been erased from the
// list. The index is then cleared by id alone, without touching the record.
void UnlockContentAsset::RemoveContent(int unlockContentId) {
    EraseRecord(unlockContents, FindContent(unlockContentId));
    unlockContentMap.Remove(unlockContentId);
}

void UnlockContentAsset::UpdateLinkedProgress(const UnlockContentDetail& content) const {
    const auto& roads = StatProgressAsset::Ins()->groups;
    // A content without a condition belongs at no milestone, so it is taken off all roads.
    if (content.conditionId == -1) {
        for (const auto& road : roads) Unlist(*road, content.id);
        return;
    }
    const UnlockConditionDetail* condition = FindCondition(content.conditionId);
    // With an id that names no condition, the present listings stay as they are.
    if (!condition) return;

    for (const auto& road : roads) {
        if (road->statId != condition->statId) continue;
        // On a linked road the condition's value names a level, and that level's requirement gives
        // the place on the linked road. If the condition needs 3 and level 3 requires 250, the
        // content goes to the linked milestone that requires 250. Unlisting first moves the
        // content instead of listing it twice.
        if (const auto* linked = road->LinkedGroup()) {
            Unlist(*linked, content.id);
            if (const auto* level = road->FindByStatValue(condition->requireValue))
                ListAt(*linked, level->requireValue, content.id);
        } else {
            Unlist(*road, content.id);
            ListAt(*road, condition->requireValue, content.id);
        }
    }
}

// A group may be authored before its conditions, and a look-up of any stat may have entered one in the index.
std::vector<int> UnlockContentAsset::StatIds() const {
    std::vector<int> ids;
    for (const auto& [statId, conditions] : groupMap) {
        if (!conditions.empty()) ids.push_back(statId);
    }
    return ids;
}

// Rebuilds the index from the list. Clearing it first lets this run again without keeping pointers
// to records that have left the list.
void UnlockContentAsset::Init() {
    BaseGroupAsset::Init();
    unlockContentMap.Clear();
    for (const auto& content : unlockContents) unlockContentMap.Set(content->id, content.get());
}

// The index is not described, because Init() derives it from the contents.
void UnlockContentAsset::Describe(Fields& fields) {
    BaseGroupAsset::Describe(fields);
    fields("unlockContents", unlockContents);
}

} // namespace kessor
