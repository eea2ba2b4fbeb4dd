/*
 * Defines the interface behind the configuration reads and its two implementations, one backed by
 * the cloud and one that only echoes defaults. Plain values go through virtual getters. Objects go
 * through the template Get, which wraps the typed work in a callback and leaves it to the virtual
 * Overwrite whether to run it.
 */
#pragma once

#include "_Core/Scripts/Engine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kessor {

/// Where RemoteConfig's values come from.
class RemoteConfigProvider : public platform::Tracked {
public:
    virtual void Init() = 0;
    virtual void SetDefault(const std::string& key, const std::string& defaultValue) = 0;

    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;

    // A template can't be virtual, so the part that knows T is hidden in an Overwriter and each
    // provider overrides only Overwrite. The object is changed in place: the pointer returned is
    // the one passed in.
    template <class T>
    std::shared_ptr<T> Get(const std::string& key, std::shared_ptr<T> defaultValue) {
        // Captures by reference, so an Overwrite must call it before returning and not store it.
        const Overwriter overwrite = [&](const JsonValue& json) {
            platform::ReadJson(json, *defaultValue, platform::Strictness::Lenient);
        };
        // For a null object nullptr becomes an empty function, which keeps the lambda from
        // dereferencing null.
        Overwrite(key, defaultValue ? overwrite : nullptr);
        return defaultValue;
    }

protected:
    using Overwriter = std::function<void(const JsonValue&)>;

    /// Hands the key's JSON, if it has any, to the caller's object. `overwrite` is empty when the caller gave none.
    virtual void Overwrite(const std::string& key, const Overwriter& overwrite) = 0;
};

/// Reads the cloud's values, and fetches them whenever FirebaseManager reports ready.
class FirebaseConfigProvider final : public RemoteConfigProvider {
public:
    void Init() override;
    void SetDefault(const std::string& key, const std::string& defaultValue) override;

    int GetInt(const std::string& key, int defaultValue) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    double GetDouble(const std::string& key, double defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;

private:
    // Static, so a fetch still under way holds no pointer to a provider that may have been
    // replaced.
    static Task<> Fetch();
    void Overwrite(const std::string& key, const Overwriter& overwrite) override;

    // Returns the default when the key has no value or `parse` yields none. Defined in the source
    // file, where its callers are.
    template <class T>
    T Read(const std::string& key, T defaultValue, std::optional<T> (*parse)(std::string_view));
};

/// Answers every read with the caller's default.
class DefaultsConfigProvider final : public RemoteConfigProvider {
public:
    void Init() override {}
    void SetDefault(const std::string&, const std::string&) override {}

    int GetInt(const std::string&, int defaultValue) override { return defaultValue; }
    std::int64_t GetLong(const std::string&, std::int64_t defaultValue) override { return defaultValue; }
    double GetDouble(const std::string&, double defaultValue) override { return defaultValue; }
    std::string GetString(const std::string&, const std::string& defaultValue) override { return defaultValue; }
    bool GetBool(const std::string&, bool defaultValue) override { return defaultValue; }

private:
    // Never runs the callback, so Get returns the object untouched, and a null one comes back as
    // null instead of raising an error.
    void Overwrite(const std::string&, const Overwriter&) override {}
};

} // namespace kessor
