#include "_Core/Scripts/PlayerData/LocalData.h"

#include "Platform/Crypto/Base64.h"
#include "Platform/Scene/Application.h"
#include "Platform/Storage/Database.h"
#include "Platform/Storage/SaveProblems.h"
#include "Platform/Storage/SaveStore.h"
#include "_Core/Scripts/Foundation/ListExt.h"

namespace kessor {
namespace {

namespace SaveStore = platform::SaveStore;
namespace Types = platform::Types;

struct BatchSaves {
    bool allowed = true;
    /// How many SaveTogether calls are running.
    int together = 0;
};
AppStatic<BatchSaves> batchSaves;

std::shared_ptr<BaseUserData> Construct(const std::type_info& type) {
    return Types::CreateAs<BaseUserData>(Types::NameOf(type));
}

} // namespace

bool& LocalData::s_allowSave() {
    return batchSaves->allowed;
}

void LocalData::Describe(Fields& fields) {
    SingletonMono::Describe(fields);
    fields("SaveDataFrequency", SaveDataFrequency);
    fields("password", password);
}

std::string LocalData::EncodeString(std::string_view text) {
    const bool onWindows = platform::Application::Setup().platform == platform::PlatformKind::Windows;
    return platform::ToBase64(text) + (onWindows ? "_win" : "");
}

BaseUserData& LocalData::Load(const std::type_info& type) {
    const std::string className = Types::SimpleNameOf(type);
    if (const auto cached = userDatas.GetOr(className)) return *cached;

    const std::string entryId = EncodeString(className);
    if (SaveStore::Exists(entryId)) {
        try {
            const auto module = Construct(type);
            SaveStore::LoadInto(entryId, *module, password);
            Keep(className, module); // first, because OnLoad may reach the module through its Ins
            module->OnLoad();
            return *module;
        } catch (const std::exception& error) {
            Log::Error("LocalData failed to {} data with Exeception: {}", className, error.what());
            Forget(className);
            SaveStore::CopyKeepingEarlier(entryId, BackupId(entryId), keptBackups);
        }
    }
    return CreateNew(type);
}

BaseUserData& LocalData::CreateNew(const std::type_info& type) {
    const auto module = Construct(type);
    const std::string className = Types::SimpleNameOf(type);
    Keep(className, module);
    try {
        module->OnInit();
        module->OnLoad();
    } catch (...) {
        Forget(className); // a half-made module must be neither used nor saved
        throw;
    }
    // A full disk must not cost the caller the module, which may be the start of the game: it stays dirty, and the
    // next batch, pause or quit writes it.
    try {
        _Save(*module);
    } catch (const platform::IoError& error) {
        platform::SaveProblems::Report(error);
    }
    return *module;
}

void LocalData::Keep(const std::string& className, std::shared_ptr<BaseUserData> module) {
    Forget(className);
    userDatas.Add(className, std::move(module));
}

void LocalData::Forget(const std::string& className) {
    const auto module = userDatas.GetOr(className);
    if (!module) return;
    userDatas.Remove(className);
    // Its subscriptions and tasks end now. Its memory stays until the frame ends, as one of its calls may be running.
    module->EndLifetime();
    CallAfter(EndOfFrame(), NoOwner, [module] {});
}

void LocalData::Save(BaseUserData& module) {
    Ins()->_Save(module);
}

void LocalData::_Save(BaseUserData& module) const {
    if (!module.saveLocally || !module.GetLifetime().IsAlive()) return;
    module.dirty = true; // and stays so if the write fails
    try {
        SaveStore::Save(EncodeString(Types::SimpleNameOf(typeid(module))), module, password);
    } catch (const platform::IoError&) {
        // Inside SaveTogether the change goes on to its end, so that it is whole in memory at least; the database
        // keeps none of it and raises the error when it ends.
        if (batchSaves->together > 0) return;
        throw;
    }
    module.dirty = false;
    // Undoing runs before SaveTogether returns, and a forgotten module's memory lasts to the end of the frame.
    platform::Database::Shared().WhenUndone([&module] { module.dirty = true; });
}

void LocalData::SaveTogether(const std::function<void()>& change) {
    ++batchSaves->together;
    try {
        platform::Database::Shared().Transaction(change);
    } catch (...) {
        --batchSaves->together;
        throw;
    }
    --batchSaves->together;
}

void LocalData::WhenSaved(std::function<void()> handler) {
    platform::Database::Shared().WhenKept(std::move(handler));
}

void LocalData::SaveAll(bool forced) {
    if (!s_allowSave()) return;
    const auto due = ListExt::FindAll(userDatas.Values(), [&](const auto& module) { return forced || module->dirty; });
    if (due.empty()) return;
    // One transaction: a claim that could not be written with its grant is written with it here, and a crash in the
    // middle of the batch must not part them again.
    std::exception_ptr firstError;
    SaveTogether([&] {
        for (const auto& module : due) {
            try {
                _Save(*module);
            } catch (...) {
                if (!firstError) firstError = std::current_exception();
            }
        }
    });
    if (firstError) std::rethrow_exception(firstError);
}

void LocalData::DeleteAll() {
    const Ref<LocalData> store = Ins();
    for (const std::string& className : store->userDatas.Keys()) {
        const auto module = store->userDatas.GetOr(className);
        if (!module || module->preventDelete) continue;
        module->OnWillDeleted();
        SaveStore::Delete(EncodeString(className));
        store->Forget(className);
    }
}

void LocalData::SaveBatch() {
    LastSaveTime = static_cast<float>(Time::Real()) + SaveDataFrequency;
    SaveReporting(false);
}

// A write that fails for the disk leaves its modules dirty for the next batch, so it is told once for the whole spell
// rather than raised from every batch. Only a batch that wrote something shows that saving works again.
void LocalData::SaveReporting(bool forced) {
    const bool writes =
        forced || std::ranges::any_of(userDatas.Values(), [](const auto& module) { return module->dirty; });
    try {
        SaveAll(forced);
        // The file itself then holds every batch but the one under way, should the journal beside it be lost.
        platform::Database::SyncShared();
        if (writes && s_allowSave()) platform::SaveProblems::Cleared();
    } catch (const platform::IoError& error) {
        platform::SaveProblems::Report(error);
    }
}

// One module's failing hook must not cost the others their last save.
void LocalData::RunHooks(void (BaseUserData::*hook)()) {
    for (const auto& module : userDatas.Values()) platform::Guarded([&] { (*module.*hook)(); });
}

void LocalData::LateFrame() {
    if (LastSaveTime < Time::Real()) SaveBatch();
}

void LocalData::WhenPaused(bool paused) {
    if (!paused) return;
    RunHooks(&BaseUserData::OnPause);
    SaveBatch();
}

void LocalData::WhenQuitting() {
    RunHooks(&BaseUserData::OnQuit);
    SaveReporting(true);
}

} // namespace kessor
