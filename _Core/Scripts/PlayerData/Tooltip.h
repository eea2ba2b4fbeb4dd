#pragma once

#include "_Core/Scripts/Engine.h"

struct RewardObject;
struct StatDetail;

namespace kessor {

struct ChestDetail;
struct CurrencyDefinition;
class ItemDetail;
struct RandomDetail;

/// Hands a reward widget's request for a tooltip to whichever screen has taken the slot of that kind of reward. With
/// an empty slot nothing is shown.
class Tooltip {
public:
    /// The object that the tooltip points at, and what it describes.
    template <class Subject>
    using Slot = AppStatic<Handler<Ref<SceneObject>, const Subject&>>;

    static inline Slot<ChestDetail> requestChestTooltip;
    static inline Slot<ItemDetail> requestItemTooltip;
    static inline Slot<RandomDetail> requestRandomItemTooltip;
    static inline Slot<CurrencyDefinition> requestCurrencyTooltip;
    static inline Slot<StatDetail> requestStatTooltip;

    /// Stat rewards have no tooltip.
    static void ShowReward(const Ref<SceneObject>& target, const RewardObject& reward);

    /// Each raises NullReferenceError for a null subject.
    static void ShowChestTooltip(const Ref<SceneObject>& target, const ChestDetail* chest);
    static void ShowItemTooltip(const Ref<SceneObject>& target, const ItemDetail* item);
    static void ShowRandomItemTooltip(const Ref<SceneObject>& target, const RandomDetail* randomDetail);
    static void ShowCurrencyTooltip(const Ref<SceneObject>& target, const CurrencyDefinition* currency);
};

} // namespace kessor
