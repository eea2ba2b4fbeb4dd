#pragma once

#include "Platform/Canvas/ScreenContents.h"
#include "_Core/Scripts/Engine.h"
#include "_Game/Scripts/Gameplay/GameData.h"
#include "_Game/Scripts/Gameplay/TutorialManager.h"

namespace platform {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Sprite;
class SpriteRenderer;
class SpriteSet;
class Text;
} // namespace platform

namespace kessor {
class BaseUserData;
}

class AchievementUnlocked;
class AdsOfferPopup;
class BoxObject;
class CommonPopup;
class DiamondOfferPopup;
class EvolveEffect;
class GameObjectPool;
class MenuPopup;
class MotherPetObject;
class PetObject;
class PetShop;
class PoopObject;
class RainbowPopup;
class RebornPopup;
class ShopPopup;
class UltimatePetObject;
class UpgradePopup;

/// The controller of the game scene. It owns the save record and applies every rule to it, keeps the field and the HUD
/// in step with it, and opens the screens. The record is the truth: the objects on the field only show it.
///
/// A "pet" is a dragon, a "box" a crate, a "poop" a coin drop and a "world" one of the four areas. Each heading below
/// names the source file that holds its operations.
class Gameplay : public Component, public platform::ForeseesContents {
public:
    enum class AdsRewardType { RAINBOW_BUFF, DIAMOND, RANDOM_DRAGON, NONE };

    /// The last area shows a single dragon in place of a field.
    static constexpr int UltimateWorld = GameDefines::MAX_WORLD - 1;
    static constexpr int WorldOf(int level) { return level / GameDefines::MAX_KIND_IN_WORLD; }

    // Gameplay.cpp: start-up, the frame, storage and income

    /// Before the first frame, as the scene is read ahead of its load: the dragons that the field opens with.
    void AddContents(platform::ScreenContents& contents) const override;

    /// Empty when the scene has none.
    static Ref<Gameplay> Instance();
    /// For the content check, which holds the set to the table's dragons.
    const Ref<platform::SpriteSet>& DragonPictures() const { return m_dragonPictures; }
    /// The record is loaded and the scene is set up.
    bool IsStarted() const { return m_started; }

    GameData& gameData() { return m_gameData; }
    const GameData& gameData() const { return m_gameData; }
    int curWorld() const { return m_curWorld; }
    /// The income doubler runs.
    bool Rainbowing() const { return m_lastTimeMS < m_gameData.rainbowExpire; }

    void LoadProfile();
    /// Only marks the record as changed, unless forced; then it writes a record that is marked.
    void SaveProfile(bool bForce = false);
    void ReflectGemCurrencyBackToGameData(kessor::BaseUserData& data);

    /// Coins per second, without the doubler.
    float GetTotalCPS() const;
    /// The highest level owned, or -1.
    int GetLastOwnPet() const;
    /// An area's dragons, and in the first one its crates.
    int GetObjectInMap(int map) const;

    void Describe(Fields& fields) override;

    // GameplayHud.cpp

    void RefreshInfo();
    /// The creature shop offers the levels below this.
    int ShopLevelCount() const;
    void OnCollapseButtonClicked();

    /// Without a connection these show a dialog that offers a retry.
    void OpenPetShop();
    void OpenUpgradePopup();
    void OpenMenuPopup();
    void OpenShopPopup(bool bGem);
    void OpenRainbowPopup(bool bGem);
    void OpenRebornPopup(bool bGem);
    void OpenDiamondOfferPopup();
    void OpenRandomOfferPopup();

    void ShowAreaFullPopup();
    void ShowNoInternetDialog(Handler<> okCb);
    void ShowForceUpdateDialog(const std::string& packageName);

    // GameplayField.cpp

    /// Makes the objects of an area match the record; -1 is the shown area.
    void FillPets(int world);
    void OnSetWorld(int world);
    void OnChangeWorld(int dir);
    void OnSetWorldButtonClicked(int world) { OnSetWorld(world); }
    /// Whether a change of area is under way: waiting for its pictures, or zooming, while the area buttons take no
    /// touch.
    bool IsChangingArea() const { return m_zoomsRunning > 0 || m_areaReadying.IsRunning(); }
    /// The parent of an area's dragons and coins.
    SceneObject& WorldView(int world) const;
    /// The dragons and crates in use, also those in hidden areas.
    std::vector<Ref<PetObject>> ActivePets() const;
    std::vector<Ref<BoxObject>> ActiveBoxes() const;

    void GetStartPositions();
    Vec2 RandomSpawnPos();
    /// The ground of the shown area, and the point of it that is nearest to another.
    platform::Rect BoundRect() const;
    Vec2 TrunkPos(Vec2 pos) const;
    /// The place nearest to `pos` where a thing of that half size stands wholly on the ground of the shown area.
    Vec2 KeepInField(Vec2 pos, Vec2 halfSize) const;

    Ref<PetObject> SpawnPet(int level, Vec2 pos);
    void SpawnBox(bool bFadeIn);
    void SpawnPoop(int level, int world, Vec2 startPos, Vec2 targetPos);
    void SpawnMotherPoop(int poopLevel, Vec2 targetPos);
    void SpawnRasingStar();

    // GameplayMerge.cpp: touches and merges

    /// The first touch, in screen pixels.
    void OnTapDown(int touchId, Vec2 toughPos);
    void OnTapMove(int touchId, Vec2 toughPos);
    void OnTapUp(int touchId, Vec2 toughPos);
    bool IsPointerOverWorld(int touchId) const;

    Ref<BoxObject> FindBoxAtPos(Vec2 pos, float range) const;
    /// Level -1 is any. See PetObject::IsInside for the range.
    Ref<PetObject> FindPetAtPos(Vec2 pos, int level, float range, bool bSkipSelecting) const;

    void BreakBox(BoxObject& draggingBox);
    void HandleProcessMergeNearby(PetObject& pet);
    void OnTapPet(PetObject& pet);

    // GameplayEconomy.cpp. A purchase that fails tells the player why, and changes nothing.

    /// The field catches up at the next FillPets.
    bool BuyPet(int level, bool bUseGem = false);
    float GetPetCoinCost(int level) const;
    int GetPetRubyCost(int level) const;
    bool BuyUpgrade(UpgradeType::Value upgradeType, bool bRuby);
    /// The prices of the next level.
    float GetUpgradeCoinCost(UpgradeType::Value upgradeType) const;
    int GetUpgradeRubyCost(UpgradeType::Value upgradeType) const;
    /// Free unless paid with gems: the other way to get it is an ad.
    bool BuyRainbow(bool bByRuby);
    /// Doubled while the doubler runs.
    void GainCoin(float coin);

    void ShowMotherDragon();
    void ProcessReborn();

    bool CanShowRandomOffer() const;
    std::string RandomOfferText() const;
    /// Draws `randomOfferPetLevel` if it says yes.
    bool CanSpawnRandomDragon();
    void SpawnRandomDragon();
    void Instance_onRewardAds(bool isSucess, AdsRewardType type);

    int randomOfferPetLevel = -1;

    // GameplayAchievements.cpp

    void IncAchievementProcess(AchievementType::Value achievementType);
    void CompareAchievementProcess(AchievementType::Value achievementType, int val);
    /// For those that an event completes.
    void UnlockAchievement(AchievementType::Value achievementType);
    /// The share of its target that is reached; it may pass 1.
    float GetAchievementAmount(int idx) const;

    // GameplayTutorial.cpp

    bool IsShowingTutorial() const { return TutorialStep() != TutorialManager::TutorialStep::None; }
    TutorialManager::TutorialStep TutorialStep() const;
    /// Shows the current step, or moves on from it when the player has done what it asks.
    void LayoutTutorial();
    void ShowTractorTutorialIfNeed();

protected:
    void FirstFrame() override;
    void WhenDestroyed() override;
    void WhenPaused(bool paused) override;
    void WhenQuitting() override;

private:
    void EveryFrame() override;
    void CreditTimeAway();
    void CreditTimeAsleep();
    void FollowAClockSetOn();
    void PromptFusionBonus();
    void StepCrateTimer();
    void StepIncome();
    bool IsFull(int world) const { return GetObjectInMap(world) >= GameDefines::MAX_OBJECT_PER_MAP; }
    static int LevelCount();
    float IncomeFactor() const { return Rainbowing() ? 2 : 1; }

    void BuildScreens();
    /// Reads ahead what the screens that open most often will show while the field is calm, then those built when
    /// first opened, whose templates are read here, a frame apart, so that opening one only copies it, and last the
    /// framework's own; and so again and again, so that they stay at hand.
    Routine PrefetchScreens();
    /// Keeps the pictures and glyphs of the areas that the player can go to at hand, but for their backgrounds.
    Routine KeepAreasAhead();
    /// The picture that an area's view fills the field with.
    std::shared_ptr<platform::Sprite> Background(int world) const;
    /// Shows the new area and zooms to it once its pictures are at hand, or after a moment at most.
    Routine ZoomWhenReady(int oldWorld, platform::PicturesToShow pictures);
    /// What an area shows once it is open: its view, and the dragons that opening it brings out of the pools.
    std::vector<std::shared_ptr<platform::Sprite>> AreaPictures(int world) const;
    /// Seconds of play before pictures are read ahead, so that those of the field come first.
    static constexpr float prefetchDelay = 1;
    /// Between the rounds that read the screens ahead again: well within the time that the atlas keeps a large
    /// picture that nobody asks for.
    static constexpr float screensAheadDelay = 5;
    void RefreshButtons();
    void RefreshDoubler();
    void SetWorldBar();
    Ref<CommonPopup> NewMessage();
    /// What the device has to tell the player, each in a message of its own.
    void ShowNotices();
    bool RequireConnection(std::function<void()> retry);
    template <class Screen>
    void OpenScreen(Ref<Screen>& screen, const char* sound);

    void ShowUltimatePet();
    void FillBoxes(int wanted);
    /// The next spawn point where the crate overlaps no other, or the one where it overlaps least.
    Vec2 FreeCratePlace(const BoxObject& crate);
    Ref<PoopObject> NewPoop(Vec2 pos, int level);
    void ZoomFrom(int oldWorld);
    /// Draws all of an area over the others while a zoom shows two, or, with -1, each as it is at rest.
    void PutInFront(int world);
    /// Hides the dragons of an area that reach beyond the field while a zoom shows the area larger than it.
    void HideBeyondField(int world);
    static constexpr const char* zoomLayer = "Focus";
    /// Below the dragons of that layer, which sort by their feet, and below what flies over the field.
    static constexpr int zoomFieldOrder = -30000;

    void BindTouchEvents();
    void DispatchTouch();
    Vec2 FieldPoint(Vec2 screenPoint) const;
    Ref<PetObject> Selection() const;
    void OnTouchBox(BoxObject& box);
    void OpenBox(BoxObject& box);
    bool MergeSelectionWithin(float range);
    void Merge(PetObject& pet, PetObject& partner, int level);
    void RaiseHolySphere(Vec3 from);
    Routine RevealUltimateWorld();
    void SendToNextWorld(PetObject& pet, const PetObject& partner);

    void AddCoins(float amount);
    bool PayCoins(float price);
    bool PayGems(int price);
    void CountNewPet(int level);

    void AdvanceAchievement(AchievementType::Value type, int progress);
    void CompleteAchievement(AchievementType::Value type);

    TutorialManager& Tutorial();
    void ShowHud(bool shown);
    void FocusBottomButton(int index);
    void ShowBottomButtons(int count);
    void PointAtUpgradesButton();
    void LayoutBuyPetStep();
    void LayoutMergeStep();
    void LayoutBuyUpgradeStep(UpgradeType::Value type);

    static inline AppStatic<Ref<Gameplay>> s_instance;

    // Set in the scene.
    Ref<GameObjectPool> m_boxPools;
    Ref<GameObjectPool> m_petPools;
    Ref<GameObjectPool> m_poopPools;
    Ref<GameObjectPool> m_explosionPools;
    Ref<platform::Canvas> m_mainCanvas;
    std::vector<Ref<RectTransform>> m_worldsRT;
    std::vector<Ref<RectTransform>> m_zonesRT;
    std::vector<Ref<SceneObject>> m_worldIcons;
    Ref<platform::Button> m_worldCollapseButton;
    Ref<platform::CanvasGroup> m_worldBarCanvasGroup;
    Ref<platform::Text> m_cpsText;
    Ref<platform::Text> m_coinText;
    /// Written by the currency widget beside it.
    Ref<platform::Text> m_gemText;
    Ref<SceneObject> m_shopAlert;
    Ref<SceneObject> m_upgradeAlert;
    Ref<UltimatePetObject> m_ultimatePetObject;
    /// By level + 1.
    Ref<platform::SpriteSet> m_dragonPictures;
    /// The device's notice that stands, while it does.
    Ref<CommonPopup> m_notice;
    Ref<MotherPetObject> m_motherPetObject;
    Ref<platform::Button> m_rebornButton;
    Ref<EvolveEffect> m_evolveEffect;
    Ref<platform::Image> m_rainbowImage;
    Ref<platform::Text> m_rainbowTime;
    Ref<platform::Image> m_crateFill;
    Ref<platform::Text> m_crateFullText;
    Ref<platform::Image> m_motherFill;
    Ref<SceneObject> m_topGO;
    /// Holds buttons only: the creature shop's first, then the upgrades'.
    Ref<SceneObject> m_btnsBot;
    Ref<SceneObject> m_worldBarGO;
    Ref<SceneObject> m_worldArrow;
    Ref<SceneObject> m_rainbowButtonGO;
    Ref<SceneObject> m_shopButtonGO;
    Ref<AchievementUnlocked> m_achievementUnlockedPopup;
    Ref<SceneObject> m_holySphere;

    // The first three are built at the start, the others when they are first needed.
    Ref<PetShop> m_petShop;
    Ref<UpgradePopup> m_upgradePopup;
    Ref<MenuPopup> m_menuPopup;
    Ref<ShopPopup> m_shopPopup;
    Ref<RainbowPopup> m_rainbowPopup;
    Ref<RebornPopup> m_rebornPopup;
    Ref<DiamondOfferPopup> m_diamondOfferPopup;
    Ref<AdsOfferPopup> m_randomOfferPopup;
    Ref<TutorialManager> m_tutorialManager;

    GameData m_gameData;
    std::vector<Vec2> m_spawnLocations;
    int m_loopSpawnIdx = 0;
    /// The dragon of the running touch; read it through Selection.
    Ref<PetObject> m_draggingPet;
    Vec2 m_beginDragPos{0};
    Vec2 m_centerWorld{0};
    int m_curWorld = 0;
    /// The area that shows while the one changed to waits for its pictures (m_areaReadying).
    int m_areaShown = 0;
    platform::RoutineHandle m_areaReadying;
    int m_zoomsRunning = 0;
    /// What PutInFront moved, with the layers that they had.
    std::vector<std::pair<Ref<platform::SpriteRenderer>, std::string>> m_spritesInFront;
    std::vector<Ref<platform::SpriteRenderer>> m_spritesBeyondField;
    /// The time stamp of this frame.
    std::int64_t m_lastTimeMS = 0;
    /// Frames since the last periodic save.
    int currentFrame = 0;
    bool m_isTappingTutorial = false;
    bool m_bCollapsedWorldBar = false;
    bool m_started = false;
};
