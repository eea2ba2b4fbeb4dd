#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/CanvasGroup.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/GameObjectPool.h"
#include "_Game/Scripts/Gameplay/BoxObject.h"
#include "_Game/Scripts/Gameplay/CoinDrops.h"
#include "_Game/Scripts/Gameplay/DamageHintMgr.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"
#include "_Game/Scripts/Gameplay/PetObject.h"
#include "_Game/Scripts/Gameplay/SpecialPets.h"
#include "_Game/Scripts/Main.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>

SceneObject& Gameplay::WorldView(int world) const {
    return m_worldsRT.at(world)->Object();
}

std::vector<Ref<PetObject>> Gameplay::ActivePets() const {
    return m_petPools->QueryActivated<PetObject>();
}

std::vector<Ref<BoxObject>> Gameplay::ActiveBoxes() const {
    return m_boxPools->QueryActivated<BoxObject>();
}

void Gameplay::FillPets(int world) {
    if (world == -1) world = m_curWorld;
    if (world == UltimateWorld) {
        ShowUltimatePet();
        return;
    }
    m_rebornButton->Object().SetActive(false);
    m_ultimatePetObject->Object().SetActive(false);

    const auto pets = ActivePets();
    std::array<int, GameData::LevelPlaces> shown{};
    for (const Ref<PetObject>& pet : pets) ++shown[pet->level()];
    for (const Ref<PetObject>& pet : pets) {
        const int level = pet->level();
        if (WorldOf(level) == world || shown[level] <= m_gameData.arrCows[level]) continue;
        pet->Object().SetActive(false);
        --shown[level];
    }
    for (int level = 0; level < LevelCount(); ++level) {
        if (WorldOf(level) != world) continue;
        for (; shown[level] < m_gameData.arrCows[level]; ++shown[level]) SpawnPet(level, RandomSpawnPos());
    }
    FillBoxes(world == 0 ? m_gameData.pendingPets : 0);
    RefreshInfo();
}

void Gameplay::FillBoxes(int wanted) {
    const auto boxes = ActiveBoxes();
    const int surplus = static_cast<int>(boxes.size()) - wanted;
    for (int i = 0; i < surplus; ++i) boxes[i]->Object().SetActive(false);
    for (int i = 0; i < -surplus; ++i) SpawnBox(false);
}

void Gameplay::ShowUltimatePet() {
    m_petPools->ClearAll();
    m_boxPools->ClearAll();
    const int highest = GetLastOwnPet();
    const int copies = highest < 0 ? 0 : m_gameData.arrCows[highest];
    m_ultimatePetObject->Object().SetActive(copies > 0);
    if (copies > 0) m_ultimatePetObject->Init(highest);
    m_rebornButton->Object().SetActive(copies >= UltimatePetObject::CopiesForReborn);
}

void Gameplay::OnChangeWorld(int dir) {
    OnSetWorld(platform::Clamp(platform::SaturatingAdd(m_curWorld, dir), 0, UltimateWorld));
}

void Gameplay::OnSetWorld(int world) {
    int old = std::exchange(m_curWorld, world);
    // A change that still waits for its area's pictures has shown nothing yet: this one goes on from the area shown.
    if (m_areaReadying.IsRunning()) {
        m_areaReadying.Stop();
        old = m_areaShown;
        m_worldBarCanvasGroup->SetBlocksPointer(true);
    }
    SetWorldBar();
    GetStartPositions();
    if (world > 0) UnlockAchievement(static_cast<AchievementType::Value>(AchievementType::Adventurer + world - 1));
    // An area whose pictures are not at hand shows once they are, with the old one standing meanwhile, as a scene
    // that loads does. The old one's are asked for too: shrinking or growing, it softens edges that it keeps sharp at
    // rest.
    std::vector<std::shared_ptr<platform::Sprite>> zoomed;
    if (world != old) {
        zoomed = AreaPictures(world);
        for (auto& sprite : AreaPictures(old)) {
            if (std::ranges::find(zoomed, sprite) == zoomed.end()) zoomed.push_back(std::move(sprite));
        }
    }
    const platform::PicturesToShow pictures(std::move(zoomed));
    const bool ready = pictures.IsReady();
    for (int i = 0; i < GameDefines::MAX_WORLD; ++i) WorldView(i).SetActive(i == old || (i == world && ready));
    m_worldArrow->SetParent(m_worldIcons[world]);
    m_worldArrow->SetLocalPosition(Vec3(0));

    if (world != old) {
        // A dragon that is still flying out of the old view would be counted as standing in its own.
        platform::Tweens::CompleteAll(WorldView(old));
        FillPets(world);
        m_worldArrow->SetLocalPosition(m_worldIcons[old]->LocalPosition() - m_worldIcons[world]->LocalPosition());
        platform::Tweens::LocalMove(m_worldArrow, Vec3(0), 0.2f);
        if (ready) {
            ZoomFrom(old);
        } else {
            m_areaShown = old;
            m_areaReadying = StartRoutine(ZoomWhenReady(old, pictures));
        }
        kessor::ads::Ads::ShowInterstitial();
    } else if (m_bCollapsedWorldBar) {
        OnCollapseButtonClicked();
    }
    DamageHintMgr::Instance()->ClearAll();
}

Routine Gameplay::ZoomWhenReady(int oldWorld, platform::PicturesToShow pictures) {
    // Nothing else changes the area meanwhile but the game itself.
    m_worldBarCanvasGroup->SetBlocksPointer(false);
    const auto giveUpAt = std::chrono::steady_clock::now() + Main::pictureWait;
    while (!pictures.IsReady() && std::chrono::steady_clock::now() < giveUpAt) co_await NextFrame();
    if (!pictures.IsReady()) {
        Log::Info("The pictures of area {} took longer than {} s to read, so it shows as they come", m_curWorld + 1,
                  Main::pictureWait.count());
    }
    WorldView(m_curWorld).SetActive(true);
    ZoomFrom(oldWorld);
}

Routine Gameplay::KeepAreasAhead() {
    // Asked for again and again, so that they stay while the player lingers in one area.
    for (;;) {
        co_await Seconds(prefetchDelay);
        auto* renderer = platform::FindService<platform::Renderer>();
        if (!renderer) continue;
        // The world bar lets the player jump to any of them. A background too large to pack is left out: each takes
        // as much as the window, and one is read while the change of area waits for it. A packed one takes only the
        // room that the pages have, and readied then, it could push out the interstitial's pictures.
        for (int world = 0; world <= WorldOf(GetLastOwnPet()); ++world) {
            if (world == m_curWorld) continue;
            platform::ScreenContents contents(WorldView(world));
            contents.AddPictures(AreaPictures(world));
            std::vector<std::shared_ptr<platform::Sprite>> pictures = contents.Pictures();
            if (const auto background = Background(world); background && renderer->StandsAlone(*background))
                std::erase(pictures, background);
            renderer->Prefetch(std::move(pictures));
            renderer->PrefetchGlyphs(contents.Glyphs());
        }
    }
}

std::shared_ptr<platform::Sprite> Gameplay::Background(int world) const {
    const auto image = WorldView(world).Get<platform::Image>();
    return image ? image->GetSprite() : nullptr;
}

std::vector<std::shared_ptr<platform::Sprite>> Gameplay::AreaPictures(int world) const {
    auto sprites = platform::PicturesIn(WorldView(world));
    if (world == UltimateWorld) {
        const auto ultimate = m_ultimatePetObject->Pictures(GetLastOwnPet());
        sprites.insert(sprites.end(), ultimate.begin(), ultimate.end());
        return sprites;
    }
    for (int level = 0; level < LevelCount(); ++level) {
        if (WorldOf(level) == world && m_gameData.arrCows[level] > 0)
            sprites.push_back(m_dragonPictures->Numbered(level + 1));
    }
    return sprites;
}

void Gameplay::ZoomFrom(int oldWorld) {
    const bool outwards = oldWorld < m_curWorld;
    AudioManager::Instance()->PlayInterfaceSound(outwards ? "snd_ingame_button_zoom_out" : "snd_ingame_button_zoom_in");
    m_worldBarCanvasGroup->SetBlocksPointer(false);

    // The smaller area is in front, all of it: its dragons sort by a layer of their own area, which puts those of a
    // higher area in front of the smaller area's field.
    const int front = std::min(oldWorld, m_curWorld);
    const int back = std::max(oldWorld, m_curWorld);
    PutInFront(front);
    ++m_zoomsRunning;
    const auto zoom = [this, oldWorld, newWorld = m_curWorld, outwards, back](float v) {
        WorldView(oldWorld).SetLocalScale(outwards ? 1 - v : 1 + v);
        WorldView(newWorld).SetLocalScale(outwards ? 2 - v : v);
        HideBeyondField(back);
    };
    zoom(0);
    platform::Tweens::Value(this, 0, 1, 0.5f, zoom).OnComplete(this, [this, oldWorld] {
        m_worldBarCanvasGroup->SetBlocksPointer(true);
        if (--m_zoomsRunning == 0) PutInFront(-1);
        // A second change may have gone back to it.
        if (oldWorld == m_curWorld) return;
        WorldView(oldWorld).SetActive(false);
        WorldView(oldWorld).SetLocalScale(1);
        // Its background goes at once, rather than once it has long been unused: going back reads it again.
        if (auto* renderer = platform::FindService<platform::Renderer>()) renderer->Release({Background(oldWorld)});
    });
}

void Gameplay::PutInFront(int world) {
    for (const auto& [sprite, layer] : std::exchange(m_spritesInFront, {})) {
        // A dragon that the player holds keeps the focus that it has.
        if (sprite && sprite->SortingLayer() == zoomLayer && !(m_draggingPet && m_draggingPet->sprite() == sprite))
            sprite->SetSortingLayer(layer);
    }
    for (const Ref<platform::SpriteRenderer>& sprite : std::exchange(m_spritesBeyondField, {})) {
        if (sprite) sprite->SetEnabled(true);
    }
    for (int i = 0; i < GameDefines::MAX_WORLD; ++i) {
        if (const auto canvas = WorldView(i).Get<platform::Canvas>()) canvas->SetOverrideSorting(i == world);
    }
    // The field's rectangle cuts a zoom, as a window of the field's shape does; at rest the area's edges reach past it
    // to soften into the surround.
    if (const auto clip = WorldView(0).Parent()->Get<platform::Clip>()) clip->SetEnabled(world >= 0);
    // The rainbow lies over whichever field is in front, and under its dragons.
    const auto rainbow = m_rainbowImage->Object().Get<platform::Canvas>();
    if (rainbow) rainbow->SetOverrideSorting(world >= 0);
    if (world < 0) return;
    if (const auto canvas = WorldView(world).Get<platform::Canvas>()) {
        canvas->SetSortingLayer(zoomLayer);
        canvas->SetSortingOrder(zoomFieldOrder);
    }
    if (rainbow) {
        rainbow->SetSortingLayer(zoomLayer);
        rainbow->SetSortingOrder(zoomFieldOrder + 1);
    }
    for (const auto& sprite : WorldView(world).FindAllInChildren<platform::SpriteRenderer>()) {
        if (sprite->SortingLayer() == zoomLayer) continue;
        m_spritesInFront.emplace_back(sprite, sprite->SortingLayer());
        sprite->SetSortingLayer(zoomLayer);
    }
}

void Gameplay::HideBeyondField(int world) {
    // The field's rectangle cuts the areas' pictures, as the window does in one of the field's own shape; a dragon
    // cannot be cut, so one that reaches out of it waits for the area to come within.
    const platform::Rect field = WorldView(world).Parent()->Rectangle()->WorldRect();
    for (const auto& sprite : WorldView(world).FindAllInChildren<platform::SpriteRenderer>()) {
        const platform::Rect bounds = sprite->Bounds();
        const bool within = field.Encloses(bounds.Min()) && field.Encloses(bounds.Max());
        if (within == sprite->IsEnabled()) continue;
        sprite->SetEnabled(within);
        if (!within) m_spritesBeyondField.push_back(sprite);
    }
}

platform::Rect Gameplay::BoundRect() const {
    const RectTransform& zone = *m_zonesRT.at(m_curWorld);
    const Vec2 offset = zone.AnchoredPosition();
    return platform::Rect::FromCorners(zone.LocalRect().Min() + offset, zone.LocalRect().Max() + offset);
}

Vec2 Gameplay::TrunkPos(Vec2 pos) const {
    return BoundRect().Nearest(pos);
}

Vec2 Gameplay::KeepInField(Vec2 pos, Vec2 halfSize) const {
    const platform::Rect field = BoundRect();
    // A thing wider than the ground stands in its middle.
    const Vec2 low = glm::min(field.Min() + halfSize, field.Center());
    const Vec2 high = glm::max(field.Max() - halfSize, field.Center());
    return glm::clamp(pos, low, high);
}

void Gameplay::GetStartPositions() {
    constexpr int side = 8;
    constexpr int count = side * side;
    const platform::Rect field = BoundRect();
    m_spawnLocations.clear();
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // The rows slope a little, so that no two neighbours have the same sorting order.
            const Vec2 cellCentre = field.Size() * Vec2(2 * column + 1, 2 * row + 1) / (2.0f * side);
            m_spawnLocations.push_back(field.Min() + cellCentre + Vec2(0, 2 * column));
        }
    }
    for (int swap = 0; swap < 2 * count; ++swap) {
        const int first = Random::Int(0, count);
        std::swap(m_spawnLocations[first], m_spawnLocations[Random::Int(0, count)]);
    }
    m_loopSpawnIdx = 0;
}

Vec2 Gameplay::RandomSpawnPos() {
    const int next = (m_loopSpawnIdx + 1) % static_cast<int>(m_spawnLocations.size());
    return m_spawnLocations[std::exchange(m_loopSpawnIdx, next)];
}

Ref<PetObject> Gameplay::SpawnPet(int level, Vec2 pos) {
    const auto pet = m_petPools->New<PetObject>(fmt::format("PetObject_{}", level + 1), WorldView(WorldOf(level)));
    pet->Object().SetLocalPosition(Vec3(pos, 0));
    // Its size is known once it is a dragon of that level; a merge or a crate near the edge must not push it off.
    pet->Init(level);
    pet->PlaceAt(KeepInField(pos, pet->HalfSize()));
    return pet;
}

void Gameplay::SpawnBox(bool bFadeIn) {
    const Ref<BoxObject> box = m_boxPools->New<BoxObject>();
    box->Init(FreeCratePlace(*box), bFadeIn);
}

Vec2 Gameplay::FreeCratePlace(const BoxObject& crate) {
    const Vec2 size = crate.Size();
    std::vector<Vec2> others;
    for (const Ref<BoxObject>& box : ActiveBoxes()) {
        if (box != &crate) others.emplace_back(box->Object().LocalPosition());
    }
    Vec2 best{0};
    float bestClearance = -std::numeric_limits<float>::infinity();
    for (std::size_t tried = 0; tried < m_spawnLocations.size(); ++tried) {
        const Vec2 place = KeepInField(RandomSpawnPos(), size / 2.0f);
        // Below 0 the two overlap, by that much along the axis where they overlap least.
        float clearance = std::numeric_limits<float>::infinity();
        for (const Vec2& other : others) {
            const Vec2 gap = glm::abs(place - other) - size;
            clearance = std::min(clearance, std::max(gap.x, gap.y));
        }
        if (clearance >= 0) return place;
        if (clearance > bestClearance) {
            bestClearance = clearance;
            best = place;
        }
    }
    return best;
}

Ref<PoopObject> Gameplay::NewPoop(Vec2 pos, int level) {
    const auto poop = m_poopPools->New<PoopObject>(WorldView(m_curWorld));
    poop->SetInfo(level, m_curWorld);
    poop->rectTransform().SetAnchoredPosition(KeepInField(pos, poop->rectTransform().Size() / 2.0f));
    return poop;
}

void Gameplay::SpawnPoop(int level, int world, Vec2 startPos, Vec2 targetPos) {
    if (world != m_curWorld) return;
    const Ref<PoopObject> poop = NewPoop(startPos, level);
    // A dragon at the edge of the field drops its coin towards the edge; the coin stops short of it.
    startPos = poop->rectTransform().AnchoredPosition();
    targetPos = KeepInField(targetPos, poop->rectTransform().Size() / 2.0f);
    poop->Object().MoveToFirst();
    platform::Tweens::Value(poop->Object(), 0, 1, 0.3f, [=](float v) {
        poop->rectTransform().SetAnchoredPosition(startPos + (targetPos - startPos) * Vec2(v, v * v));
    });
}

void Gameplay::SpawnMotherPoop(int poopLevel, Vec2 targetPos) {
    NewPoop(targetPos, poopLevel)->MarkAsBonus();
}

void Gameplay::SpawnRasingStar() {
    if (m_curWorld != UltimateWorld) return;
    AudioManager::Instance()->PlayInterfaceSound("snd_ingame_level04_shooting_star_passing_var_01");
    m_poopPools->New<RasingStarObject>(WorldView(UltimateWorld))->Fly(UltimateWorld);
}
