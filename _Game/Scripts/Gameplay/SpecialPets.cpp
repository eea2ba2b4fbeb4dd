/*
 * Moves two dragons that stand apart from the ordinary ones. The first is driven by a tween: each
 * step calls FlyTo, which moves it up and drops coins around the middle of the screen, and the end
 * of the tween hides it. The second is set up by Init from the saved number of copies, turns its
 * light every frame and answers a tap with a short squash.
 */
#include "_Game/Scripts/Gameplay/SpecialPets.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/Gameplay.h"

#include <algorithm>

namespace {

// Both are measured from the centre of the screen, up and down.
constexpr float flightReach = 1600;
constexpr int trailReach = 200;

// Used when the highest dragon's row has -1 for its coin level.
constexpr int richestCoinLevel = 6;

} // namespace

void MotherPetObject::Show() {
    Object().SetActive(true);
    // A flight still under way has to end first, or two tweens would move the same object and
    // share one trail.
    platform::Tweens::KillAll(Object());
    nextSpawnPoop = -trailReach;
    Object().SetLocalPosition(Vec3(0, -flightReach, 0));

    // Without any dragon the last owned level can be negative, so the lookup falls back to level
    // 0.
    const int highest = std::max(0, Gameplay::Instance()->GetLastOwnPet());
    const int poopLevel = DataConfigMrg::Instance()->GetCowByLevel(highest).m_poopLevel;
    const int coinLevel = poopLevel == -1 ? richestCoinLevel : poopLevel;
    platform::Tweens::Value(Object(), -flightReach, flightReach, 5, [this, coinLevel](float v) {
        FlyTo(v, coinLevel);
    }).OnComplete(this, &MotherPetObject::Hide);
}

void MotherPetObject::FlyTo(float height, int coinLevel) {
    Object().SetLocalPosition(Vec3(0, height, 0));
    // Coins fall from -200 up to below 200, at most one per call. The mark rises by at least 40
    // each time, so a flight drops at most ten. If a long frame jumps over several marks, the
    // following calls catch up, each at its own height.
    if (nextSpawnPoop >= trailReach || height < static_cast<float>(nextSpawnPoop)) return;
    Gameplay::Instance()->SpawnMotherPoop(coinLevel, {Random::Int(-50, 50), height});
    nextSpawnPoop += Random::Int(40, 80);
}

void MotherPetObject::Hide() {
    Object().SetActive(false);
    // Also stops a flight that is hidden halfway, which would otherwise go on dropping coins.
    platform::Tweens::KillAll(Object());
}

void UltimatePetObject::Init(int level) {
    m_sprite->SetSprite(m_dragonPictures->Numbered(level + 1));
    const int copies = Gameplay::Instance()->gameData().arrCows.at(level);
    m_levelText->SetText(fmt::format("Level {}", copies));
    // With 2 copies the first two marks get m_spriteStack and the other two m_spriteUnstack; more
    // than 4 copies fill all of them. The stack object needs a child for each mark.
    for (int i = 0; i < CopiesForReborn; ++i) {
        m_levelStack->Child(i).Get<platform::Image>()->SetSprite(i < copies ? m_spriteStack : m_spriteUnstack);
    }
    // A wobble killed here may not reach its OnComplete. If the flag stayed set, ScaleAnim would
    // refuse every later tap.
    m_bScaling = false;
    platform::Tweens::KillAll(m_sprite->Object());
}

std::vector<std::shared_ptr<platform::Sprite>> UltimatePetObject::Pictures(int level) const {
    auto sprites = platform::PicturesIn(Object());
    sprites.push_back(m_dragonPictures->Numbered(level + 1));
    sprites.push_back(m_spriteStack);
    sprites.push_back(m_spriteUnstack);
    return sprites;
}

bool UltimatePetObject::IsInside(Vec2 pos) const {
    return m_sprite->GetSprite() && m_sprite->Bounds().Encloses(pos);
}

void UltimatePetObject::ScaleAnim() {
    // Taps during a wobble are ignored until it has ended.
    if (std::exchange(m_bScaling, true)) return;
    const auto wobble = [this](float v) {
        // At the peak v is 1.4, so the sprite is about 1.098 wide and 0.902 high. The second loop
        // runs back to v = 0, which is the normal scale.
        m_sprite->Object().SetLocalScale({1 + 0.05f * v * v, 1 - 0.05f * v * v, 1});
    };
    platform::Tweens::Value(m_sprite->Object(), 0, 1.4f, 0.08f, wobble)
        .SetLoops(2, platform::LoopType::PingPong)
        .OnComplete(this, [this] { m_bScaling = false; });
}

void UltimatePetObject::EveryFrame() {
    SceneObject& light = m_bossLight->Object();
    light.SetLocalAngles(light.LocalAngles() - Vec3(0, 0, 10 * Time::Delta()));
}

void UltimatePetObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_sprite", m_sprite);
    fields.Required("m_levelText", m_levelText);
    fields.Required("m_levelStack", m_levelStack);
    fields.Required("m_spriteStack", m_spriteStack);
    fields.Required("m_spriteUnstack", m_spriteUnstack);
    fields.Required("m_dragonPictures", m_dragonPictures);
    fields.Required("m_bossLight", m_bossLight);
}
