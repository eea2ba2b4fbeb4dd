#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"
#include "_Core/Scripts/PlayerData/BaseUserData.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace kessor {

/// The local store of the player-data modules. It keeps one instance of each module class, loaded from the class's own
/// save entry on first use, and writes the dirty ones in batches, on pause and on quit.
class LocalData final : public SingletonMono<LocalData> {
public:
    /// Switching it off stops the batch saves, but not the immediate ones.
    static bool& s_allowSave();

    /// The module of a class. Empty, so that using it raises NullReferenceError, once the store is gone at quit.
    template <std::derived_from<BaseUserData> T>
    static Ref<T> Get() {
        static AppStatic<Ref<T>> known;
        if (*known) return *known;
        const Ref<LocalData> store = Ins();
        return store ? *known = store->Load<T>() : nullptr;
    }

    /// The cached module, else the one in its entry, else a fresh one. An entry that can't be used is logged as an
    /// error, and kept under its BackupId before the fresh module replaces it; the copies kept before it move on to
    /// the BackupId with ".1" to ".4".
    template <std::derived_from<BaseUserData> T>
    Ref<T> Load() {
        return static_cast<T&>(Load(typeid(T)));
    }

    /// Makes, starts and saves a fresh module, in place of any cached one. A failed save is logged, and leaves the
    /// module dirty for the next batch.
    template <std::derived_from<BaseUserData> T>
    Ref<T> CreateNew() {
        return static_cast<T&>(CreateNew(typeid(T)));
    }

    /// Runs `change` and keeps every write that it makes, to modules and preferences alike, or none of them: after a
    /// crash at any moment, the store holds all of the change or nothing of it. A claim saves its module in here
    /// together with the reward that it grants. A module write that fails inside does not raise there, so that the
    /// change is made whole; at the end the others are undone, their modules left dirty for the next batch, and the
    /// error is raised. Nests: the outermost call decides, but an inner one whose change raises takes back its own
    /// writes, and leaves their modules dirty for the next batch.
    static void SaveTogether(const std::function<void()>& change);
    /// Runs `handler` once the open SaveTogether has been kept, or at once outside one. Not at all if it fails.
    static void WhenSaved(std::function<void()> handler);

    /// A write that fails raises its error and leaves the module dirty.
    static void Save(BaseUserData& module);
    void _Save(BaseUserData& module) const;
    /// Writes the dirty modules, or all when forced, in one SaveTogether. A write that fails keeps none of them; any
    /// other error is raised after the others have been written.
    void SaveAll(bool forced);
    /// Removes every module that allows it, with its entry. References to those read as destroyed.
    static void DeleteAll();

    /// The entry id of a module's simple class name.
    static std::string EncodeString(std::string_view text);
    static std::string BackupId(const std::string& entryId) { return entryId + ".backup"; }
    static constexpr int keptBackups = 5;

    void Describe(Fields& fields) override;

    /// Seconds of real time between batch saves.
    float SaveDataFrequency = 20;
    /// The real time after which the next batch save runs.
    float LastSaveTime = 0;
    /// Entries are read only with the password that they were written with.
    std::string password = "tolqurimba";

private:
    BaseUserData& Load(const std::type_info& type);
    BaseUserData& CreateNew(const std::type_info& type);
    void Keep(const std::string& className, std::shared_ptr<BaseUserData> module);
    void Forget(const std::string& className);
    void SaveBatch();
    void SaveReporting(bool forced);
    void RunHooks(void (BaseUserData::*hook)());

    void LateFrame() override;
    void WhenPaused(bool paused) override;
    void WhenQuitting() override;

    OrderedMap<std::string, std::shared_ptr<BaseUserData>> userDatas;
};

} // namespace kessor
