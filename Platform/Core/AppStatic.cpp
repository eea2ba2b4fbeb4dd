#include "Platform/Core/AppStatic.h"

#include <mutex>

namespace platform {
namespace {

std::recursive_mutex creationLock;
AppStaticBase* newest = nullptr;

} // namespace

void* AppStaticBase::Create(const Kind& kind) {
    const std::lock_guard guard(creationLock);
    if (storage_) return storage_;

    storage_ = kind.allocate();
    try {
        kind.construct(storage_);
    } catch (...) {
        kind.release(storage_);
        storage_ = nullptr;
        throw;
    }
    kind_ = &kind;
    older_ = newest;
    newest = this;
    ready_.store(storage_, std::memory_order_release);
    return storage_;
}

void AppStaticBase::DestroyAll() {
    // A destructor may join a thread that uses other statics, so the lock is not held while it runs. It may also
    // bring a destroyed value back, which then heads the list and goes next.
    for (;;) {
        std::unique_lock guard(creationLock);
        AppStaticBase* entry = newest;
        if (!entry) return;
        newest = entry->older_;
        guard.unlock();

        entry->kind_->destruct(entry->storage_);

        guard.lock();
        entry->ready_.store(nullptr, std::memory_order_release);
        entry->kind_->release(entry->storage_);
        entry->storage_ = nullptr;
    }
}

} // namespace platform
