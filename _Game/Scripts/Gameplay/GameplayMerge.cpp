/*
 * Turns touches on the field into opened crates, tapped dragons and merges. Pet and box events
 * arrive through the GameEvent handlers, raw touch phases through DispatchTouch, and both paths
 * share m_draggingPet, the dragon now held. A release or a tap can lead to MergeSelectionWithin,
 * which looks for a partner of the same level and hands the resulting level to Merge. Merge
 * updates the counts, swaps the pair for a new dragon and picks the effect, sound or world change.
 * Crates go from BreakBox through an animation to OpenBox, which spawns their dragon.
 */
#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Pointer.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/Input/Input.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/CommonPopup/CommonPopup.h"
#include "_Game/Scripts/GameObjectPool.h"
#include "_Game/Scripts/Gameplay/BoxObject.h"
#include "_Game/Scripts/Gameplay/EvolveEffect.h"
#include "_Game/Scripts/Gameplay/GameEvent.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/PetObject.h"
#include "_Game/Scripts/Gameplay/SpecialPets.h"
#include "_Game/Scripts/Gameplay/UtilsFunc.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

constexpr float boxRange = 60;
constexpr float nearbyRange = 150;
/// A finger that moves less than this has tapped.
constexpr float tapSlack = 30;
/// From this level on, a merge jumps one more level for each reborn.
constexpr int firstJumpingLevel = 17;

/// Distances are compared squared, as the ranges are, so that no root's rounding moves a thing in or out of reach.
float SquaredDistance(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

/// The first of the nearest among those that have a distance.
template <class T, class Measure>
Ref<T> Nearest(const std::vector<Ref<T>>& candidates, Measure distanceOf) {
    Ref<T> nearest;
    float least = 0;
    for (const Ref<T>& candidate : candidates) {
        const std::optional<float> distance = distanceOf(*candidate);
        // The first candidate with a distance is taken whatever its value; after that, an equal
        // distance does not replace it.
        if (!distance || (nearest && *distance >= least)) continue;
        nearest = candidate;
        least = *distance;
    }
    return nearest;
}

/// From 0 to `quality`, each level with one chance fewer than the one before.
int DrawCrateLevel(int quality) {
    // With quality 2 the levels 0, 1 and 2 hold 3, 2 and 1 chances of a total of 6. A draw of 4
    // passes the first 3 and is left with 1, which is below 2, so the level is 1.
    int draw = Random::Int(0, (quality + 1) * (quality + 2) / 2);
    int level = 0;
    for (int chances = quality + 1; draw >= chances && level < quality; --chances, ++level) draw -= chances;
    return level;
}

} // namespace

void Gameplay::BindTouchEvents() {
    *GameEvent::onBeginDragPet = {this, [this](PetObject& pet) { m_draggingPet = pet; }};
    *GameEvent::onEndDragPet = {this, &Gameplay::HandleProcessMergeNearby};
    *GameEvent::onTouchPet = {this, [this](PetObject& pet) {
                                  OnTapPet(pet);
                                  HandleProcessMergeNearby(pet);
                              }};
    *GameEvent::onTouchBox = {this, &Gameplay::OnTouchBox};
}

/// This comes after the frame's pointer events, so one gesture may merge twice or count as two taps.
void Gameplay::DispatchTouch() {
    if (platform::Input::TouchCount() == 0) return;
    const platform::Touch touch = platform::Input::GetTouch(0);
    if (touch.phase == platform::TouchPhase::Began) OnTapDown(touch.fingerId, touch.position);
    if (touch.phase == platform::TouchPhase::Moved) OnTapMove(touch.fingerId, touch.position);
    if (touch.phase == platform::TouchPhase::Ended) OnTapUp(touch.fingerId, touch.position);
}

Vec2 Gameplay::FieldPoint(Vec2 screenPoint) const {
    return platform::Canvas::ScreenToLocal(m_mainCanvas->Object(), screenPoint) - m_centerWorld;
}

// The field is recognised by its object's name, so renaming it in the scene would stop presses
// there from being taken.
bool Gameplay::IsPointerOverWorld(int touchId) const {
    const Ref<SceneObject> selected = platform::Pointer::Selected();
    return platform::Pointer::IsOverUI(touchId) && selected && selected->Name() == "worlds";
}

// A held dragon that has gone inactive, as both do in a merge, counts as none, so a stale
// m_draggingPet is not acted on.
Ref<PetObject> Gameplay::Selection() const {
    return m_draggingPet && m_draggingPet->Object().IsActive() ? m_draggingPet : nullptr;
}

void Gameplay::OnTapDown(int touchId, Vec2 toughPos) {
    if (!IsPointerOverWorld(touchId)) return;
    m_beginDragPos = FieldPoint(toughPos);
    if (const auto box = FindBoxAtPos(m_beginDragPos, boxRange)) OnTouchBox(*box);
    // Selection is read after the crate had its turn, because OnTouchBox may have cleared
    // m_draggingPet.
    if (const auto pet = Selection()) pet->GainFocus();
}

void Gameplay::OnTapMove(int /*touchId*/, Vec2 toughPos) {
    if (Selection()) return;
    if (const auto box = FindBoxAtPos(FieldPoint(toughPos), boxRange)) BreakBox(*box);
}

void Gameplay::OnTapUp(int touchId, Vec2 toughPos) {
    const Vec2 point = FieldPoint(toughPos);
    if (m_curWorld == UltimateWorld) {
        if (!IsPointerOverWorld(touchId) || !m_ultimatePetObject->IsInside(point)) return;
        m_ultimatePetObject->ScaleAnim();
        SpawnRasingStar();
        return;
    }
    if (const auto pet = Selection()) {
        pet->LostFocus();
        // A finger lifted less than 30 from where it went down reaches for a partner with a range
        // of 150; after a longer drag the range is BodyRange.
        const float range = glm::distance(point, m_beginDragPos) < tapSlack ? nearbyRange : PetObject::BodyRange;
        // A partner found means no tap, even when a full area refuses the merge. A dragon of the
        // top level skips both.
        if (pet->level() + 1 < LevelCount() && !MergeSelectionWithin(range)) OnTapPet(*pet);
    }
    m_draggingPet = nullptr;
}

Ref<BoxObject> Gameplay::FindBoxAtPos(Vec2 pos, float range) const {
    return Nearest(ActiveBoxes(), [&](const BoxObject& box) {
        const float distance = SquaredDistance(Vec2(box.Object().LocalPosition()), pos);
        return distance <= range * range ? std::optional(distance) : std::nullopt;
    });
}

// A level of -1 accepts any level. Dragons of another world than the current one never qualify,
// and bSkipSelecting keeps the held dragon from being found as its own partner.
Ref<PetObject> Gameplay::FindPetAtPos(Vec2 pos, int level, float range, bool bSkipSelecting) const {
    return Nearest(ActivePets(), [&](const PetObject& pet) {
        const bool fits = WorldOf(pet.level()) == m_curWorld && (level == -1 || pet.level() == level) &&
                          !(bSkipSelecting && m_draggingPet == &pet) && pet.IsInside(pos, range);
        return fits ? std::optional(SquaredDistance(pet.CenterPos(), pos)) : std::nullopt;
    });
}

/// Of a crate and the selected dragon, the one in front takes the touch.
void Gameplay::OnTouchBox(BoxObject& box) {
    if (const auto pet = Selection(); pet && pet->SortingOrder() >= box.SortingOrder()) return;
    m_draggingPet = nullptr;
    BreakBox(box);
}

void Gameplay::BreakBox(BoxObject& draggingBox) {
    // A crate already bursting is ignored, so sweeping over it again does not start a second
    // opening.
    if (draggingBox.isScaling()) return;
    const SceneObject& box = draggingBox.Object();
    m_explosionPools->New<Explosion>(box.Parent())->Object().SetLocalPosition(box.LocalPosition());
    AudioManager::Instance()->PlayInterfaceSound("snd_ingame_leve01_woddbox_hit_ground_var_02");
    draggingBox.ScaleAnim([this, burst = Ref(draggingBox)] { OpenBox(*burst); });
}

void Gameplay::OpenBox(BoxObject& box) {
    IncAchievementProcess(AchievementType::Milk_Delivery);
    const int level = DrawCrateLevel(m_gameData.arrUpgrades[UpgradeType::CrateQuality]);
    --m_gameData.pendingPets;
    CountNewPet(level);
    // The crate goes inactive before LayoutTutorial runs, whose crate step looks at the active
    // crates to tell whether to move on.
    box.Object().SetActive(false);
    SpawnPet(level, box.Object().LocalPosition());
    LayoutTutorial();
}

void Gameplay::OnTapPet(PetObject& pet) {
    AudioManager::Instance()->PlayInterfaceSound("snd_ingame_touch_cow");
    IncAchievementProcess(AchievementType::Tap_tap_tap_tap);
    pet.DropPoop(false);

    constexpr auto tapStep = TutorialManager::TutorialStep::TapPet;
    // The step is tested first, so the flag is used up only by a tap within that step. The
    // exchange lets one tap start the wait and turns away those after it.
    if (TutorialStep() != tapStep || !std::exchange(m_isTappingTutorial, false)) return;
    // Opening a crate lays the step out again, so a second tap may start a second wait.
    UtilsFunc::WaitToDo(*this, 2, [this] {
        if (TutorialStep() == tapStep) m_tutorialManager->NextStep();
    });
}

void Gameplay::HandleProcessMergeNearby(PetObject& pet) {
    m_draggingPet = pet;
    MergeSelectionWithin(nearbyRange);
}

/// True when there is a partner, even if the merge is refused.
bool Gameplay::MergeSelectionWithin(float range) {
    PetObject& pet = *m_draggingPet;
    const Ref<PetObject> partner = FindPetAtPos(pet.CenterPos(), pet.level(), range, true);
    if (!partner) return false;

    const int jump = pet.level() >= firstJumpingLevel ? m_gameData.universeLevel : 0;
    // Below level 17 a merge gives the next level. At level 17 with universeLevel 2 it gives 17 +
    // 1 + 2 = 20, cut to the top level if there are fewer.
    const int level = std::min(pet.level() + 1 + jump, LevelCount() - 1);
    // Room is asked for only when the result belongs to another world; within the same world two
    // dragons become one.
    if (WorldOf(level) != WorldOf(pet.level()) && IsFull(WorldOf(level))) {
        ShowAreaFullPopup();
    } else {
        Merge(pet, *partner, level);
    }
    RefreshInfo();
    LayoutTutorial();
    return true;
}

void Gameplay::Merge(PetObject& pet, PetObject& partner, int level) {
    IncAchievementProcess(AchievementType::Fusion);
    m_gameData.arrCows[partner.level()] -= 2;
    // This is read before CountNewPet takes in the new level, so that it compares with the state
    // before the merge.
    const bool isDiscovery = GetLastOwnPet() < level;
    CountNewPet(level);
    ++m_gameData.mergesDone;
    m_gameData.motherCharge = std::max(0, m_gameData.motherCharge - 1);

    partner.Object().SetActive(false);
    pet.Object().SetActive(false);
    PetObject& merged = *SpawnPet(level, pet.Object().LocalPosition());
    m_draggingPet = merged;

    const int world = WorldOf(level);
    if (world == UltimateWorld) {
        RaiseHolySphere(partner.Object().LocalPosition());
        if (isDiscovery) StartRoutine(RevealUltimateWorld());
    } else if (world != WorldOf(partner.level())) {
        if (isDiscovery) {
            // The first dragon of a further world takes the player there; a later one is sent off
            // while the view stays.
            OnSetWorld(world);
        } else {
            SendToNextWorld(merged, partner);
        }
    }

    if (!isDiscovery) {
        AudioManager::Instance()->PlayInterfaceSound("snd_ingame_combine_cow_transcend_to_level_02");
    } else if (world != UltimateWorld) {
        m_evolveEffect->Show(merged);
        AudioManager::Instance()->PlayInterfaceSound("snd_ingame_anim_new_evo_discovered");
    }
}

void Gameplay::RaiseHolySphere(Vec3 from) {
    m_holySphere->SetActive(true);
    m_holySphere->SetLocalPosition(from);
    // Merges in quick succession share this one sphere, so a rise still under way is dropped
    // before the next starts.
    platform::Tweens::KillAll(m_holySphere);
    platform::Tweens::LocalMoveY(m_holySphere, m_holySphere->Parent()->Rectangle()->Size().y / 2, 1)
        .SetEase(platform::Ease::InBack)
        .OnComplete(this, [this] { m_holySphere->SetActive(false); });
}

Routine Gameplay::RevealUltimateWorld() {
    // The sphere rises for 1 second, so it is gone before the world changes.
    co_await Seconds(1.2f);
    OnSetWorld(UltimateWorld);
    co_await Seconds(1.2f);
    NewMessage()->ShowOkPopup("Holy Dragon!",
                              "You created an ultimate being! Something good will happen if you level it up enough...");
}

/// It grows out of the shown area and goes back to the pool; FillPets places it when its own area is next shown.
void Gameplay::SendToNextWorld(PetObject& pet, const PetObject& partner) {
    const Ref<SceneObject> view = partner.Object().Parent();
    pet.Object().SetParent(view, platform::Keep::WorldPlacement);
    pet.GainFocus();
    const auto grow = [leaving = Ref(pet)](float v) {
        leaving->Object().SetLocalScale(1 + 50 * v);
        leaving->sprite()->SetColor(Color::White().WithAlpha(1 - v));
    };
    platform::Tweens::Value(view, 0, 1, 0.5f, grow).OnComplete(this, [grow, left = Ref(pet)] {
        left->ResetSortingLayer();
        // This restores scale 1 and full opacity, or the pooled dragon would keep the last frame's
        // scale of 51 and be invisible.
        grow(0);
        left->Object().SetActive(false);
    });
}
